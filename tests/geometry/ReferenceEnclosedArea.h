#pragma once
// The enclosed area and the simplicity of an outline, the slow and plain way: vertical slabs
// between every x where something happens, exact rationals throughout, and a pairwise check of
// every two edges. Quadratic and more; for small outlines only.
#include "platform/WideIntegers.h"
#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace reference {

struct Outline {
    std::vector<int64_t> x, y;
    size_t count() const { return x.size(); }
};

inline mpq_class Rational(int64_t v) { return mpq_class(mpz_class(static_cast<long>(v))); }

// The area of every point of non-zero winding, exactly. Between two neighbouring x's of the
// vertices and the crossings, no two edges cross, so each edge spanning the slab is a straight
// boundary there; the winding of each gap between them is counted on a vertical line through the
// slab's middle, and the gap's area is its height there times the slab's width.
inline mpq_class EnclosedAreaExact(const Outline& outline)
{
    const size_t n = outline.count();
    struct Edge {
        mpq_class ax, ay, bx, by;
    };
    std::vector<Edge> edges;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        edges.push_back(
            {Rational(outline.x[i]), Rational(outline.y[i]), Rational(outline.x[j]), Rational(outline.y[j])});
    }
    std::vector<mpq_class> xs;
    for (size_t i = 0; i < n; ++i)
        xs.push_back(Rational(outline.x[i]));
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const Edge &p = edges[i], &q = edges[j];
            const mpq_class rx = p.bx - p.ax, ry = p.by - p.ay, sx = q.bx - q.ax, sy = q.by - q.ay;
            const mpq_class denominator = rx * sy - ry * sx;
            if (denominator == 0)
                continue;  // parallel: where they overlap, their ends are vertices already
            const mpq_class t = ((q.ax - p.ax) * sy - (q.ay - p.ay) * sx) / denominator;
            const mpq_class u = ((q.ax - p.ax) * ry - (q.ay - p.ay) * rx) / denominator;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                xs.push_back(p.ax + t * rx);
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    mpq_class area = 0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        const mpq_class middle = (xs[k] + xs[k + 1]) / 2;
        std::vector<std::pair<mpq_class, int>> crossings;  // y on the middle line, +1 or -1
        for (const Edge& e : edges) {
            const bool rightwards = e.ax < middle && middle < e.bx;
            const bool leftwards = e.bx < middle && middle < e.ax;
            if (!rightwards && !leftwards)
                continue;
            crossings.emplace_back(e.ay + (e.by - e.ay) * (middle - e.ax) / (e.bx - e.ax), rightwards ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (size_t c = 0; c + 1 < crossings.size(); ++c) {
            winding += crossings[c].second;
            if (winding != 0)
                area += (xs[k + 1] - xs[k]) * (crossings[c + 1].first - crossings[c].first);
        }
    }
    return area;
}

// The single nearest to a non-negative rational, ties to the even one: found by stepping from a
// nearby single until the value lies between the midpoints to its neighbours.
inline float NearestSingle(const mpq_class& value)
{
    const auto next = [](float f, bool up) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        if (f == 0)
            bits = up ? 1 : 0x80000001u;
        else
            bits += (f > 0) == up ? 1 : -1;
        float g;
        std::memcpy(&g, &bits, sizeof g);
        return g;
    };
    const auto even = [](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return (bits & 1) == 0;
    };
    float f = static_cast<float>(value.get_d());
    for (;;) {
        const float down = next(f, false), up = next(f, true);
        const mpq_class low = (mpq_class(static_cast<double>(f)) + mpq_class(static_cast<double>(down))) / 2;
        const mpq_class high = (mpq_class(static_cast<double>(f)) + mpq_class(static_cast<double>(up))) / 2;
        if (value < low)
            f = down;
        else if (value > high)
            f = up;
        else if (value == low)
            return even(f) ? f : down;
        else if (value == high)
            return even(f) ? f : up;
        else
            return f;
    }
}

inline float EnclosedArea(const Outline& outline) { return NearestSingle(EnclosedAreaExact(outline)); }

// > 0 when c lies left of the line from a to b.
inline Int128 Turn(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    return Int128{bx - ax} * (cy - ay) - Int128{by - ay} * (cx - ax);
}

// c on the closed segment from a to b.
inline bool OnSegment(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    return Turn(ax, ay, bx, by, cx, cy) == 0 && std::min(ax, bx) <= cx && cx <= std::max(ax, bx) &&
           std::min(ay, by) <= cy && cy <= std::max(ay, by);
}

// The closed segments ab and cd share a point.
inline bool Meet(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy, int64_t dx, int64_t dy)
{
    const auto sign = [](Int128 v) { return (v > 0) - (v < 0); };
    const int d1 = sign(Turn(ax, ay, bx, by, cx, cy)), d2 = sign(Turn(ax, ay, bx, by, dx, dy));
    const int d3 = sign(Turn(cx, cy, dx, dy, ax, ay)), d4 = sign(Turn(cx, cy, dx, dy, bx, by));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return OnSegment(ax, ay, bx, by, cx, cy) || OnSegment(ax, ay, bx, by, dx, dy) ||
           OnSegment(cx, cy, dx, dy, ax, ay) || OnSegment(cx, cy, dx, dy, bx, by);
}

// At least three vertices, all different, and every two edges apart except neighbours, which
// share only their common vertex.
inline bool IsSimple(const Outline& o)
{
    const size_t n = o.count();
    if (n < 3)
        return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (o.x[i] == o.x[j] && o.y[i] == o.y[j])
                return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const size_t i2 = (i + 1) % n, j2 = (j + 1) % n;
            if (i2 == j || j2 == i) {
                // Neighbours: a shared vertex b between a and c; they overlap elsewhere only when
                // collinear with a on bc or c on ab.
                const size_t a = i2 == j ? i : j, b = i2 == j ? j : i, c = i2 == j ? j2 : i2;
                if (OnSegment(o.x[b], o.y[b], o.x[c], o.y[c], o.x[a], o.y[a]) ||
                    OnSegment(o.x[a], o.y[a], o.x[b], o.y[b], o.x[c], o.y[c]))
                    return false;
                continue;
            }
            if (Meet(o.x[i], o.y[i], o.x[i2], o.y[i2], o.x[j], o.y[j], o.x[j2], o.y[j2]))
                return false;
        }
    return true;
}

}  // namespace reference
