#include "geometry/Convexity.h"

#include "geometry/DiagonalPairs.h"
#include "geometry/Diagonals.h"
#include "geometry/ExactCrossing.h"
#include "geometry/PairCrossingSearch.h"
#include "geometry/StoredCrossingSearch.h"

#include <algorithm>

namespace {

bool PlacesRepeat(const PolygonVertices& vertices)
{
    std::vector<uint64_t> places;
    places.reserve(vertices.x.size());
    for (size_t i = 0; i < vertices.x.size(); ++i)
        places.push_back((uint64_t{static_cast<uint32_t>(vertices.x[i])} << 32) | static_cast<uint32_t>(vertices.y[i]));
    std::sort(places.begin(), places.end());
    return std::adjacent_find(places.begin(), places.end()) != places.end();
}

// Two vertices next to each other on the convex hull have every other vertex on one side of the line
// through them, or on it. Where the crossing test is exact (ExactCrossing.h), a crossing needs an
// endpoint strictly on each side, so nothing crosses the segment between them: when that segment
// is a diagonal, the polygon is not convex. O(n log n), and it settles most polygons that are not.
bool HullSkipsAVertex(const PolygonVertices& vertices)
{
    const int n = vertices.count();
    std::vector<int> byPlace(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        byPlace[static_cast<size_t>(i)] = i;
    const auto x = [&](int i) { return vertices.x[static_cast<size_t>(i)]; };
    const auto y = [&](int i) { return vertices.y[static_cast<size_t>(i)]; };
    std::sort(byPlace.begin(), byPlace.end(), [&](int a, int b) { return x(a) != x(b) ? x(a) < x(b) : y(a) < y(b); });
    // Monotone chain, lower hull then upper, without the vertices that lie on a side.
    std::vector<int> hull;
    const auto add = [&](int v, size_t floor) {
        while (hull.size() >= floor + 2) {
            const int a = hull[hull.size() - 2], b = hull.back();
            if (Turn(x(a), y(a), x(b), y(b), x(v), y(v)) > 0)
                break;
            hull.pop_back();
        }
        hull.push_back(v);
    };
    for (const int v : byPlace)
        add(v, 0);
    const size_t lower = hull.size() - 1;
    for (auto v = byPlace.rbegin() + 1; v != byPlace.rend(); ++v)
        add(*v, lower);
    for (size_t i = 0; i + 1 < hull.size(); ++i)
        if (IsListedPair(std::min(hull[i], hull[i + 1]), std::max(hull[i], hull[i + 1]), n))
            return true;
    return false;
}

bool IsConvexByPairs(const PolygonVertices& vertices, const KeepGoing& keepGoing)
{
    const int n = vertices.count();
    ConvexityProgress progress(keepGoing, DiagonalTarget(n));
    PairCrossingSearch search(vertices, progress);
    for (int i = 0; i + 2 < n; ++i) {
        for (int k = i + 2; k <= LastOfPass(i, n); ++k) {
            if (!search.crossesAnother(i, k))
                return false;
            progress.decided();
        }
    }
    return true;
}

bool IsConvexByListing(const PolygonVertices& vertices, const KeepGoing& keepGoing)
{
    const int n = vertices.count();
    ConvexityProgress listingProgress(keepGoing, DiagonalTarget(n));
    std::vector<Diagonal> diagonals;
    // Each candidate of a pass costs about as much as a crossing test.
    ListDiagonals(vertices, diagonals, [&](int) { listingProgress.work(n * ConvexityProgress::kCrossingTest); });

    ConvexityProgress progress(keepGoing, static_cast<int64_t>(diagonals.size()));
    StoredCrossingSearch search(diagonals, vertices, progress);
    for (int64_t p = 0; p < static_cast<int64_t>(diagonals.size()); ++p) {
        if (!search.crossesAnother(p))
            return false;
        progress.decided();
    }
    return true;
}

}  // namespace

std::optional<bool> IsConvex(const PolygonVertices& ordered, const KeepGoing& keepGoing)
{
    if (DiagonalTarget(ordered.count()) <= 0)
        return true;
    try {
        // The search strategy, chosen here only; each path gives the plain rule's answer:
        //  - repeated places: the diagonals as the listing rule lists them, each searched in turn;
        //  - a hull side that is a diagonal settles "not convex" where the crossing test is exact;
        //  - otherwise every index pair is a diagonal, each searched for a crossing, likely ones first.
        if (PlacesRepeat(ordered))
            return IsConvexByListing(ordered, keepGoing);
        if (CrossingIsExact(ordered) && HullSkipsAVertex(ordered))
            return false;
        return IsConvexByPairs(ordered, keepGoing);
    } catch (const ConvexityStopped&) {
        return std::nullopt;
    }
}
