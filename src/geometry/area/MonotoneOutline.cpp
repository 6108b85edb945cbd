#include "geometry/area/MonotoneOutline.h"
#include "platform/WideIntegers.h"

#include "geometry/Orientation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Chain {
    const PolygonVertices& v;
    std::vector<int> at;  // vertex indices, left to right

    int64_t x(size_t k) const { return v.x[static_cast<size_t>(at[k])]; }
    int64_t y(size_t k) const { return v.y[static_cast<size_t>(at[k])]; }
};

int Sign(Int128 value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// Where point (px, py) lies against the chain's segment k -> k+1 (which runs left to right): 1 above,
// -1 below, 0 on it.
int SideOfSegment(const Chain& c, size_t k, int64_t px, int64_t py)
{
    return Sign(Orientation(c.x(k), c.y(k), c.x(k + 1), c.y(k + 1), px, py));
}

// The chain at one x: the run of its vertices there (lowest and highest y), or the segment across it.
struct Crossing {
    bool run;
    int64_t low, high;  // for a run
    size_t segment;     // otherwise
};

// Moves `k` to the chain's first vertex at or beyond x and tells what the chain has at x.
Crossing ChainAt(const Chain& c, size_t& k, int64_t x)
{
    while (c.x(k) < x)
        ++k;
    if (c.x(k) > x)
        return {false, 0, 0, k - 1};
    size_t last = k;
    while (last + 1 < c.at.size() && c.x(last + 1) == x)
        ++last;
    return {true, std::min(c.y(k), c.y(last)), std::max(c.y(k), c.y(last)), 0};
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

// Consecutive vertices at one x must climb or fall steadily: a repeated vertex, or an edge folding
// back on its neighbour, is not simple.
bool RunsAreSteady(const Chain& c)
{
    for (size_t k = 0; k + 2 < c.at.size(); ++k)
        if (c.x(k) == c.x(k + 1) && c.x(k + 1) == c.x(k + 2) &&
            (c.y(k + 1) - c.y(k) > 0) != (c.y(k + 2) - c.y(k + 1) > 0))
            return false;
    for (size_t k = 0; k + 1 < c.at.size(); ++k)
        if (c.x(k) == c.x(k + 1) && c.y(k) == c.y(k + 1))
            return false;
    return true;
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

    std::pair<Chain, Chain> chains{Chain{outline, {}}, Chain{outline, {}}};
    auto& [first, second] = chains;
    // Each chain is given up at its first step back in x, before the rest is listed: an outline far
    // from monotone costs a few steps here, not a list of its vertices.
    for (size_t i = a;; i = next(i)) {
        if (i != a && outline.x[i] < outline.x[static_cast<size_t>(first.at.back())])
            return std::nullopt;
        first.at.push_back(static_cast<int>(i));
        if (i == b)
            break;
    }
    for (size_t i = b;; i = next(i)) {
        if (i != b && outline.x[i] > outline.x[static_cast<size_t>(second.at.back())])
            return std::nullopt;
        second.at.push_back(static_cast<int>(i));
        if (i == a)
            break;
    }
    std::reverse(second.at.begin(), second.at.end());
    if (!RunsAreSteady(first) || !RunsAreSteady(second))
        return std::nullopt;
    return chains;
}

// Between the ends, the chains must be strictly apart, always on the same sides, at every x where
// either has a vertex: 1 when the first chain is the lower one throughout, -1 when the upper one, 0
// when they meet, swap or have no vertex between the ends.
int ChainsApart(const Chain& first, const Chain& second, int64_t left, int64_t right)
{
    int below = 0;
    size_t i = 0, j = 0, ki = 0, kj = 0;
    while (true) {
        while (i < first.at.size() && first.x(i) <= left)
            ++i;
        while (j < second.at.size() && second.x(j) <= left)
            ++j;
        const int64_t x = std::min(first.x(i), second.x(j));
        if (x >= right)
            return below;
        const Crossing f = ChainAt(first, ki, x), s = ChainAt(second, kj, x);
        const int apart = Apart(first, f, second, s, x);
        if (apart == 0 || (below != 0 && apart != below))
            return 0;
        below = apart;
        while (i < first.at.size() && first.x(i) <= x)
            ++i;
        while (j < second.at.size() && second.x(j) <= x)
            ++j;
        if (i == first.at.size() || j == second.at.size())
            return 0;
    }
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
    if (second.at.size() > 1 && second.x(1) == left && (second.y(1) > second.y(0)) != (below > 0))
        return false;
    const size_t m = first.at.size();
    if (m > 1 && first.x(m - 2) == right && (first.y(m - 1) > first.y(m - 2)) != (below > 0))
        return false;
    return true;
}
