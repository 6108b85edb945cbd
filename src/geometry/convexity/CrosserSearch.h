#pragma once
// The crossing test between listed diagonals, and the search for any diagonal that crosses a given
// one, without storing diagonals.
//
// The search sorts the vertices by the side of the diagonal's line they lie on. Only a pair with an
// endpoint on each side can cross it, so the pairs within one side are never tried, and a diagonal
// with every vertex on one side or on its line is settled after one look at each vertex.
//
// Where CrossingIsExact holds the crossing test works on the coordinates as they are and is decided
// in integers (ExactCrossing.h). Beyond it the test works on singles: each diagonal's start is its
// first vertex rounded to single, its end that start plus the rounded difference, and the test calls
// two diagonals crossing only when those rounded segments cross strictly (the sums before its
// division are exact or rounded to 64 bits, which keeps their signs and keeps a quotient of 1 or
// more from falling below 1 - 2^-25). A rounded end lies near the other vertex rounded: in each axis
// within half a unit in the last place of the largest coordinate twice and of the largest span once,
// so a vertex further than that from the line, in the line's own measure, fixes the side of every
// end drawn to it.
#include "geometry/WorkProgress.h"
#include "geometry/convexity/DiagonalCrossing.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <cstdint>
#include <vector>

// Thrown when the progress meter stops the work, to leave the nested searches at once; the test
// answers nothing then.
struct ConvexityStopped {};

class CrosserSearch {
public:
    // What the searches cost the progress meter, in about nanoseconds: a crossing test in extended
    // precision, and a side check in integers (ExactCrossing.h).
    static constexpr int64_t kCrossingTest = 16;
    static constexpr int64_t kSideCheck = 2;

    // `exact`: CrossingIsExact(extents), decided once by the caller, who measured the extents.
    CrosserSearch(const PolygonVertices& vertices, const DiagonalListing& listing, bool exact, const Extents& extents,
                  WorkProgress& progress);

    Segment segment(const Diagonal& d) const
    {
        const auto from = static_cast<size_t>(d.from), to = static_cast<size_t>(d.to);
        return {vertices_.x[from], vertices_.y[from], vertices_.x[to], vertices_.y[to]};
    }

    // The crossing test of p against q.
    bool crosses(const Diagonal& p, const Diagonal& q);

    // Whether some other listed diagonal crosses p.
    bool crossesAnother(const Diagonal& p);

private:
    bool tryPair(const Diagonal& p, int c, int d);
    bool searchExact(const Diagonal& p);
    bool searchRounded(const Diagonal& p);

    const PolygonVertices& vertices_;
    const DiagonalListing& listing_;
    bool exact_;
    void spend(int64_t effort)
    {
        if (!progress_.spend(effort))
            throw ConvexityStopped{};
    }

    WorkProgress& progress_;
    int64_t slackX_, slackY_;  // how far a rounded end may lie from the other vertex rounded
    std::vector<int> left_, right_, near_;
    // Beyond 2^24, per vertex: the sign of its side of the diagonal searched, and that side where it
    // lies beyond the margin (0 within it).
    std::vector<int8_t> sideSign_, farSide_;
};
