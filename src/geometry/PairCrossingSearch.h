#pragma once
// Whether a diagonal of the listing by index pairs (DiagonalPairs.h) crosses another one, by the
// crossing test of DiagonalCrossing.h on the vertices' coordinates. Nothing is stored per diagonal.
#include "geometry/ConvexityProgress.h"
#include "geometry/DiagonalCrossing.h"
#include "geometry/PolygonVertices.h"

#include <vector>

class PairCrossingSearch {
public:
    PairCrossingSearch(const PolygonVertices& vertices, ConvexityProgress& progress);

    // Where the order follows a convex boundary, (i, k) is crossed by (i+1, k+1) and by (i-1, k-1),
    // so those are tried first. Every other diagonal is searched after them.
    bool crossesAnother(int i, int k);

private:
    Segment segment(int a, int b) const;
    bool crosses(const DiagonalTerms& P, int a, int b);
    bool searchEveryPair(int i, int k, const DiagonalTerms& P);
    bool searchAcrossTheLine(int i, int k, const DiagonalTerms& P);

    const PolygonVertices& vertices_;
    int n_;
    bool exact_;
    ConvexityProgress& progress_;
    std::vector<int> left_, right_;
};
