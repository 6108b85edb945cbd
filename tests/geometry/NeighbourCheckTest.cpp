#include "geometry/convexity/NeighbourCheck.h"

#include "NeighbourLanesHere.h"
#include "RandomVertexText.h"
#include "geometry/convexity/ExactCrossing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// Points for runs of pairs: round a circle in order (where neighbouring pairs cross), scattered,
// on a few lines (sides of 0), or a few units apart, each at a scale up to just below 2^24.
std::vector<std::pair<double, double>> Points(RandomVertexText& random, int n, int kind)
{
    const double scales[] = {3, 1000, 8388607, 16777215};
    const double scale = scales[random.uniform(0, 3)];
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n; ++i) {
        if (kind == 0) {
            const double angle = 2 * std::numbers::pi * i / n;
            points.emplace_back(std::round(scale / 2 * std::cos(angle)), std::round(scale / 2 * std::sin(angle)));
        } else if (kind == 1) {
            points.emplace_back(random.uniform(0, static_cast<int>(scale)), random.uniform(0, static_cast<int>(scale)));
        } else if (kind == 2) {
            const int t = random.uniform(-3, 3);
            points.emplace_back(random.chance(50) ? std::pair<double, double>(t, 2 * t + 1)
                                                  : std::pair<double, double>(t, 0));
        } else {
            points.emplace_back(scale - random.uniform(0, 3), scale - random.uniform(0, 3));
        }
    }
    return points;
}

// Each form against SurelyCross pair by pair: on runs of any start, end and offsets, with bits
// counted from anywhere below the start, and other bits already set, which must stay.
TEST(NeighbourCheck, EveryFormMarksWhatSurelyCrossSaysPairByPair)
{
    RandomVertexText random(2024);
    int marked = 0, unmarked = 0;
    for (int round = 0; round < 3000; ++round) {
        const int n = random.uniform(3, 300);
        const auto points = Points(random, n, round % 4);
        std::vector<double> x, y;
        for (const auto& [px, py] : points) {
            x.push_back(px);
            y.push_back(py);
        }
        const PairRun run = RandomPairRun(random, n);
        const auto& [a, b, from, to, firstBit, before] = run;
        const std::vector<uint64_t> expected = ExpectedMarks(
            run,
            [&](int i) {
                return SurelyCross(x[i + a], y[i + a], x[i + b], y[i + b], x[i + 1 + a], y[i + 1 + a], x[i + 1 + b],
                                   y[i + 1 + b]);
            },
            marked, unmarked);
        for (const NeighbourLanes lanes : NeighbourLanesHere()) {
            std::vector<uint64_t> bits = before;
            MarkSurelyCrossingNext(lanes, x.data(), y.data(), {from, to, a, b}, firstBit, bits.data());
            ASSERT_EQ(bits, expected) << NameOf(lanes) << ", round " << round << ": n " << n << ", pairs " << from
                                      << " ... " << to << " of (i+" << a << ", i+" << b << "), bits from " << firstBit;
        }
    }
    EXPECT_GT(marked, 10000);
    EXPECT_GT(unmarked, 10000);
}

// Where a position lies within about 2^-25 of 1 the quick form leaves the pair to the full
// comparison. q runs from (0, 0) to (2^24 - 1, 1); p crosses it halfway, or a part in 2^25 from
// its end, where the sides of p's ends are -(2^25 - 3) and 1, the last the quick form takes, or
// -(2^25 - 2) and 1. Pair 0 is (point 0, point 4), pair 1 (point 1, point 5); with pairs 2 and 3 after them,
// four lanes look at them too.
TEST(NeighbourCheck, PositionsNearOneAreLeftToTheFullComparison)
{
    const int32_t big = (1 << 24) - 1;
    const struct {
        const char* tag;
        Segment p;
        bool marked;
    } rows[] = {
        {"halfway along p", {1, -1, 1, 1}, true},
        {"at 1 - 1/(2^25 - 2) along p", {big - 1, -1, big - 1, 1}, true},
        {"at 1 - 1/(2^25 - 1) along p", {big, -1, big - 1, 1}, false},
    };
    const Segment q{0, 0, big, 1};
    for (const auto& row : rows) {
        ASSERT_TRUE(CrossesExactly(row.p, q)) << row.tag;
        std::vector<double> x(9, 7), y(9, 7);
        std::tie(x[0], y[0], x[4], y[4]) = std::tuple(row.p.x0, row.p.y0, row.p.x1, row.p.y1);
        std::tie(x[1], y[1], x[5], y[5]) = std::tuple(q.x0, q.y0, q.x1, q.y1);
        for (const NeighbourLanes lanes : NeighbourLanesHere()) {
            std::vector<uint64_t> bits(1);
            MarkSurelyCrossingNext(lanes, x.data(), y.data(), {0, 4, 0, 4}, 0, bits.data());
            EXPECT_EQ(bits[0] & 1, row.marked ? 1u : 0u) << row.tag << ", " << NameOf(lanes);
        }
    }
}

}  // namespace
