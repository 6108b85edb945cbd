#pragma once
// Whether a diagonal of a stored listing (Diagonals.h, kept for polygons with repeated vertices)
// crosses another one of that listing, by the crossing test of DiagonalCrossing.h on the vertices'
// coordinates.
#include "geometry/ConvexityProgress.h"
#include "geometry/DiagonalCrossing.h"
#include "geometry/Diagonals.h"
#include "geometry/PolygonVertices.h"

#include <vector>

class StoredCrossingSearch {
public:
    // `vertices`: the ordered list's coordinates, every one read.
    StoredCrossingSearch(const std::vector<Diagonal>& diagonals, const PolygonVertices& vertices, ConvexityProgress& progress);

    // Where the order follows a convex boundary, (i, k) is crossed by (i+1, k+1) and by (i-1, k-1),
    // so those are tried first; then every other diagonal of the listing.
    bool crossesAnother(int64_t p);

private:
    // Where a diagonal (from, to) stands in the listing, or -1. The listing runs pass by pass and,
    // within a pass, by ascending second vertex, so each pass is a sorted run.
    int64_t find(int from, int to) const;
    Segment segment(int64_t d) const;
    bool crosses(const Segment& P, const DiagonalTerms& terms, int64_t q);

    const std::vector<Diagonal>& diagonals_;
    const PolygonVertices& vertices_;
    std::vector<int64_t> passStart_;
    bool exact_;
    ConvexityProgress& progress_;
};
