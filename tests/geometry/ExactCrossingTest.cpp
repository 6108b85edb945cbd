#include "geometry/convexity/ExactCrossing.h"

#include "PolygonLists.h"
#include "RandomVertexText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// What the searches rely on: a pair can cross only with each diagonal's endpoints strictly on
// either side of the other's line. False for pairs that cannot cross.
bool MayCross(const Segment& p, const Segment& q)
{
    return OnEitherSide(Orientation<int64_t>(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0),
                        Orientation<int64_t>(p.x0, p.y0, p.x1, p.y1, q.x1, q.y1)) &&
           OnEitherSide(Orientation<int64_t>(q.x0, q.y0, q.x1, q.y1, p.x0, p.y0),
                        Orientation<int64_t>(q.x0, q.y0, q.x1, q.y1, p.x1, p.y1));
}

TEST(CrossingIsExact, BelowTwoToTheTwentyFourOnEveryCoordinateAndSpan)
{
    const auto exact = [](std::vector<int32_t> x, std::vector<int32_t> y) { return CrossingIsExact(ExtentsOf(x, y)); };
    const int32_t below = (1 << 24) - 1;
    EXPECT_TRUE(exact({0, below}, {0, below}));
    EXPECT_TRUE(exact({-below, -1}, {5, 6}));
    EXPECT_FALSE(exact({0, 1 << 24}, {0, 0})) << "a coordinate of 2^24";
    EXPECT_FALSE(exact({0, 0}, {-(1 << 24), 0})) << "a coordinate of -2^24";
    EXPECT_FALSE(exact({-(1 << 23), 1 << 23}, {0, 0})) << "a span of 2^24";
    EXPECT_TRUE(exact({}, {}));
}

TEST(MayCross, NeedsEachDiagonalsEndpointsOnEitherSideOfTheOther)
{
    const struct {
        const char* tag;
        Segment p, q;
        bool mayCross;
    } rows[] = {
        {"square diagonals", {10, 0, 0, 10}, {10, 10, 0, 0}, true},
        {"a shared endpoint", {10, 0, 5, 8}, {10, 0, 0, 10}, false},
        {"one ends on the other", {10, 10, 5, 5}, {10, 0, 0, 10}, false},
        {"collinear", {0, 10, 5, 5}, {10, 0, 0, 10}, false},
        {"parallel", {0, 0, 10, 10}, {0, 5, 10, 15}, false},
        {"the lines meet outside the second", {10, 5, 0, 0}, {0, 10, 3, 5}, false},
        {"a zero-length diagonal", {3, 3, 3, 3}, {0, 0, 6, 6}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MayCross(row.p, row.q), row.mayCross) << row.tag;
        EXPECT_EQ(MayCross(row.q, row.p), row.mayCross) << row.tag;
    }
}

// The side checks may rule a pair out only when the crossing test would not call it crossing:
// checked on pairs of every kind below 2^24, most of them nearly touching, nearly parallel or
// ending close to the other diagonal, where the singles of t and u are rounded hardest.
TEST(MayCross, NeverRulesOutAPairTheCrossingTestCallsCrossing)
{
    RandomVertexText random(77);
    const int32_t limit = (1 << 24) - 1;
    const auto anywhere = [&] { return random.uniform(0, limit); };
    const auto near = [&](int32_t v, int spread) { return std::clamp(v + random.uniform(-spread, spread), 0, limit); };
    int crossing = 0, ruledOut = 0;
    for (int round = 0; round < 400000; ++round) {
        const int spread = std::vector<int>{1, 3, 100, 100000}[static_cast<size_t>(random.uniform(0, 3))];
        const Segment p{anywhere(), anywhere(), anywhere(), anywhere()};
        Segment q{anywhere(), anywhere(), anywhere(), anywhere()};
        switch (random.uniform(0, 3)) {
        case 0:  // q from near p's start to near a point of p's line beyond or before it
            q = {near(p.x0, spread), near(p.y0, spread), near(p.x1, spread), near(p.y1, spread)};
            break;
        case 1:  // q ending near p's end
            q.x1 = near(p.x1, spread);
            q.y1 = near(p.y1, spread);
            break;
        case 2:  // q through p's middle
            q.x0 = near(p.x0 / 2 + p.x1 / 2, spread);
            q.y0 = near(p.y0 / 2 + p.y1 / 2, spread);
            break;
        default:
            break;
        }
        const bool crosses = Cross(CrossingParameters(TermsOf(p), TermsOf(q)));
        ASSERT_TRUE(!crosses || MayCross(p, q)) << p.x0 << " " << p.y0 << " " << p.x1 << " " << p.y1 << " / " << q.x0
                                                << " " << q.y0 << " " << q.x1 << " " << q.y1;
        crossing += crosses;
        ruledOut += !MayCross(p, q);
    }
    EXPECT_GT(crossing, 20000);
    EXPECT_GT(ruledOut, 100000);
}

