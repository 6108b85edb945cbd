#include "geometry/Ordering.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceOrdering.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <random>

namespace {

LineList Ordered(const std::vector<std::string>& workingCopy)
{
    LineList ordered(LineList::Kind::ListBox);
    OrderVertices(Hidden(workingCopy), ordered);
    return ordered;
}

TEST(OrderVertices, FourGroupsAroundTheBoxCentre)
{
    const struct {
        const char* tag;
        std::vector<std::string> workingCopy;
        const char* ordered;
    } rows[] = {
        {"square", {"[0;10]", "[0;0]", "[10;10]", "[10;0]"}, "[10;0] [10;10] [0;10] [0;0]"},
        {"the same square entered otherwise", {"[10;10]", "[0;0]", "[10;0]", "[0;10]"}, "[10;0] [10;10] [0;10] [0;0]"},
        {"x equal to cx belongs left", {"[0;0]", "[4;0]", "[2;3]"}, "[4;0] [2;3] [0;0]"},
        {"a vertex at the centre is left-lower", {"[0;0]", "[10;10]", "[10;0]", "[0;10]", "[5;5]"},
         "[10;0] [10;10] [0;10] [0;0] [5;5]"},
        {"vertical edges: ascending y right, descending left", {"[10;0]", "[10;4]", "[10;2]", "[0;4]", "[0;0]", "[0;2]"},
         "[10;0] [10;2] [10;4] [0;4] [0;2] [0;0]"},
        {"all on one vertical line", {"[0;1]", "[0;5]", "[0;0]", "[0;9]"}, "[0;9] [0;5] [0;1] [0;0]"},
        {"all on one horizontal line", {"[1;0]", "[5;0]", "[0;0]", "[9;0]"}, "[5;0] [9;0] [0;0] [1;0]"},
        {"equal vertices stay in entry order", {"[0;0]", "[10;0]", "[10;10]", "[010;0]", "[0;10]"},
         "[10;0] [010;0] [10;10] [0;10] [0;0]"},
        {"the L-shape becomes another polygon", {"[0;0]", "[20;0]", "[20;10]", "[10;10]", "[10;20]", "[0;20]"},
         "[20;0] [20;10] [10;20] [0;20] [0;0] [10;10]"},
        {"a convex pentagon out of boundary order", {"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"},
         "[60;0] [90;40] [100;10] [40;100] [0;50]"},
        {"coordinates compared exactly with a rounded centre", {"[16777216;0]", "[16777217;0]", "[16777218;1]"},
         "[16777217;0] [16777218;1] [16777216;0]"},
        {"one vertex", {"[3;4]"}, "[3;4]"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Joined(Ordered(row.workingCopy)), row.ordered) << row.tag;
}

TEST(OrderVertices, HandsTheExtentsAndCentreToTheAxesDrawing)
{
    const struct {
        const char* tag;
        std::vector<std::string> workingCopy;
        CentreAxes axes;
    } rows[] = {
        {"square", {"[0;10]", "[0;0]", "[10;10]", "[10;0]"}, {0, 10, 0, 10, {5, 5}}},
        {"the minimum starts from the first line, the maximum from 0", {"[101;7]", "[200;7]", "[150;9]"},
         {101, 200, 7, 9, {150, 8}}},
    };
    for (const auto& row : rows) {
        LineList ordered(LineList::Kind::ListBox);
        int calls = 0;
        CentreAxes seen{};
        OrderVertices(Hidden(row.workingCopy), ordered, [&](const CentreAxes& axes) {
            ++calls;
            seen = axes;
        });
        EXPECT_EQ(calls, 1) << row.tag;
        EXPECT_EQ(seen.minX, row.axes.minX) << row.tag;
        EXPECT_EQ(seen.maxX, row.axes.maxX) << row.tag;
        EXPECT_EQ(seen.minY, row.axes.minY) << row.tag;
        EXPECT_EQ(seen.maxY, row.axes.maxY) << row.tag;
        EXPECT_EQ(seen.centre.cx, row.axes.centre.cx) << row.tag;
        EXPECT_EQ(seen.centre.cy, row.axes.centre.cy) << row.tag;
    }
}

TEST(OrderVertices, FailsAsTheExtentsReadTheLines)
{
    const struct {
        const char* tag;
        std::vector<std::string> workingCopy;
        const char* error;
    } rows[] = {
        {"no line", {}, "List index out of bounds (0)"},
        {"every x before any y", {"[1;2]", "[3;99999999999]", "[-;4]"}, "'-' is not a valid integer value"},
        {"an empty y", {"[1;2]", "[3;]", "[5;4]"}, "'' is not a valid integer value"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ErrorOf([&] { Ordered(row.workingCopy); }), row.error) << row.tag;
}

// Small grids give many equal coordinates, equal vertices and collinear runs; lines of the same place
// written with and without leading zeros make the order of equal vertices visible. Coordinates near
// 2^24 and near the int32 limits test the comparisons with the centre, which a single cannot hold
// exactly there; faulty lines test which error comes first.
TEST(OrderVertices, MatchesThePlainBubbleSortsOnRandomLists)
{
    RandomVertexText random(20240611);
    int failed = 0;
    for (int round = 0; round < 5000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 40 : 9);
        const LineList workingCopy = Hidden(random.vertexLines(n, random.scale(), round % 4 == 0 ? 10 : 0));
        LineList fast(LineList::Kind::ListBox, {"[stale;line]"});
        LineList plain(LineList::Kind::ListBox, {"[stale;line]"});
        std::string axes = "not drawn";
        const std::string outcome = Outcome([&] {
            OrderVertices(workingCopy, fast, [&](const CentreAxes& a) {
                axes = std::to_string(a.minX) + " " + std::to_string(a.maxX) + " " + std::to_string(a.minY) + " " +
                       std::to_string(a.maxY) + " " + Bits(a.centre.cx) + " " + Bits(a.centre.cy);
            });
            return std::string("ordered");
        });
        ASSERT_EQ(outcome, Outcome([&] {
                      reference::Ordering().order(workingCopy, plain);
                      return std::string("ordered");
                  }))
            << Joined(workingCopy);
        ASSERT_EQ(fast.lines(), plain.lines()) << Joined(workingCopy);
        if (outcome == "ordered") {
            const Centre c = reference::BoxCentre(workingCopy);
            ASSERT_EQ(axes, std::to_string(reference::Min(workingCopy, 'x')) + " " + std::to_string(reference::Max(workingCopy, 'x')) +
                                " " + std::to_string(reference::Min(workingCopy, 'y')) + " " +
                                std::to_string(reference::Max(workingCopy, 'y')) + " " + Bits(c.cx) + " " + Bits(c.cy));
        }
        failed += outcome != "ordered";
    }
    EXPECT_GT(failed, 200) << "the random lists should fail often";
}

// Hundreds of lines: larger groups, longer runs of equal keys.
TEST(OrderVertices, MatchesThePlainBubbleSortsOnLargerRandomLists)
{
    RandomVertexText random(7001);
    for (int round = 0; round < 12; ++round) {
        const auto scale = round % 2 ? RandomVertexText::Scale::Grid : random.scale();
        const LineList workingCopy = Hidden(random.vertexLines(random.uniform(200, 400), scale, 0));
        LineList ordered(LineList::Kind::ListBox);
        OrderVertices(workingCopy, ordered);
        ASSERT_EQ(ordered.lines(), reference::Ordering().order(workingCopy).lines()) << Joined(workingCopy);
    }
}

}  // namespace
