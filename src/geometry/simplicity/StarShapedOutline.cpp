#include "geometry/simplicity/StarShapedOutline.h"
#include "platform/WideIntegers.h"

#include "geometry/Orientation.h"

#include <cstdint>

namespace {

// The upper half of the directions from c, taken half-open: angles from 0 (included) to pi (not).
bool Upper(int64_t x, int64_t y) { return y > 0 || (y == 0 && x > 0); }

}  // namespace

bool WindsOnceStrictlyAround(const PolygonVertices& outline, ScaledPoint c)
{
    const size_t n = outline.x.size();
    // Vertices relative to c, in c's units: below 2^(32 + kKernelScaleBits), so cross products fit.
    constexpr int64_t kScale = int64_t{1} << kKernelScaleBits;
    const auto fromC = [&](size_t i, int64_t& x, int64_t& y) {
        x = outline.x[i] * kScale - c.x;
        y = outline.y[i] * kScale - c.y;
    };
    int64_t px = 0, py = 0, qx = 0, qy = 0;
    fromC(0, px, py);
    Int128 first = 0;
    // Steps from the lower half of the directions into the upper one: with every step turning one way
    // by less than half a turn, such a step passes direction 0 (anticlockwise) or direction pi
    // (clockwise), never the other, so there is one such step for each time the outline goes around.
    int64_t wraps = 0;
    for (size_t i = 0; i < n; ++i) {
        fromC(i + 1 == n ? 0 : i + 1, qx, qy);
        const Int128 step = CrossProduct(px, py, qx, qy);
        if (step == 0)
            return false;
        if (i == 0)
            first = step;
        else if ((step > 0) != (first > 0))
            return false;
        if (!Upper(px, py) && Upper(qx, qy))
            ++wraps;
        px = qx;
        py = qy;
    }
    return wraps == 1;
}

bool IsProvedStarShaped(const PolygonVertices& outline, const Extents& extents, WorkProgress& progress)
{
    const std::optional<ScaledPoint> c = KernelCandidate(outline, extents, progress);
    return c && WindsOnceStrictlyAround(outline, *c);
}