// Pairs whose endpoint 1 lies so close to the other's line that the position rounds to 1 or just
// stays below it: the integer decision must agree with the singles rounded through extended
// precision on both sides of that limit, and the quick form may only ever say yes where both do.
TEST(CrossesExactly, DecidesTheCrossingTestInIntegers)
{
    using Doubles = double __attribute__((vector_size(16)));
    RandomVertexText random(2024);
    const int32_t limit = (1 << 24) - 1;
    const auto anywhere = [&] { return random.uniform(0, limit); };
    const auto clampToBox = [&](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit)); };
    // A lattice point close to the line through a and b, near the point at `along` of the way.
    const auto nearTheLine = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by, double along, int off) {
        return std::pair(clampToBox(std::llround(ax + along * (bx - ax)) + random.uniform(-off, off)),
                         clampToBox(std::llround(ay + along * (by - ay)) + random.uniform(-off, off)));
    };
    int crossing = 0, roundedToOne = 0, justBelowOne = 0, surely = 0;
    for (int round = 0; round < 300000; ++round) {
        Segment p{anywhere(), anywhere(), anywhere(), anywhere()};
        Segment q{anywhere(), anywhere(), anywhere(), anywhere()};
        const double along = std::uniform_real_distribution<double>(0.05, 0.95)(random.engine());
        const int off = random.uniform(0, 2);
        if (round % 3 == 0)  // q's end near p's line
            std::tie(q.x1, q.y1) = nearTheLine(p.x0, p.y0, p.x1, p.y1, along, off);
        else if (round % 3 == 1)  // p's end near q's line
            std::tie(p.x1, p.y1) = nearTheLine(q.x0, q.y0, q.x1, q.y1, along, off);
        const bool crosses = Cross(CrossingParameters(TermsOf(p), TermsOf(q)));
        ASSERT_EQ(CrossesExactly(p, q), crosses) << p.x0 << " " << p.y0 << " " << p.x1 << " " << p.y1 << " / " << q.x0
                                                 << " " << q.y0 << " " << q.x1 << " " << q.y1;
        const bool quick = SurelyCross<double>(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0, q.x1, q.y1);
        const auto lanes = SurelyCross<Doubles>(
            Doubles{double(p.x0), 0}, Doubles{double(p.y0), 0}, Doubles{double(p.x1), 1}, Doubles{double(p.y1), 1},
            Doubles{double(q.x0), 0}, Doubles{double(q.y0), 1}, Doubles{double(q.x1), 1}, Doubles{double(q.y1), 0});
        ASSERT_TRUE(!quick || crosses);
        ASSERT_EQ(lanes[0] != 0, quick);
        surely += quick;
        crossing += crosses;
        const CrossingPosition at = CrossingParameters(TermsOf(p), TermsOf(q));
        const bool sidesApart = MayCross(p, q);
        roundedToOne += sidesApart && !crosses;
        justBelowOne += crosses && (at.t > 1 - 0x1p-20f || at.u > 1 - 0x1p-20f);
    }
    EXPECT_GT(crossing, 30000);
    EXPECT_GT(roundedToOne, 1000) << "pairs that cross, but whose position rounds to 1";
    EXPECT_GT(justBelowOne, 1000) << "pairs whose position stays just below 1";
    EXPECT_GT(surely, crossing * 9 / 10) << "the quick form settles most crossings";
}

}  // namespace
