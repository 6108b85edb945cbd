// The linear proof for star-shaped outlines (StarShapedOutline.h): its exact check on hand cases
// where it must refuse or accept, and the proof and the whole simplicity test against the all-pairs
// reference on random stars around random centres, many of them spoiled on purpose.
#include "geometry/simplicity/StarShapedOutline.h"
#include "geometry/ReferenceSimplicity.h"
#include "geometry/simplicity/SimpleOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int64_t kUnit = int64_t{1} << kKernelScaleBits;
constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();

std::string Text(const std::vector<RefPoint>& points)
{
    std::string text;
    for (const auto& [x, y] : points)
        text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return text;
}

struct WindingCase {
    const char* tag;
    std::vector<RefPoint> points;
    ScaledPoint c;  // in units of 2^-kKernelScaleBits
    bool proved;
};

// The exact check around a given point.
TEST(StarShapedOutline, WindsOnceStrictlyAround)
{
    const WindingCase cases[] = {
        {"square-anticlockwise", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {2 * kUnit, 2 * kUnit}, true},
        {"square-clockwise", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {2 * kUnit, 2 * kUnit}, true},
        {"square-off-centre-fraction", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {1, 4 * kUnit - 1}, true},
        {"notched-seen-from-kernel", {{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}}, {5 * kUnit, 2 * kUnit}, true},
        {"collinear-vertex-on-side", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, {2 * kUnit, 2 * kUnit}, true},
        // Refusals: the outline may or may not be simple, the proof does not hold around this point.
        {"pentagram-winds-twice", {{10, 0}, {-8, 6}, {3, -10}, {3, 10}, {-8, -6}}, {0, 0}, false},
        {"square-twice-round",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {2 * kUnit, 2 * kUnit},
         false},
        {"point-on-an-edge", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {2 * kUnit, 0}, false},
        {"point-on-an-edge-line-outside-it",
         {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 5}, {4, 5}, {4, 10}, {0, 10}},
         {6 * kUnit, 2 * kUnit},
         false},
        {"point-on-a-vertex", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {4 * kUnit, 4 * kUnit}, false},
        {"repeated-vertex", {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}}, {2 * kUnit, 2 * kUnit}, false},
        {"point-outside", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {5 * kUnit, 2 * kUnit}, false},
        {"point-outside-kernel", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, {5 * kUnit, 5 * kUnit}, false},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {5 * kUnit, 5 * kUnit}, false},
        {"edge-along-a-ray", {{0, 0}, {4, 0}, {4, 4}, {3, 3}, {0, 4}}, {2 * kUnit, 2 * kUnit}, false},
        // The widest outline, around its centre half a unit off the grid, and a point at the very corner.
        {"int32-corners", {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}, {-kUnit / 2, -kUnit / 2}, true},
        {"int32-corners-clockwise",
         {{kMin, kMin}, {kMin, kMax}, {kMax, kMax}, {kMax, kMin}},
         {kMax * kUnit - 1, kMax * kUnit - 1},
         true},
        {"int32-on-a-side", {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}, {kMin * kUnit, 0}, false},
    };
    for (const WindingCase& c : cases) {
        const Outline o = OutlineOf(c.points);
        EXPECT_EQ(WindsOnceStrictlyAround(PolygonVertices(o.x, o.y), c.c), c.proved) << c.tag;
        // Proved means simple; the reference has the last word.
        if (c.proved) {
            EXPECT_TRUE(ReferenceIsSimple(c.points)) << c.tag;
        }
    }
}

struct ProofCase {
    const char* tag;
    std::vector<RefPoint> points;
    bool proved;
};

