#include "geometry/Convexity.h"

#include "geometry/DiagonalPairs.h"
#include "geometry/Diagonals.h"
#include "geometry/PairCrossingSearch.h"
#include "geometry/StoredCrossingSearch.h"
#include "geometry/VertexCoordinates.h"
#include "geometry/VertexTable.h"

#include <algorithm>

namespace {

// Places compared as numbers: [007;5] and [7;5] are one place.
bool PlacesRepeat(const VertexTable& table)
{
    std::vector<uint64_t> places;
    places.reserve(table.x.size());
    for (size_t i = 0; i < table.x.size(); ++i)
        places.push_back((uint64_t{static_cast<uint32_t>(table.x[i])} << 32) | static_cast<uint32_t>(table.y[i]));
    std::sort(places.begin(), places.end());
    return std::adjacent_find(places.begin(), places.end()) != places.end();
}

bool IsConvexByPairs(const VertexTable& table, const KeepGoing& keepGoing)
{
    const int n = table.count();
    ConvexityProgress progress(keepGoing, DiagonalTarget(n));
    PairCrossingSearch search(table, progress);
    for (int i = 0; i + 2 < n; ++i) {
        for (int k = i + 2; k <= LastOfPass(i, n); ++k) {
            if (!search.crossesAnother(i, k))
                return false;
            progress.decided();
        }
    }
    return true;
}

// The listing reads the lines pass by pass, so a faulty line raises its error where the passes
// first reach it.
bool IsConvexByListing(const LineList& ordered, const VertexTable& table, const KeepGoing& keepGoing)
{
    const int n = ordered.count();
    ConvexityProgress listingProgress(keepGoing, DiagonalTarget(n));
    std::vector<Diagonal> diagonals;
    // Each candidate of a pass costs about as much as a crossing test.
    ListDiagonals(ordered, diagonals, [&](int) { listingProgress.work(n * ConvexityProgress::kCrossingTest); });

    // Past the listing, every line has been read without fault.
    const VertexTable vertices = table.complete() ? table : ReadLineByLine(ordered);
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

std::optional<bool> IsConvex(const LineList& ordered, const KeepGoing& keepGoing)
{
    if (DiagonalTarget(ordered.count()) <= 0)
        return true;
    const VertexTable table = ReadVertexTable(ordered);
    try {
        if (table.complete() && !PlacesRepeat(table))
            return IsConvexByPairs(table, keepGoing);
        return IsConvexByListing(ordered, table, keepGoing);
    } catch (const ConvexityStopped&) {
        return std::nullopt;
    }
}

bool IsConvex(const LineList& ordered, LineList& UHLOBUFFER)
{
    BuildDiagonals(ordered, UHLOBUFFER);
    return *IsConvex(ordered, KeepGoing{});
}
