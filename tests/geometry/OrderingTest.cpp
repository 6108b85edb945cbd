#include "geometry/polygon/FourGroupOrder.h"
#include "geometry/polygon/PolygonPipeline.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferencePolygon.h"
#include "support/ErrorOf.h"
#include "support/LinesOf.h"

#include <gtest/gtest.h>

namespace {

// The ordering step alone on the numbers of a working copy: its lines in FourGroupOrder's order.
std::vector<std::string> OrderingStep(const LineList& workingCopy)
{
    const Vertices numbers = NumbersOf(workingCopy);
    std::vector<std::string> lines;
    for (const uint32_t i : FourGroupOrder(numbers.x, numbers.y, AxesOf(ExtentsOf(numbers.x, numbers.y)).centre))
        lines.emplace_back(workingCopy.get(static_cast<int>(i)));
    return lines;
}

// The lines of a working copy (nothing negative, so nothing shifted) in the order the polygon
// commands measure them. Three lines or more go through PreparePolygon too, which must order them
// as the ordering step does.
std::string Ordered(const std::vector<std::string>& workingCopy)
{
    const LineList list(workingCopy);
    const std::vector<std::string> lines = OrderingStep(list);
    if (workingCopy.size() >= 3) {
        EXPECT_EQ(LinesOf(OrderedLines(PolygonFrom(list), list)), lines) << Joined(workingCopy);
    }
    return Joined(lines);
}

TEST(Ordering, FourGroupsAroundTheBoxCentre)
{
    const struct {
        const char* tag;
        std::vector<std::string> workingCopy;
        const char* ordered;
    } rows[] = {
        {"square", {"[0;10]", "[0;0]", "[10;10]", "[10;0]"}, "[10;0] [10;10] [0;10] [0;0]"},
        {"the same square entered otherwise", {"[10;10]", "[0;0]", "[10;0]", "[0;10]"}, "[10;0] [10;10] [0;10] [0;0]"},
        {"x equal to cx belongs left", {"[0;0]", "[4;0]", "[2;3]"}, "[4;0] [2;3] [0;0]"},
        {"a vertex at the centre is left-lower",
         {"[0;0]", "[10;10]", "[10;0]", "[0;10]", "[5;5]"},
         "[10;0] [10;10] [0;10] [0;0] [5;5]"},
        {"vertical edges: ascending y right, descending left",
         {"[10;0]", "[10;4]", "[10;2]", "[0;4]", "[0;0]", "[0;2]"},
         "[10;0] [10;2] [10;4] [0;4] [0;2] [0;0]"},
        {"all on one vertical line", {"[0;1]", "[0;5]", "[0;0]", "[0;9]"}, "[0;9] [0;5] [0;1] [0;0]"},
        {"all on one horizontal line", {"[1;0]", "[5;0]", "[0;0]", "[9;0]"}, "[5;0] [9;0] [0;0] [1;0]"},
        {"equal vertices stay in entry order",
         {"[0;0]", "[10;0]", "[10;10]", "[010;0]", "[0;10]"},
         "[10;0] [010;0] [10;10] [0;10] [0;0]"},
        {"the L-shape becomes another polygon",
         {"[0;0]", "[20;0]", "[20;10]", "[10;10]", "[10;20]", "[0;20]"},
         "[20;0] [20;10] [10;20] [0;20] [0;0] [10;10]"},
        {"a convex pentagon out of boundary order",
         {"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"},
         "[60;0] [90;40] [100;10] [40;100] [0;50]"},
        {"coordinates compared exactly with a rounded centre",
         {"[16777216;0]", "[16777217;0]", "[16777218;1]"},
         "[16777217;0] [16777218;1] [16777216;0]"},
        {"one vertex", {"[3;4]"}, "[3;4]"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Ordered(row.workingCopy), row.ordered) << row.tag;
}

TEST(Ordering, KeepsTheExtentsAndCentreForTheAxesDrawing)
{
    const struct {
        const char* tag;
        std::vector<std::string> workingCopy;
        CentreAxes axes;
    } rows[] = {
        {"square", {"[0;10]", "[0;0]", "[10;10]", "[10;0]"}, {0, 10, 0, 10, {5, 5}}},
        {"the minimum starts from the first line, the maximum from 0",
         {"[101;7]", "[200;7]", "[150;9]"},
         {101, 200, 7, 9, {150, 8}}},
        {"of the working copy, after the translation", {"[-10;5]", "[10;9]", "[0;7]"}, {0, 20, 5, 9, {10, 7}}},
    };
    for (const auto& row : rows) {
        const CentreAxes seen = PolygonFrom(ListBox(row.workingCopy)).axes;
        EXPECT_EQ(seen.minX, row.axes.minX) << row.tag;
        EXPECT_EQ(seen.maxX, row.axes.maxX) << row.tag;
        EXPECT_EQ(seen.minY, row.axes.minY) << row.tag;
        EXPECT_EQ(seen.maxY, row.axes.maxY) << row.tag;
        EXPECT_EQ(seen.centre.cx, row.axes.centre.cx) << row.tag;
        EXPECT_EQ(seen.centre.cy, row.axes.centre.cy) << row.tag;
    }
}

TEST(Ordering, FailsAsTheExtentsReadTheLines)
{
    const struct {
        const char* tag;
        std::vector<std::string> workingCopy;
        const char* error;
    } rows[] = {
        {"every x before any y", {"[1;2]", "[3;99999999999]", "[-;4]"}, "'-' is not a valid integer value"},
        {"an empty y", {"[1;2]", "[3;]", "[5;4]"}, "'' is not a valid integer value"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ErrorOf([&] { PreparePolygon(row.workingCopy); }), row.error) << row.tag;
}

// The prepared polygon against the plain steps: the working copy prepared line by line, then the
// bubble sorts; the same outcome, the same ordered lines, their numbers, the same axes.
std::string CompareWithThePlainSteps(const LineList& LIST)
{
    PreparedPolygon fast;
    const std::string outcome = Outcome([&] {
        fast = PreparePolygon(LIST);
        return std::string(fast.preparation == Preparation::Ready ? "ordered" : "not ready");
    });
    std::optional<reference::PreparedLists> plain;
    EXPECT_EQ(outcome, Outcome([&] {
                  plain.emplace(reference::PreparePolygon(LIST));
                  return std::string(plain->preparation == Preparation::Ready ? "ordered" : "not ready");
              }))
        << Joined(LIST);
    if (outcome != "ordered" || !plain)
        return outcome;
    const Polygon& polygon = fast.polygon;
    EXPECT_EQ(LinesOf(OrderedLines(polygon, LIST)), LinesOf(plain->ordered)) << Joined(LIST);
    const Vertices ordered = NumbersOf(plain->ordered);
    EXPECT_EQ(polygon.x, ordered.x) << Joined(LIST);
    EXPECT_EQ(polygon.y, ordered.y) << Joined(LIST);
    const TextList& workingCopy = plain->workingCopy;
    const Centre c = reference::BoxCentre(workingCopy);
    const auto axes = [](int32_t minX, int32_t maxX, int32_t minY, int32_t maxY, const Centre& centre) {
        return std::to_string(minX) + " " + std::to_string(maxX) + " " + std::to_string(minY) + " " +
               std::to_string(maxY) + " " + Bits(centre.cx) + " " + Bits(centre.cy);
    };
    const CentreAxes& a = polygon.axes;
    EXPECT_EQ(axes(a.minX, a.maxX, a.minY, a.maxY, a.centre),
              axes(reference::Min(workingCopy, 'x'), reference::Max(workingCopy, 'x'), reference::Min(workingCopy, 'y'),
                   reference::Max(workingCopy, 'y'), c))
        << Joined(LIST);
    return outcome;
}

// The ordering step alone, on lists taken as working copies as they stand (the int32 limits and all),
// against the bubble sorts.
void CompareTheOrderingStep(const LineList& workingCopy)
{
    if (workingCopy.empty() || !EveryNumberRead(ReadVertexTable(workingCopy)))
        return;
    EXPECT_EQ(OrderingStep(workingCopy), LinesOf(reference::Ordering().order(workingCopy))) << Joined(workingCopy);
}

// Small grids give many equal coordinates, equal vertices and collinear runs; lines of the same place
// written with and without leading zeros make the order of equal vertices visible. Coordinates near
// 2^24 and near the int32 limits test the comparisons with the centre, which a single cannot hold
// exactly there; faulty lines test which error comes first.
TEST(Ordering, MatchesThePlainBubbleSortsOnRandomLists)
{
    RandomVertexText random(20240611);
    int ordered = 0, failed = 0;
    for (int round = 0; round < 5000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 40 : 9);
        const LineList LIST = ListBox(random.vertexLines(n, random.scale(), round % 4 == 0 ? 10 : 0));
        const std::string outcome = CompareWithThePlainSteps(LIST);
        CompareTheOrderingStep(LIST);
        if (testing::Test::HasFailure())
            FAIL() << "round " << round << ": " << Joined(LIST);
        ordered += outcome == "ordered";
        failed += outcome.starts_with("error");
    }
    EXPECT_GT(ordered, 2000) << "the random lists should be ordered often";
    EXPECT_GT(failed, 200) << "and fail often";
}

// Hundreds of lines: larger groups, longer runs of equal keys.
TEST(Ordering, MatchesThePlainBubbleSortsOnLargerRandomLists)
{
    RandomVertexText random(7001);
    int ordered = 0;
    for (int round = 0; round < 12; ++round) {
        const auto scale = round % 2 ? RandomVertexText::Scale::Grid : random.scale();
        const LineList LIST = ListBox(random.vertexLines(random.uniform(200, 400), scale, 0));
        ordered += CompareWithThePlainSteps(LIST) == "ordered";
        CompareTheOrderingStep(LIST);
        ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
    }
    EXPECT_GE(ordered, 6) << "every grid list is ready to order";
}

}  // namespace
