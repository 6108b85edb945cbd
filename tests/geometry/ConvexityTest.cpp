#include "geometry/convexity/Convexity.h"
#include "geometry/ExtentsMeasuredHere.h"

#include "CommandOutcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceConvexity.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/convexity/ExactCrossing.h"
#include "support/ConvexLatticePolygon.h"
#include "vertices/VertexLineForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(IsConvex, EveryDiagonalMustCrossAnother)
{
    const struct {
        const char* tag;
        Points LIST;
        bool convex;
    } rows[] = {
        {"triangle: no diagonals", {{0, 0}, {10, 0}, {0, 10}}, true},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"notched pentagon", {{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}}, false},
        {"convex hexagon", {{2, 0}, {8, 0}, {10, 5}, {8, 10}, {2, 10}, {0, 5}}, true},
        {"convex pentagon out of boundary order", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}}, false},
        {"dart", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, false},
        {"a square's corner entered three times", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}}, false},
        {"four equal vertices", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, false},
        {"a vertex on a diagonal", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}}, false},
        {"square of side 2147483647", {{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}}, true},
        {"square of side 2^24", {{0, 0}, {16777216, 0}, {16777216, 16777216}, {0, 16777216}}, true},
    };
    for (const auto& row : rows) {
        const Polygon polygon = PolygonFrom(row.LIST);
        EXPECT_EQ(IsConvex(OrderedOf(polygon)), std::optional<bool>(row.convex)) << row.tag;
        EXPECT_EQ(reference::IsConvex(OrderedLines(polygon, VertexList(row.LIST))), row.convex) << row.tag;
    }
}

TEST(IsConvex, FewerThanFourVerticesHaveNoDiagonals)
{
    for (const auto& ordered : {std::vector<std::string>{},
                                {"[1;1]"},
                                {"[1;1]", "[2;2]"},
                                {"[0;0]", "[3;0]", "[0;3]"},
                                {"[0;0]", "[0;0]", "[0;0]"}}) {
        const Vertices numbers = NumbersOf(ordered);
        EXPECT_EQ(IsConvex(numbers.view()), std::optional<bool>(true)) << ordered.size() << " vertices";
        EXPECT_EQ(DiagonalLines(numbers.view()), std::optional(std::vector<std::string>{}))
            << ordered.size() << " vertices";
    }
}

Points RegularPolygon(int n, double radius, double turn = 0)
{
    Points points;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * (i + turn) / n;
        points.emplace_back(std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle)));
    }
    return points;
}

TEST(IsConvex, ARegularPolygonOfManyVertices)
{
    const Polygon polygon = PolygonFrom(RegularPolygon(200, 100000));
    EXPECT_EQ(IsConvex(OrderedOf(polygon)), std::optional<bool>(true));
    EXPECT_EQ(DiagonalLines(OrderedOf(polygon))->size(), size_t{200 * 197 / 2});
}

// Polygons of many kinds, as ordered lists: near a circle in boundary order (mostly convex), near a
// circle with a vertex pushed in, points on a small grid (repeated and collinear vertices), points on
// a few lines, scattered points; at every scale, from small to beyond 2^24 where the crossing test
// is no longer exact, and to the int32 limits.
std::vector<std::string> RandomPolygon(RandomVertexText& random, int n)
{
    const int kind = random.uniform(0, 4);
    const double radii[] = {6, 50, 1000, 8000000, 16777216, 30000000, 1000000000};
    const double radius = radii[random.uniform(0, 6)];
    const auto centre = [&] { return random.chance(50) ? 0 : random.uniform(-1000, 1000); };
    const int64_t cx = centre(), cy = centre();
    std::vector<std::pair<int64_t, int64_t>> points;
    if (kind <= 1) {
        const double turn = std::uniform_real_distribution<double>(0, 1)(random.engine());
        for (const auto& [x, y] : RegularPolygon(n, radius, turn))
            points.emplace_back(x + cx, y + cy);
        if (kind == 1) {
            auto& [x, y] = points[static_cast<size_t>(random.uniform(0, n - 1))];
            x = (x - cx) / 2 + cx;
            y = (y - cy) / 2 + cy;
        }
    } else if (kind == 2) {
        const int span = random.uniform(1, 4);
        for (int i = 0; i < n; ++i)
            points.emplace_back(random.uniform(0, span), random.uniform(0, span));
    } else if (kind == 3) {
        for (int i = 0; i < n; ++i) {
            const int64_t t = random.uniform(-5, 5);
            points.emplace_back(random.chance(50) ? std::make_pair(t, 2 * t + 1) : std::make_pair(t, int64_t{3}));
        }
    } else {
        const auto scale = random.scale();
        for (int i = 0; i < n; ++i)
            points.emplace_back(random.coordinate(scale), random.coordinate(scale));
    }
    std::vector<std::string> lines;
    for (const auto& [x, y] : points)
        lines.push_back(random.line(random.text(x), random.text(y)));
    return lines;
}

