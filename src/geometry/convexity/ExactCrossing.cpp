#include "geometry/convexity/ExactCrossing.h"
#include "platform/WideIntegers.h"

#include <algorithm>

namespace {

constexpr int64_t kExactLimit = int64_t{1} << 24;

bool AxisIsExact(int32_t lo, int32_t hi)
{
    return lo > -kExactLimit && hi < kExactLimit && int64_t{hi} - lo < kExactLimit;
}

// Whether the position s0 / (s0 - s1) rounds into the open range (0, 1); sides below 2^49.
bool PositionInside(int64_t s0, int64_t s1)
{
    if (!OnEitherSide(s0, s1))
        return false;
    const int64_t far = s0 < 0 ? -s0 : s0, near = s1 < 0 ? -s1 : s1;
    const int64_t whole = far + near;
    // near * 2^25 against whole, in doubles where both are exact: clear on either side but for a
    // band of width 2^-30, where the comparison is made in full.
    const double scaled = static_cast<double>(near) * 0x1p25, bound = static_cast<double>(whole);
    if (scaled <= bound)
        return false;
    if (scaled > bound * (1 + 0x1p-30))
        return true;
    return (static_cast<Int128>(near) << 65) > static_cast<Int128>(whole) * ((int64_t{1} << 40) + 1);
}

}  // namespace

bool CrossingIsExact(const Extents& extents)
{
    return AxisIsExact(extents.minX, extents.maxX) && AxisIsExact(extents.minY, extents.maxY);
}

bool CrossesExactly(const Segment& p, const Segment& q)
{
    return PositionInside(Orientation<int64_t>(q.x0, q.y0, q.x1, q.y1, p.x0, p.y0),
                          Orientation<int64_t>(q.x0, q.y0, q.x1, q.y1, p.x1, p.y1)) &&
           PositionInside(Orientation<int64_t>(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0),
                          Orientation<int64_t>(p.x0, p.y0, p.x1, p.y1, q.x1, q.y1));
}
