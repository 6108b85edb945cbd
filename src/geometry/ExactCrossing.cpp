/*
 * Admits a polygon by the range of its coordinates, then rules out pairs of diagonals by the signs
 * of four integer cross products.
 */
#include "geometry/ExactCrossing.h"

#include <algorithm>

namespace {

constexpr int64_t kExactLimit = int64_t{1} << 24;

bool AxisIsExact(std::span<const int32_t> values)
{
    if (values.empty())
        return true;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // The span needs its own check: -10000000 and 10000000 each pass the 16777216 limit, but their
    // difference of 20000000 does not.
    return *lo > -kExactLimit && *hi < kExactLimit && int64_t{*hi} - *lo < kExactLimit;
}

}  // namespace

bool CrossingIsExact(const PolygonVertices& vertices) { return AxisIsExact(vertices.x) && AxisIsExact(vertices.y); }

int64_t Turn(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy)
{
    return (int64_t{bx} - ax) * (int64_t{cy} - ay) - (int64_t{by} - ay) * (int64_t{cx} - ax);
}

bool MayCross(const Segment& p, const Segment& q)
{
    return OnEitherSide(Turn(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0), Turn(p.x0, p.y0, p.x1, p.y1, q.x1, q.y1))
           && OnEitherSide(Turn(q.x0, q.y0, q.x1, q.y1, p.x0, p.y0), Turn(q.x0, q.y0, q.x1, q.y1, p.x1, p.y1));
}
