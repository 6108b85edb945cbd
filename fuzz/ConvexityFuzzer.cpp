// The convexity test against the plain rule (every listed diagonal against every other) on small
// polygons decoded from the input, taken in the order given. Coordinates come from shapes that reach
// each way the answer is settled: a small grid (repeated places, twins, collinear runs), a circle
// (vertices in order round the hull, or visited in steps), near 2^24 where the crossing test stops
// being exact, and near the int32 limits. Both answers must agree.
//
// FUZZ_SHOW_INPUT=1 prints the decoded vertices, for turning a finding into a test.
#include "FuzzCheck.h"
#include "geometry/ExtentsMeasuredHere.h"

#include "ReferenceConvexity.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/convexity/ConvexityWithLanes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

// The plain rule is quartic in the vertices.
constexpr int kMaxVertices = 24;

int32_t Near(FuzzedDataProvider& in, int64_t centre, int spread)
{
    const int64_t v = centre + in.ConsumeIntegralInRange<int>(-spread, spread);
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegralInRange<int>(4, kMaxVertices);
    const int shape = in.ConsumeIntegralInRange<int>(0, 4);
    const int64_t scales[] = {3,        1000,      (int64_t{1} << 23) - 1, (int64_t{1} << 24) - 1, int64_t{1} << 24,
                              40000000, 2147483647};
    const int64_t radius = scales[in.ConsumeIntegralInRange<int>(0, 6)];
    const int step = in.ConsumeIntegralInRange<int>(1, n - 1);
    std::vector<int32_t> x, y;
    for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) {
        if (shape == 0) {  // a small grid
            x.push_back(in.ConsumeIntegralInRange<int32_t>(0, 3));
            y.push_back(in.ConsumeIntegralInRange<int32_t>(0, 3));
        } else if (shape == 1 || shape == 2) {  // a circle in order, or in steps, each vertex nudged
            const double angle = 2 * std::numbers::pi * (shape == 1 ? i : int64_t{i} * step % n) / n;
            const int spread = in.ConsumeIntegralInRange<int>(0, 3);
            x.push_back(Near(in, std::llround(static_cast<double>(radius / 2) * std::cos(angle)), spread));
            y.push_back(Near(in, std::llround(static_cast<double>(radius / 2) * std::sin(angle)), spread));
        } else if (shape == 3) {  // anywhere up to the scale
            x.push_back(static_cast<int32_t>(in.ConsumeIntegralInRange<int64_t>(-radius / 2, radius / 2)));
            y.push_back(static_cast<int32_t>(in.ConsumeIntegralInRange<int64_t>(-radius / 2, radius / 2)));
        } else {  // again an earlier vertex, or a new one
            if (!x.empty() && in.ConsumeBool()) {
                const size_t earlier = in.ConsumeIntegralInRange<size_t>(0, x.size() - 1);
                x.push_back(x[earlier]);
                y.push_back(y[earlier]);
            } else {
                x.push_back(static_cast<int32_t>(in.ConsumeIntegralInRange<int64_t>(0, radius)));
                y.push_back(static_cast<int32_t>(in.ConsumeIntegralInRange<int64_t>(0, radius)));
            }
        }
    }
    if (std::getenv("FUZZ_SHOW_INPUT"))
        for (size_t i = 0; i < x.size(); ++i)
            std::printf("[%d;%d]\n", x[i], y[i]);

    const PolygonVertices ordered(x, y);
    const std::optional<bool> convex = IsConvex(ordered);
    FUZZ_CHECK(convex.has_value());
    FUZZ_CHECK(*convex == reference::IsConvexOnNumbers(ordered).convex);
    // The portable form of the quick neighbour check as well, where IsConvex took a wider one.
    if (WidestNeighbourLanes() != NeighbourLanes::Two)
        FUZZ_CHECK(IsConvexWithLanes(ordered, {}, NeighbourLanes::Two) == convex);
    return 0;
}
