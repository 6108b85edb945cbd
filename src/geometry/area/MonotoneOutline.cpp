#include "geometry/area/MonotoneOutline.h"
#include "platform/WideIntegers.h"

#include "geometry/Orientation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Point {
    int32_t x, y;
};

// One chain of the outline, left to right, copied out of the outline: the walk along both chains
// below then reads two plain arrays instead of indices that wrap around the outline's end.
using Chain = std::vector<Point>;

int Sign(Int128 value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// Where point (px, py) lies against the chain's segment k -> k+1 (which runs left to right): 1 above,
// -1 below, 0 on it.
int SideOfSegment(const Chain& c, size_t k, int64_t px, int64_t py)
{
    return Sign(Orientation(c[k].x, c[k].y, c[k + 1].x, c[k + 1].y, px, py));
}

// The chain at one x: the run of its vertices there (lowest and highest y), or the segment across it.
struct Crossing {
    bool run;
    int64_t low, high;  // for a run
    size_t segment;     // otherwise
};

// What the chain has at x, where `k` is its first vertex at or beyond x; a run there is passed over.
Crossing ChainAt(const Chain& c, size_t& k, int64_t x)
{
    if (c[k].x > x)
        return {false, 0, 0, k - 1};
    size_t last = k;
    while (last + 1 < c.size() && c[last + 1].x == x)
        ++last;
    const int64_t first = c[k].y, end = c[last].y;
    k = last + 1;
    return {true, std::min(first, end), std::max(first, end), 0};
}

// 1 when chain a lies strictly below chain b at x, -1 strictly above, 0 when they touch or overlap.
int Apart(const Chain& a, const Crossing& at, const Chain& b, const Crossing& bt, int64_t x)
{
    if (at.run && bt.run)
        return at.high < bt.low ? 1 : at.low > bt.high ? -1 : 0;
    if (at.run) {
        const int high = SideOfSegment(b, bt.segment, x, at.high), low = SideOfSegment(b, bt.segment, x, at.low);
        return high < 0 ? 1 : low > 0 ? -1 : 0;
    }
    const int low = SideOfSegment(a, at.segment, x, bt.low), high = SideOfSegment(a, at.segment, x, bt.high);
    return low > 0 ? 1 : high < 0 ? -1 : 0;
}

// The `count` vertices from `start` on, one `step` (1 or -1) at a time around the outline's end, as
// a chain; nothing unless they never turn back in x and consecutive vertices at one x climb or fall
// steadily (a repeated vertex, or an edge folding back on its neighbour, is not simple). Gives up at
// the first fault: an outline far from monotone costs a few steps.
std::optional<Chain> SteadyMonotoneChain(const PolygonVertices& outline, size_t start, int step, size_t count)
{
    const size_t n = outline.x.size();
    Chain chain;
    chain.reserve(count);
    size_t i = start;
    for (size_t k = 0; k < count; ++k) {
        const Point p{outline.x[i], outline.y[i]};
        if (k > 0) {
            const Point& before = chain.back();
            if (p.x < before.x)
                return std::nullopt;
            if (p.x == before.x) {
                const int64_t dy = int64_t{p.y} - before.y;
                if (dy == 0 || (k >= 2 && chain[k - 2].x == p.x && (dy > 0) != (before.y > chain[k - 2].y)))
                    return std::nullopt;
            }
        }
        chain.push_back(p);
        i = step > 0 ? (i + 1 == n ? 0 : i + 1) : (i == 0 ? n - 1 : i - 1);
    }
    return chain;
}

// The two chains between the last vertex of the run at the leftmost x and the last of the run at the
// rightmost x (in outline order), each left to right; nothing unless both are monotone in x with
// steady runs. The lower or upper chain runs a -> b, the other b -> a; each run at an end belongs
// to the chain arriving there.
std::optional<std::pair<Chain, Chain>> ChainsBetweenEnds(const PolygonVertices& outline, int64_t left, int64_t right)
{
    const size_t n = outline.x.size();
    const auto next = [n](size_t i) { return i + 1 == n ? 0 : i + 1; };
    size_t a = n, b = n;
    for (size_t i = 0; i < n; ++i) {
        if (outline.x[i] == left && outline.x[next(i)] != left)
            a = a == n ? i : n + 1;
        if (outline.x[i] == right && outline.x[next(i)] != right)
            b = b == n ? i : n + 1;
    }
    if (a >= n || b >= n)
        return std::nullopt;  // the leftmost or rightmost vertices are not one run

    std::optional<Chain> first = SteadyMonotoneChain(outline, a, 1, (b >= a ? b - a : b + n - a) + 1);
    if (!first)
        return std::nullopt;
    // The second chain runs from b to a in the outline; read backwards from a, it runs left to right.
    std::optional<Chain> second = SteadyMonotoneChain(outline, a, -1, (a >= b ? a - b : a + n - b) + 1);
    if (!second)
        return std::nullopt;
    return std::pair<Chain, Chain>{std::move(*first), std::move(*second)};
}

// Between the ends, the chains must be strictly apart, always on the same sides, at every x where
// either has a vertex: 1 when the first chain is the lower one throughout, -1 when the upper one, 0
// when they meet, swap or have no vertex between the ends.
int ChainsApart(const Chain& first, const Chain& second, int64_t left, int64_t right)
{
    size_t i = 0, j = 0;  // each chain's first vertex beyond the x's compared so far
    while (i < first.size() && first[i].x <= left)
        ++i;
    while (j < second.size() && second[j].x <= left)
        ++j;
    int below = 0;
    while (i < first.size() && j < second.size()) {
        const int64_t xFirst = first[i].x, xSecond = second[j].x;
        const int64_t x = std::min(xFirst, xSecond);
        if (x >= right)
            return below;
        int apart;
        // Mostly one chain has a single vertex at x and the other crosses x inside a segment. Which
        // chain that is varies at random along the outline: the operands are picked, not branched to,
        // so the walk does not wait on mispredicted jumps. Before the rightmost x, neither chain has
        // reached its last vertex, so the next ones exist.
        const auto secondHasIt = static_cast<size_t>(xSecond < xFirst);
        const Point* const heads[2] = {&first[i], &second[j]};
        const Point *vertex = heads[secondHasIt], *segmentEnd = heads[1 - secondHasIt];
        if (xFirst != xSecond && vertex[1].x != x) {
            const Point& segmentStart = segmentEnd[-1];
            const Int128 side = Orientation(segmentStart.x, segmentStart.y, segmentEnd->x, segmentEnd->y, x, vertex->y);
            apart = ((side > 0) - (side < 0)) * (2 * static_cast<int>(secondHasIt) - 1);
            i += 1 - secondHasIt;
            j += secondHasIt;
        } else {
            size_t firstAt = i, secondAt = j;
            const Crossing f = ChainAt(first, firstAt, x), s = ChainAt(second, secondAt, x);
            apart = Apart(first, f, second, s, x);
            i = firstAt;
            j = secondAt;
        }
        if (apart == 0 || (below != 0 && apart != below))
            return 0;
        below = apart;
    }
    return 0;
}

}  // namespace

bool IsSeparatedMonotoneOutline(const PolygonVertices& outline, const Extents& extents)
{
    if (outline.x.size() < 3)
        return false;
    const int64_t left = extents.minX, right = extents.maxX;
    if (left == right)
        return false;
    const std::optional<std::pair<Chain, Chain>> chains = ChainsBetweenEnds(outline, left, right);
    if (!chains)
        return false;
    const Chain &first = chains->first, &second = chains->second;
    const int below = ChainsApart(first, second, left, right);
    if (below == 0)
        return false;  // apart nowhere, or every vertex on the two outer x's: left to the general test

    // The ends: the second chain's run at the leftmost x leaves a upwards when it is the upper chain,
    // and the first chain's run at the rightmost x reaches b from below when it is the lower one.
    if (second.size() > 1 && second[1].x == left && (second[1].y > second[0].y) != (below > 0))
        return false;
    const size_t m = first.size();
    if (m > 1 && first[m - 2].x == right && (first[m - 1].y > first[m - 2].y) != (below > 0))
        return false;
    return true;
}
