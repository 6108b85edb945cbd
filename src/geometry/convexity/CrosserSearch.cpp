#include "geometry/convexity/CrosserSearch.h"
#include "platform/WideIntegers.h"

#include "geometry/Orientation.h"
#include "geometry/convexity/ExactCrossing.h"

#include <algorithm>

namespace {

constexpr int kSharedEndTries = 64;

struct RoundedPoint {
    int64_t x, y;
};

RoundedPoint Rounded(int32_t x, int32_t y)
{
    return {static_cast<int64_t>(static_cast<float>(x)), static_cast<int64_t>(static_cast<float>(y))};
}

// The side of c from the line through a in direction d, in full.
Int128 Side(const RoundedPoint& a, const RoundedPoint& d, const RoundedPoint& c)
{
    return CrossProduct(d.x, d.y, c.x - a.x, c.y - a.y);
}

// Half a unit in the last place of a single, for every whole number up to `magnitude`.
int64_t HalfUnitBelow(int64_t magnitude)
{
    int64_t half = 0;
    for (int64_t top = int64_t{1} << 24; top <= magnitude; top <<= 1)
        half = half == 0 ? 1 : half * 2;
    return half;
}

// How far, in one axis, the rounded end of a diagonal may lie from its second vertex rounded.
int64_t SlackOf(int32_t lo, int32_t hi)
{
    const int64_t largest = std::max(-int64_t{lo}, int64_t{hi});
    return 2 * HalfUnitBelow(largest) + HalfUnitBelow(int64_t{hi} - lo);
}

// The pairs that may cross a diagonal, tried until one does: each vertex near its line with every
// later near one and with every vertex off it, then each vertex of the side with fewer with each of
// the other side. Pairs within one side never cross it.
template <typename Try>
bool AnyPairAcross(const std::vector<int>& near, const std::vector<int>& left, const std::vector<int>& right,
                   const Try& tryPair)
{
    for (size_t i = 0; i < near.size(); ++i) {
        for (size_t j = i + 1; j < near.size(); ++j)
            if (tryPair(near[i], near[j]))
                return true;
        for (const auto* far : {&left, &right})
            for (const int d : *far)
                if (tryPair(near[i], d))
                    return true;
    }
    const bool leftFewer = left.size() < right.size();
    for (const int c : leftFewer ? left : right)
        for (const int d : leftFewer ? right : left)
            if (tryPair(c, d))
                return true;
    return false;
}

}  // namespace

CrosserSearch::CrosserSearch(const PolygonVertices& vertices, const DiagonalListing& listing, bool exact,
                             const Extents& extents, WorkProgress& progress)
    : vertices_(vertices),
      listing_(listing),
      exact_(exact),
      progress_(progress),
      slackX_(SlackOf(extents.minX, extents.maxX)),
      slackY_(SlackOf(extents.minY, extents.maxY))
{}

bool CrosserSearch::crosses(const Diagonal& p, const Diagonal& q)
{
    if (exact_) {
        spend(kSideCheck * 4);
        return CrossesExactly(segment(p), segment(q));
    }
    spend(kCrossingTest);
    return Cross(CrossingParameters(TermsOf(segment(p)), TermsOf(segment(q))));
}

bool CrosserSearch::crossesAnother(const Diagonal& p) { return exact_ ? searchExact(p) : searchRounded(p); }

// The listed diagonal between the places of c and d, if it is not p, against p.
bool CrosserSearch::tryPair(const Diagonal& p, int c, int d)
{
    const std::optional<Diagonal> q = listing_.between(c, d);
    return q && *q != p && crosses(p, *q);
}

bool CrosserSearch::searchExact(const Diagonal& p)
{
    const Segment P = segment(p);
    left_.clear();
    right_.clear();
    for (int v = 0; v < vertices_.count(); ++v) {
        const auto V = static_cast<size_t>(v);
        const int64_t side = Orientation<int64_t>(P.x0, P.y0, P.x1, P.y1, vertices_.x[V], vertices_.y[V]);
        if (side > 0)
            left_.push_back(v);
        else if (side < 0)
            right_.push_back(v);
    }
    spend(vertices_.count() * kSideCheck);
    near_.clear();
    return AnyPairAcross(near_, left_, right_, [&](int c, int d) { return tryPair(p, c, d); });
}