// Half the polygons are taken as ordered as they stand, half go through the convexity command from
// LIST: prepared, ordered and tested, against the plain steps. Every fifth is a list of random lines,
// some of them faulty, for the command.
TEST(IsConvex, MatchesCountingEveryCrossingOnRandomPolygons)
{
    RandomVertexText random(99);
    int convex = 0, failed = 0, asTheyStand = 0;
    for (int round = 0; round < 3000; ++round) {
        const int n = random.uniform(4, round % 10 == 0 ? 24 : 12);
        std::vector<std::string> lines = RandomPolygon(random, n);
        if (round % 5 == 0)
            lines = random.vertexLines(n, random.scale(), 10);
        const LineList list = ListBox(lines);
        std::string expected;
        if (round % 5 != 0 && random.chance(50)) {
            expected = std::to_string(reference::IsConvex(list));
            ASSERT_EQ(std::to_string(IsConvex(NumbersOf(list).view()).value()), expected) << Joined(list);
            ++asTheyStand;
        } else {
            const auto fast = [](const PolygonVertices& ordered) { return std::to_string(IsConvex(ordered).value()); };
            const auto plain = [](const TextList& ordered) { return std::to_string(reference::IsConvex(ordered)); };
            expected = PlainCommandOutcome(list, plain);
            ASSERT_EQ(CommandOutcome(list, fast), expected) << Joined(list);
        }
        convex += expected == "1";
        failed += expected.starts_with("error");
    }
    EXPECT_GT(convex, 500) << "the random polygons should exercise both answers";
    EXPECT_GT(failed, 100) << "and faulty lines";
    EXPECT_GT(asTheyStand, 1000);
}

// Polygons of a few dozen vertices take the longer searches: a diagonal that the likely neighbours do
// not cross is searched for among all the others. Near a circle, some vertices pushed in.
TEST(IsConvex, MatchesCountingEveryCrossingOnLargerPolygons)
{
    RandomVertexText random(101);
    int convex = 0;
    for (int round = 0; round < 80; ++round) {
        const double radius = random.chance(50) ? 60 : 5000000;
        Points points = RegularPolygon(random.uniform(20, 36), radius,
                                       std::uniform_real_distribution<double>(0, 1)(random.engine()));
        for (int pushed = random.uniform(0, 2); pushed > 0; --pushed) {
            auto& [x, y] = points[static_cast<size_t>(random.uniform(0, static_cast<int>(points.size()) - 1))];
            x = x * random.uniform(5, 9) / 10;
            y = y * random.uniform(5, 9) / 10;
        }
        const Polygon polygon = PolygonFrom(points);
        const LineList ordered = OrderedLines(polygon, VertexList(points));
        const bool expected = reference::IsConvex(ordered);
        ASSERT_EQ(IsConvex(OrderedOf(polygon)), std::optional<bool>(expected)) << Joined(ordered);
        convex += expected;
    }
    EXPECT_GT(convex, 10);
    EXPECT_LT(convex, 70);
}

