#include "geometry/convexity/DiagonalListing.h"

#include "geometry/Orientation.h"

#include <algorithm>
#include <utility>

namespace {

uint64_t PlaceKey(const PolygonVertices& vertices, int i)
{
    const auto at = static_cast<size_t>(i);
    // Ordered by x, then y, as signed numbers.
    return (uint64_t{static_cast<uint32_t>(vertices.x[at]) ^ 0x80000000u} << 32) |
           (static_cast<uint32_t>(vertices.y[at]) ^ 0x80000000u);
}

bool AreNeighbours(int a, int b, int n)
{
    const int step = a < b ? b - a : a - b;
    return step == 1 || step == n - 1;
}

// Left turn from a to b to c; the products need 65 bits at the int32 limits.
bool TurnsLeft(const PolygonVertices& v, int a, int b, int c)
{
    const auto A = static_cast<size_t>(a), B = static_cast<size_t>(b), C = static_cast<size_t>(c);
    return Orientation(v.x[A], v.y[A], v.x[B], v.y[B], v.x[C], v.y[C]) > 0;
}

// Monotone chain over the places in (x, y) order, one vertex each.
std::vector<int> HullCorners(const PolygonVertices& vertices, const std::vector<int>& places)
{
    std::vector<int> hull;
    if (places.size() < 3)
        return places;
    const auto add = [&](int v, size_t floor) {
        while (hull.size() >= floor + 2 && !TurnsLeft(vertices, hull[hull.size() - 2], hull.back(), v))
            hull.pop_back();
        hull.push_back(v);
    };
    for (const int v : places)
        add(v, 0);
    const size_t lower = hull.size() - 1;
    for (auto v = places.rbegin() + 1; v != places.rend(); ++v)
        add(*v, lower);
    hull.pop_back();  // the first corner again
    return hull;
}

}  // namespace

int64_t DiagonalTarget(int n)
{
    // In 32 bits the product wraps from n = 46343 on, and a wrapped target lists nothing or stops
    // the listing early; 64 bits hold it for every n.
    return int64_t{n} * (int64_t{n} - 3) / 2;
}

DiagonalListing::DiagonalListing(const PolygonVertices& ordered) : n_(ordered.count())
{
    if (DiagonalTarget(n_) <= 0)
        return;
    std::vector<std::pair<uint64_t, int>> byPlace(static_cast<size_t>(n_));
    for (int i = 0; i < n_; ++i)
        byPlace[static_cast<size_t>(i)] = {PlaceKey(ordered, i), i};
    std::sort(byPlace.begin(), byPlace.end());

    std::vector<int> places;
    for (size_t first = 0, next = 0; first < byPlace.size(); first = next) {
        for (next = first + 1; next < byPlace.size() && byPlace[next].first == byPlace[first].first;)
            ++next;
        places.push_back(byPlace[first].second);
        if (next - first == 1)
            continue;
        const int a = byPlace[first].second, b = byPlace[first + 1].second;
        if (next - first > 2 || !AreNeighbours(a, b, n_)) {
            joinsAPlaceToItself_ = true;
            return;
        }
        if (twin_.empty())
            twin_.assign(static_cast<size_t>(n_), -1);
        twin_[static_cast<size_t>(a)] = b;
        twin_[static_cast<size_t>(b)] = a;
    }
    byPlace = {};
    hullCorners_ = HullCorners(ordered, places);
    if (twin_.empty())
        return;

    // Pass n-1 runs only when the passes before it listed fewer than the target, that is when two
    // of their pairs join the same places. From five vertices on, a pair of twins always makes two:
    // some vertex is a neighbour of neither. Four vertices have the pairs (0,2) and (1,3) only.
    bool closingPassRuns = n_ >= 5;
    if (n_ == 4) {
        const auto samePlace = [&](int a, int b) { return twin_[static_cast<size_t>(a)] == b; };
        closingPassRuns = (samePlace(0, 1) && samePlace(2, 3)) || (samePlace(0, 3) && samePlace(1, 2));
    }
    if (!closingPassRuns)
        return;
    if (twin_[0] == n_ - 1) {
        joinsAPlaceToItself_ = true;  // (n-1, 0) joins a place to itself, and nothing listed it before
        return;
    }
    // With a twin at 0 or at n-1, an earlier pass has listed a segment between those two places.
    listsClosingSegment_ = twin_[0] < 0 && twin_[static_cast<size_t>(n_ - 1)] < 0;
}

std::optional<Diagonal> DiagonalListing::betweenWithTwins(int a, int b) const
{
    const int twinA = twin_[static_cast<size_t>(a)], twinB = twin_[static_cast<size_t>(b)];
    if (a == b || twinA == b)
        return std::nullopt;
    std::optional<Diagonal> first;
    for (const int c : {a, twinA}) {
        for (const int d : {b, twinB}) {
            if (c < 0 || d < 0)
                continue;
            const std::optional<Diagonal> pair = betweenDistinct(c, d);
            if (pair && (!first || std::pair(pair->from, pair->to) < std::pair(first->from, first->to)))
                first = pair;
        }
    }
    if (!first && listsClosingSegment_ && std::min(a, b) == 0 && std::max(a, b) == n_ - 1)
        return Diagonal{n_ - 1, 0};
    return first;
}
