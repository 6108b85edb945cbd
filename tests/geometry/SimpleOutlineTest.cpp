// Whether an outline crosses or touches itself, as the preview's description tells it: against the
// pairwise reference, and the sweep stopping soon after the first meeting.
#include "geometry/area/SimpleOutline.h"

#include "geometry/ReferenceEnclosedArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

namespace {

struct Outline {
    std::vector<int32_t> x, y;
    void add(int64_t px, int64_t py)
    {
        x.push_back(static_cast<int32_t>(px));
        y.push_back(static_cast<int32_t>(py));
    }
    PolygonVertices view() const { return PolygonVertices(x, y); }
    reference::Outline plain() const { return {{x.begin(), x.end()}, {y.begin(), y.end()}}; }
};

std::optional<bool> Simple(const Outline& outline, const KeepGoing& keepGoing = {})
{
    return IsSimpleOutline(outline.view(), ExtentsOf(outline.x, outline.y), keepGoing);
}

// A star of n points round (3e6, 3e6), every other one pulled in: simple, and no two chains a linear
// look can prove apart, so the sweep runs over all of it.
Outline Star(int n)
{
    Outline star;
    for (int k = 0; k < n; ++k) {
        const double angle = 2 * M_PI * k / n, radius = k % 2 ? 1e6 : 2e6;
        star.add(std::llround(3e6 + radius * std::cos(angle)), std::llround(3e6 + radius * std::sin(angle)));
    }
    return star;
}

}  // namespace

TEST(IsSimpleOutline, Outlines)
{
    const struct {
        const char* name;
        std::vector<std::pair<int64_t, int64_t>> points;
    } rows[] = {
        {"triangle", {{0, 0}, {40, 0}, {0, 30}}},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"notched square", {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
        {"repeated vertex", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"edge folding back", {{0, 0}, {20, 0}, {10, 0}, {10, 10}}},
        {"vertex touching an edge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}},
        {"all on one line", {{0, 0}, {3, 1}, {9, 3}}},
        {"pentagon in the automatic order", {{60, 0}, {90, 40}, {100, 10}, {40, 100}, {0, 50}}},
    };
    std::set<std::string> names;
    for (const auto& row : rows) {
        ASSERT_TRUE(names.insert(row.name).second) << row.name;
        Outline outline;
        for (const auto& [x, y] : row.points)
            outline.add(x, y);
        EXPECT_EQ(Simple(outline), reference::IsSimple(outline.plain())) << row.name;
    }
}

TEST(IsSimpleOutline, MatchesThePairwiseReferenceOnSmallGrids)
{
    std::mt19937_64 engine(20261218);
    const auto uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(engine); };
    int simple = 0;
    for (int round = 0; round < 3000; ++round) {
        Outline outline;
        const int64_t size = round % 3 == 0 ? 4 : 40;
        for (int64_t i = 0, n = uniform(3, 12); i < n; ++i)
            outline.add(uniform(0, size), uniform(0, size));
        const bool expected = reference::IsSimple(outline.plain());
        simple += expected;
        ASSERT_EQ(Simple(outline), expected) << "round " << round;
    }
    EXPECT_GT(simple, 100) << "some outlines should be simple";
}

TEST(IsSimpleOutline, StopsSoonAfterTheFirstCrossing)
{
    const Outline star = Star(100'000);
    int asks = 0;
    const KeepGoing counting = [&asks](int64_t, int64_t) { return ++asks, true; };
    ASSERT_EQ(Simple(star, counting), true);
    const int wholeSweep = asks;
    EXPECT_GT(wholeSweep, 10);
    // A bow-tie far to the left of the star, first in the sweep's way: the first ask stops it.
    Outline crossing;
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 10}, {10, 0}, {0, 10}})
        crossing.add(x, y);
    for (size_t i = 0; i < star.x.size(); ++i)
        crossing.add(star.x[i], star.y[i]);
    asks = 0;
    EXPECT_EQ(Simple(crossing, counting), false);
    EXPECT_LE(asks, 1);
}

TEST(IsSimpleOutline, AStopAnswersNothing)
{
    const Outline star = Star(20'000);
    EXPECT_EQ(Simple(star, [](int64_t, int64_t) { return false; }), std::nullopt);
}