// 1,200 vertices beyond 2^24 are searched on one thread with crossings in singles, 3,000 (over 2^20
// diagonals) on two with the quick rounded check. (Below 2^24 a strictly convex outline like these is
// proved by its certificate with next to no work.)
TEST(IsConvex, StopsWhenAskedAndReportsItsProgressInDiagonals)
{
    for (const auto& [n, radius] : {std::pair(1200, 30000000), std::pair(3000, 30000000)}) {
        const Polygon polygon = PolygonFrom(RegularPolygon(n, radius));
        const PolygonVertices ordered = OrderedOf(polygon);
        std::vector<std::pair<int64_t, int64_t>> asked;
        const auto record = [&](int64_t done, int64_t total) {
            asked.emplace_back(done, total);
            return true;
        };
        EXPECT_EQ(IsConvex(ordered, record), std::optional<bool>(true)) << n;
        ASSERT_GE(asked.size(), 2u) << n;
        for (size_t i = 0; i < asked.size(); ++i) {
            EXPECT_LE(asked[i].first, asked[i].second) << n;
            EXPECT_EQ(asked[i].second, DiagonalTarget(n)) << n;
            if (i > 0) {
                EXPECT_LE(asked[i - 1].first, asked[i].first) << n;
            }
        }

        int calls = 0;
        const auto stopAtTheSecond = [&](int64_t, int64_t) { return ++calls < 2; };
        EXPECT_EQ(IsConvex(ordered, stopAtTheSecond), std::nullopt) << n;
        EXPECT_EQ(calls, 2) << n;
    }
}

// A convex polygon large enough for both threads, beyond 2^24 where no certificate spares the sweep:
// nearly every diagonal is settled by the quick check of its neighbours, and each counts as decided
// all the same, so the bar moves steadily from start to end: no step between two reports over a
// quarter of the total, the last within 1 % of it.
TEST(IsConvex, ItsProgressCountsEveryDiagonalHoweverItIsSettled)
{
    const int n = 8192;
    std::vector<std::string> scaled;
    for (const std::string& line : ConvexLatticePolygon(n)) {
        const size_t semicolon = line.find(';');
        scaled.push_back(VertexLine(std::to_string(160 * std::stoll(line.substr(1, semicolon - 1))),
                                    std::to_string(160 * std::stoll(line.substr(semicolon + 1)))));
    }
    const PreparedPolygon prepared = PreparePolygon(scaled);
    ASSERT_FALSE(CrossingIsExact(ExtentsOf(prepared.polygon.x, prepared.polygon.y)));
    ASSERT_EQ(prepared.preparation, Preparation::Ready);
    const int64_t total = DiagonalTarget(n);
    std::vector<int64_t> reported;
    const auto record = [&](int64_t done, int64_t asked) {
        EXPECT_EQ(asked, total);
        reported.push_back(done);
        return true;
    };
    ASSERT_EQ(IsConvex(PolygonVertices(prepared.polygon.x, prepared.polygon.y), record), std::optional<bool>(true));
    ASSERT_GE(reported.size(), 4u);
    int64_t before = 0;
    for (const int64_t done : reported) {
        EXPECT_GE(done, before);
        EXPECT_LE(done - before, total / 4) << "from " << before << " of " << total;
        before = done;
    }
    EXPECT_GE(reported.back(), total - total / 100);
    EXPECT_LE(reported.back(), total);
}

// A vertex entered again further on lists a diagonal from its place to itself: settled before any
// crossing is searched, so at once even where the search would take long.
TEST(IsConvex, AVertexRepeatedAwayFromItsNeighboursIsSettledAtOnce)
{
    Points points = RegularPolygon(3000, 1000000);
    points.push_back(points[5]);
    int calls = 0;
    const auto count = [&](int64_t, int64_t) { return ++calls > 0; };
    EXPECT_EQ(IsConvex(NumbersOf(VertexList(points)).view(), count), std::optional<bool>(false));
    EXPECT_EQ(calls, 0);
}

// 50,000 vertices: n(n-3)/2 wraps to a negative target in 32 bits, which would list nothing and call
// the polygon convex. Its first diagonal (0, 2) runs through vertex 1, and every other vertex lies on
// one side of it, so nothing crosses that diagonal. The vertices are taken in the order built.
TEST(IsConvex, AWrappedTargetNoLongerHidesANonConvexPolygon)
{
    const auto build = [](int n) {
        const int64_t R = 4000000;
        Points points = {{-1000, -R - 1}, {0, -R - 1}, {1000, -R - 1}};
        for (int i = 0; i < n - 3; ++i) {
            const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * (i + 1) / (n - 2);
            points.emplace_back(std::llround(R * std::cos(angle)), std::llround(R * std::sin(angle)));
        }
        return VertexList(points);
    };
    EXPECT_FALSE(reference::IsConvex(build(12))) << "the same shape, small";
    EXPECT_EQ(IsConvex(NumbersOf(build(12)).view()), std::optional<bool>(false));
    EXPECT_EQ(IsConvex(NumbersOf(build(50000)).view()), std::optional<bool>(false));
}

}  // namespace
