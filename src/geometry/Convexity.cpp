#include "geometry/Convexity.h"

#include "geometry/DiagonalPairs.h"
#include "geometry/Diagonals.h"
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
        // Distinct places need no listing: the pairs of indices are the diagonals.
        if (!PlacesRepeat(ordered))
            return IsConvexByPairs(ordered, keepGoing);
        return IsConvexByListing(ordered, keepGoing);
    } catch (const ConvexityStopped&) {
        return std::nullopt;
    }
}