// The whole proof, with the point it finds itself.
TEST(StarShapedOutline, FindsItsOwnPoint)
{
    const ProofCase cases[] = {
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, true},
        {"triangle-clockwise", {{0, 0}, {0, 3}, {4, 0}}, true},
        {"notched", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, true},
        {"int32-corners", {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}, true},
        {"thin-int32-sliver", {{kMin, kMin}, {kMax, kMax - 1}, {kMax, kMax}}, true},
        {"pentagram", {{10, 0}, {-8, 6}, {3, -10}, {3, 10}, {-8, -6}}, false},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
        {"collinear-triangle", {{0, 0}, {5, 0}, {10, 0}}, false},
        {"repeated-vertex", {{0, 0}, {10, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
        // Simple, but no point sees the whole of it: left to the sweep.
        {"two-notches-facing-away", {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 1}, {4, 1}, {4, 10}, {0, 10}}, false},
    };
    for (const ProofCase& c : cases) {
        const Outline o = OutlineOf(c.points);
        WorkProgress never;
        EXPECT_EQ(IsProvedStarShaped(PolygonVertices(o.x, o.y), ExtentsOf(o.x, o.y), never), c.proved) << c.tag;
    }
}

// A star around a random centre: vertices at sorted random angles and radii, on a small grid (where
// rounding makes vertices repeat, touch and line up), a wide one, or out to the int32 limits; then
// perhaps spoiled: a vertex nudged anywhere (breaking the kernel or the simplicity), a vertex on the
// same ray as the one before it, vertices in pairs on one line through the centre, a vertex halfway
// along an edge; in either orientation.
std::vector<RefPoint> RandomStar(std::mt19937& rng)
{
    const auto pick = [&rng](int64_t count) { return static_cast<int64_t>(rng() % static_cast<uint32_t>(count)); };
    const auto inRange = [](RefPoint p) {
        return p.first >= kMin && p.first <= kMax && p.second >= kMin && p.second <= kMax;
    };
    const auto onGrid = [](double v) {
        return static_cast<int64_t>(std::clamp(std::round(v), double(kMin), double(kMax)));
    };
    std::uniform_real_distribution<double> unit(0, 1);
    const int64_t scale = pick(3);
    const double reach = scale == 0 ? 12 : scale == 1 ? 1e6 : 4e9;
    const int64_t cx = scale == 2 ? (pick(2) ? kMax - pick(3) : kMin + pick(3)) : pick(101) - 50;
    const int64_t cy = scale == 2 ? pick(3) - 1 : pick(101) - 50;
    const int64_t spoil = pick(6);
    // With vertices in pairs through the centre, the angles of the first half are within half a turn.
    const size_t n = static_cast<size_t>(3 + pick(20)), drawn = spoil == 3 ? (n + 1) / 2 : n;
    const double span = spoil == 3 ? std::numbers::pi : 2 * std::numbers::pi;
    std::vector<double> angles;
    for (size_t i = 0; i < drawn; ++i)
        angles.push_back(span * unit(rng));
    std::sort(angles.begin(), angles.end());
    std::vector<RefPoint> points;
    for (const double angle : angles) {
        const double r = reach * (0.2 + 0.8 * unit(rng));
        const RefPoint p{onGrid(double(cx) + r * std::cos(angle)), onGrid(double(cy) + r * std::sin(angle))};
        points.push_back(p);
        // Further out on the same ray, exactly.
        const RefPoint far{cx + 2 * (p.first - cx), cy + 2 * (p.second - cy)};
        if (spoil == 2 && pick(3) == 0 && inRange(far))
            points.push_back(far);
    }
    if (spoil == 3)
        for (size_t i = 0; i < drawn; ++i)
            if (const RefPoint mirror{2 * cx - points[i].first, 2 * cy - points[i].second}; inRange(mirror))
                points.push_back(mirror);
    if (spoil == 1)
        points[static_cast<size_t>(pick(static_cast<int64_t>(points.size())))] = {
            onGrid(double(cx) + reach * (2 * unit(rng) - 1)), onGrid(double(cy) + reach * (2 * unit(rng) - 1))};
    if (spoil == 4) {
        // A vertex halfway along an edge, where that is a grid point.
        const size_t i = static_cast<size_t>(pick(static_cast<int64_t>(points.size())));
        const RefPoint a = points[i], b = points[(i + 1) % points.size()];
        if ((a.first + b.first) % 2 == 0 && (a.second + b.second) % 2 == 0)
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i + 1),
                          RefPoint{(a.first + b.first) / 2, (a.second + b.second) / 2});
    }
    if (pick(2))
        std::reverse(points.begin(), points.end());
    return points;
}

TEST(StarShapedOutline, AgreesWithEveryPairOfEdges)
{
    std::mt19937 rng(37);
    int simple = 0, proved = 0, compared = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::vector<RefPoint> points = RandomStar(rng);
        const Outline o = OutlineOf(points);
        const PolygonVertices v(o.x, o.y);
        const Extents extents = ExtentsOf(o.x, o.y);
        const bool expected = ReferenceIsSimple(points);
        WorkProgress never;
        const bool star = IsProvedStarShaped(v, extents, never);
        // The proof may give up on a simple outline, never accept one that is not.
        ASSERT_TRUE(!star || expected) << Text(points) << " (proof)";
        ASSERT_EQ(IsSimpleOutline(v, extents), expected) << Text(points);
        simple += expected ? 1 : 0;
        proved += star ? 1 : 0;
        ++compared;
    }
    // Both answers must have come up often, and the proof must have carried much of the simple ones,
    // or the comparison proves little.
    EXPECT_GT(simple, compared / 4);
    EXPECT_LT(simple, compared * 9 / 10);
    EXPECT_GT(proved, simple * 3 / 4);
}

}  // namespace
