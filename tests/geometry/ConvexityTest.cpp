#include "geometry/Convexity.h"

#include "PolygonLists.h"
#include "ReferenceGeometry.h"
#include "geometry/DiagonalCrossing.h"
#include "platform/Conversions.h"
#include "vertices/VertexText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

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
        {"square of side 2147483647", {{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}}, true},
    };
    for (const auto& row : rows) {
        LineList UHLOBUFFER;
        EXPECT_EQ(IsConvex(OrderedFrom(row.LIST), UHLOBUFFER), row.convex) << row.tag;
    }
}

TEST(IsConvex, FewerThanFourVerticesHaveNoDiagonals)
{
    for (const auto& ordered : {std::vector<std::string>{}, {"[1;1]"}, {"[1;1]", "[2;2]"}, {"[0;0]", "[3;0]", "[0;3]"}}) {
        LineList UHLOBUFFER(LineList::Kind::HiddenText, {"[9;9],[9;9]"});
        EXPECT_TRUE(IsConvex(ListBox(ordered), UHLOBUFFER)) << ordered.size() << " vertices";
        EXPECT_EQ(UHLOBUFFER.count(), 0) << ordered.size() << " vertices";
    }
}

TEST(IsConvex, LeavesEveryDiagonalListedWhenItAnswersEarly)
{
    LineList UHLOBUFFER;
    EXPECT_FALSE(IsConvex(OrderedFrom(Points{{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}}), UHLOBUFFER));
    EXPECT_EQ(Joined(UHLOBUFFER), "[10;0],[5;8] [10;0],[0;10] [10;10],[0;10] [10;10],[0;0] [5;8],[0;0]");
}

TEST(IsConvex, ARegularPolygonOfManyVertices)
{
    Points points;
    for (int i = 0; i < 200; ++i) {
        const double angle = 2 * std::numbers::pi * i / 200;
        points.emplace_back(std::llround(100000 * std::cos(angle)), std::llround(100000 * std::sin(angle)));
    }
    LineList UHLOBUFFER;
    EXPECT_TRUE(IsConvex(OrderedFrom(points), UHLOBUFFER));
    EXPECT_EQ(UHLOBUFFER.count(), 200 * 197 / 2);
}

// The test as written: count every crossing of every diagonal of the plain listing.
bool ReferenceIsConvex(const LineList& ordered)
{
    const LineList UHLOBUFFER = reference::Diagonals(ordered);
    for (int p = 0; p < UHLOBUFFER.count(); ++p) {
        int count = 0;
        for (int q = 0; q < UHLOBUFFER.count(); ++q)
            count += q != p && DiagonalsCross(UHLOBUFFER, p, q);
        if (count == 0)
            return false;
    }
    return true;
}

TEST(IsConvex, MatchesCountingEveryCrossingOnRandomPolygons)
{
    std::mt19937 random(99);
    int convex = 0;
    for (int round = 0; round < 2000; ++round) {
        const int n = std::uniform_int_distribution<int>(3, 9)(random);
        std::vector<std::pair<long long, long long>> points;
        if (round % 2 == 0) {
            // Points near a circle, so a good share come out convex.
            const double turn = std::uniform_real_distribution<double>(0, 1)(random);
            for (int i = 0; i < n; ++i) {
                const double angle = 2 * std::numbers::pi * (i + turn) / n;
                points.emplace_back(std::llround(50 * std::cos(angle)), std::llround(50 * std::sin(angle)));
            }
        } else {
            std::uniform_int_distribution<int> coordinate(-3, 3);
            for (int i = 0; i < n; ++i)
                points.emplace_back(coordinate(random), coordinate(random));
        }
        const LineList ordered = OrderedFrom(points);
        LineList UHLOBUFFER;
        const bool answer = IsConvex(ordered, UHLOBUFFER);
        ASSERT_EQ(answer, ReferenceIsConvex(ordered)) << Joined(ordered);
        convex += answer;
    }
    EXPECT_GT(convex, 200) << "the random polygons should exercise both answers";
}

}  // namespace