bool CrosserSearch::searchRounded(const Diagonal& p)
{
    const auto rounded = [&](const Diagonal& d) {
        const Segment s = segment(d);
        return std::pair(Rounded(s.x0, s.y0),
                         RoundedPoint{static_cast<int64_t>(static_cast<float>(int64_t{s.x1} - s.x0)),
                                      static_cast<int64_t>(static_cast<float>(int64_t{s.y1} - s.y0))});
    };
    const auto roundedP = rounded(p);
    const RoundedPoint start = roundedP.first, direction = roundedP.second;
    const RoundedPoint end = {start.x + direction.x, start.y + direction.y};
    const Int128 margin = static_cast<Int128>(direction.x < 0 ? -direction.x : direction.x) * slackY_ +
                          static_cast<Int128>(direction.y < 0 ? -direction.y : direction.y) * slackX_;
    const auto sideOf = [&](int v) {
        const auto V = static_cast<size_t>(v);
        return Side(start, direction, Rounded(vertices_.x[V], vertices_.y[V]));
    };
    // A diagonal crosses p only when its rounded start is off p's line, its rounded end on the other
    // side, and p's rounded ends on either side of its own rounded line; the crossing test decides.
    // Once every vertex is sorted, the sign of each one's side (its rounded place is the start of
    // every diagonal from it) and, beyond the margin, the side of every end drawn to it are known:
    // a diagonal whose start lies on p's line or on the side its far end lies on is ruled out
    // before anything is rounded.
    bool sorted = false;
    const auto tryRounded = [&](int c, int d) {
        const std::optional<Diagonal> q = listing_.between(c, d);
        if (!q || *q == p)
            return false;
        if (sorted) {
            const auto from = static_cast<size_t>(q->from), to = static_cast<size_t>(q->to);
            if (sideSign_[from] == 0 || sideSign_[from] * farSide_[to] > 0)
                return false;
        }
        const auto [qStart, qDirection] = rounded(*q);
        const Int128 fromSide = sideOf(q->from);
        const Int128 toSide = Side(start, direction, {qStart.x + qDirection.x, qStart.y + qDirection.y});
        spend(kSideCheck * 4);
        if (!((fromSide > 0 && toSide < 0) || (fromSide < 0 && toSide > 0)))
            return false;
        const Int128 startSide = Side(qStart, qDirection, start), endSide = Side(qStart, qDirection, end);
        if (!((startSide > 0 && endSide < 0) || (startSide < 0 && endSide > 0)))
            return false;
        return crosses(p, *q);
    };
    // A diagonal that ends where p starts or ends has its rounded end a little off that vertex, and
    // often just across p, about one in four: try some of those before sorting every vertex. (One
    // that starts where p starts meets it exactly there.)
    const int n = vertices_.count();
    for (int step = 1; step <= kSharedEndTries && step < n; ++step) {
        const int other = static_cast<int>((p.from + int64_t{step} * (n / kSharedEndTries + 1)) % n);
        if ((other < p.from && tryRounded(other, p.from)) || tryRounded(other, p.to))
            return true;
    }

    left_.clear();
    right_.clear();
    near_.clear();
    sideSign_.resize(static_cast<size_t>(n));
    farSide_.resize(static_cast<size_t>(n));
    for (int v = 0; v < n; ++v) {
        const Int128 side = sideOf(v);
        (side > margin ? left_ : side < -margin ? right_ : near_).push_back(v);
        sideSign_[static_cast<size_t>(v)] = static_cast<int8_t>(side > 0 ? 1 : side < 0 ? -1 : 0);
        farSide_[static_cast<size_t>(v)] = static_cast<int8_t>(side > margin ? 1 : side < -margin ? -1 : 0);
    }
    sorted = true;
    spend(n * kSideCheck * 2);
    return AnyPairAcross(near_, left_, right_, tryRounded);
}
