#include "geometry/convexity/Convexity.h"

#include "geometry/convexity/ConvexCertificate.h"
#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/convexity/CrosserSearch.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/convexity/DiagonalSweep.h"
#include "geometry/convexity/ExactCrossing.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Every choice of path the convexity test makes, in one place. The README's table of the convexity
// test holds the measurements behind each.
//  - exact: below 2^24 (CrossingIsExact) every crossing is decided in integers, with the result the
//    singles give (ExactCrossing.h); beyond it by the singles themselves, the searches skipping only
//    pairs that rounding cannot bring across (CrosserSearch.h).
//  - quick: where every non-neighbour pair is listed (no twins), the sweep checks neighbours many
//    pairs at a time in doubles first (NeighbourCheck.h), which settles nearly all of a convex
//    polygon's diagonals; only what it leaves open goes the general way. Where crossings are not
//    exact the quick check takes the singles' rounding into account (RoundedCrossing.h).
//  - lanes of the quick check: given by the caller; IsConvex gives the widest this processor runs,
//    four with AVX2, else two.
//  - certificate: where crossings are exact and the outline is strictly convex in its order, the
//    lengths from which ConvexCertificate.h proves every diagonal crossed are not swept.
//  - threads: two from kDiagonalsForTwoThreads diagonals swept on, where the processor has two
//    cores. Below that a second thread costs more than it saves.
constexpr int64_t kDiagonalsForTwoThreads = int64_t{1} << 20;

SweepChecks SweepPaths(const PolygonVertices& ordered, const Extents& extents, const DiagonalListing& listing,
                       NeighbourLanes lanes, WorkProgress& progress)
{
    const int n = ordered.count();
    const bool exact = CrossingIsExact(extents);
    const bool quick = !listing.hasTwins();
    const std::optional<int> certified =
        exact && quick ? CertifiedFromLength(ordered, extents, progress) : std::nullopt;
    const int longest = certified ? *certified - 1 : n / 2;
    const int64_t swept = std::min(DiagonalTarget(n), int64_t{n} * std::max(longest - 1, 0));
    const bool twoThreads = swept >= kDiagonalsForTwoThreads && std::thread::hardware_concurrency() > 1;
    return {extents, exact, quick ? std::optional(lanes) : std::nullopt, twoThreads, longest};
}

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
    // The quick neighbour check in the widest form this processor runs (SweepPaths).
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
        // The order of the work. The answer depends only on whether some listed diagonal crosses no
        // other, never on which, so diagonals may be settled in any order:
        //  1. a place held by two vertices that are not neighbours lists a diagonal from that place
        //     to itself, which crosses nothing: false, before any crossing test;
        //  2. the diagonals likeliest to cross nothing (hull sides, the closing segment) are searched
        //     in full first, each a single look at every vertex where the test is exact;
        //  3. every listed diagonal, shortest first, against its neighbours and then in full
        //     (DiagonalSweep.h), by the paths SweepPaths chose, but for the lengths it proved.
        const DiagonalListing listing(ordered);
        if (listing.joinsAPlaceToItself())
            return false;
        progress.setTotal(DiagonalTarget(n));
        const SweepChecks checks = SweepPaths(ordered, extents, listing, lanes, progress);
        {
            CrosserSearch search(ordered, listing, checks.exact, extents, progress);
            for (const Diagonal& diagonal : LikelyUncrossed(listing, n))
                if (!search.crossesAnother(diagonal))
                    return false;
        }
        return EveryDiagonalCrossed(ordered, listing, checks, progress);
    } catch (const ConvexityStopped&) {
        return std::nullopt;
    }
}
