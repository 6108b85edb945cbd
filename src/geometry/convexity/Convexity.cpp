#include "geometry/convexity/Convexity.h"

#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/convexity/CrosserSearch.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/convexity/DiagonalSweep.h"
#include "geometry/convexity/ExactCrossing.h"

#include <vector>

namespace {

// Listed diagonals that nothing is likely to cross: the closing segment (n-1, 0) where twins list
// it, and every side of the convex hull that is a diagonal. Where the test is exact no diagonal
// crosses a hull side, since that needs an endpoint strictly beyond it.
std::vector<Diagonal> LikelyUncrossed(const DiagonalListing& listing, int n)
{
    std::vector<Diagonal> likely;
    if (listing.listsClosingSegment())
        likely.push_back({n - 1, 0});
    const std::vector<int>& corners = listing.hullCorners();
    for (size_t c = 0; corners.size() >= 3 && c < corners.size(); ++c)
        if (const std::optional<Diagonal> side = listing.between(corners[c], corners[(c + 1) % corners.size()]))
            likely.push_back(*side);
    return likely;
}

}  // namespace

std::optional<bool> IsConvex(const PolygonVertices& ordered, const Extents& extents, WorkProgress& progress)
{
    // The quick neighbour check in the widest form this processor runs (the strategy below).
    return IsConvexWithLanes(ordered, extents, progress, WidestNeighbourLanes());
}

bool IsConvex(const PolygonVertices& ordered, const Extents& extents)
{
    WorkProgress nobody;
    return *IsConvex(ordered, extents, nobody);
}

std::optional<bool> IsConvexWithLanes(const PolygonVertices& ordered, const Extents& extents, WorkProgress& progress,
                                      NeighbourLanes lanes)
{
    const int n = ordered.count();
    if (DiagonalTarget(n) <= 0)
        return true;
    try {
        // The strategy, chosen here only. The answer depends only on whether some listed diagonal
        // crosses no other, never on which, so diagonals may be settled in any order:
        //  1. a place held by two vertices that are not neighbours lists a diagonal from that place
        //     to itself, which crosses nothing: false, before any crossing test;
        //  2. the diagonals likeliest to cross nothing (hull sides, the closing segment) are searched
        //     in full first, each a single look at every vertex where the test is exact;
        //  3. every listed diagonal, shortest first, against its neighbours and then in full.
        // Below 2^24 (CrossingIsExact) every crossing is decided in integers, with the result the
        // singles give (ExactCrossing.h); beyond it by the singles themselves, the searches skipping
        // only pairs that rounding cannot bring across (CrosserSearch.h). Where crossings are exact
        // and every non-neighbour pair is listed, step 3 checks neighbours many pairs at a time in
        // doubles first (NeighbourCheck.h), which settles nearly all of a convex polygon's diagonals;
        // only the pairs that quick form leaves open go the general way. Its lanes are chosen in
        // IsConvex above: four with AVX2 where the processor has them, else two. (100,000 convex
        // vertices: about 5 s of processor time over both threads, against 25 s with two lanes and
        // every pair looked at in turn; 10,000: 31 ms on the calling thread against 127 ms, and
        // 84 ms in two lanes.)
        const DiagonalListing listing(ordered);
        if (listing.joinsAPlaceToItself())
            return false;
        const bool exact = CrossingIsExact(extents);
        progress.setTotal(DiagonalTarget(n));
        {
            CrosserSearch search(ordered, listing, exact, extents, progress);
            for (const Diagonal& diagonal : LikelyUncrossed(listing, n))
                if (!search.crossesAnother(diagonal))
                    return false;
        }
        const bool quick = exact && !listing.hasTwins();
        return EveryDiagonalCrossed(ordered, listing, {extents, exact, quick ? std::optional(lanes) : std::nullopt}, progress);
    } catch (const ConvexityStopped&) {
        return std::nullopt;
    }
}
