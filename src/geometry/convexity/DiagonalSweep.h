#pragma once
// Every listed diagonal searched for a crossing, shortest first: the pairs (i, i+d) for d = 2, 3, ...
// up to n/2 round the order, so a short diagonal that cuts off a few vertices, the likeliest to be
// crossed by nothing, comes early. Each is first tried against its neighbours (i+1, i+d+1) and
// (i-1, i+d-1), which cross it wherever the order follows a convex boundary, and searched in full
// only when neither does. Where every non-neighbour pair is listed the neighbours are checked many
// pairs at a time first (NeighbourCheck.h), sixteen lengths together in blocks of pairs, and only what that leaves
// open goes this way. With two threads, each takes the next group of lengths from a shared counter
// when it is done with its last, so a thread slowed by other work takes fewer.
#include "geometry/WorkProgress.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/convexity/NeighbourCheck.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

struct SweepChecks {
    Extents extents;  // of the ordered vertices
    bool exact;       // CrossingIsExact(extents): crossings decided in integers
    // Neighbours checked many pairs at a time in doubles first (NeighbourCheck.h), with these lanes;
    // nothing for the general check of every pair.
    std::optional<NeighbourLanes> quickNeighbours;
    bool twoThreads;  // a second thread shares the lengths, where one can be started
    // The longest length gone over: every pair longer is known to be crossed (ConvexCertificate.h).
    int longestSwept;
};

// Which checks to use is the convexity test's choice (Convexity.cpp).
// True when every listed diagonal crosses another, false at one that does not, nothing when
// `progress` stopped it. Counts the diagonals decided on `progress`, whose total the caller set.
std::optional<bool> EveryDiagonalCrossed(const PolygonVertices& ordered, const DiagonalListing& listing,
                                         SweepChecks checks, WorkProgress& progress);
