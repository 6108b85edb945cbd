#include "geometry/Diagonals.h"

#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceConvexity.h"

#include <gtest/gtest.h>

namespace {

TEST(DiagonalTarget, CountsInSixtyFourBits)
{
    const struct {
        const char* tag;
        int n;
        int64_t target;
    } rows[] = {
        {"none", 0, 0},
        {"one vertex", 1, -1},
        {"two vertices", 2, -1},
        {"triangle", 3, 0},
        {"quadrilateral", 4, 2},
        {"pentagon", 5, 5},
        {"hexagon", 6, 9},
        {"the last n whose product fits 32 bits", 46342, 1073720969},
        {"the first n whose product would wrap in 32 bits", 46343, 1073767310},
        {"a product beyond 2^32", 65538, 2147516415},
        {"a million vertices", 1000000, 499998500000},
        {"the largest int", 2147483647, 2305843003844984834},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DiagonalTarget(row.n), row.target) << row.tag;
}

TEST(AreNonAdjacent, NeighboursInTheOrderOnly)
{
    const struct {
        const char* tag;
        int a, b;
        bool nonAdjacent;
    } rows[] = {
        {"itself", 2, 2, false},      {"next", 2, 3, false},         {"previous", 3, 2, false},
        {"two apart", 0, 2, true},    {"first to last", 0, 4, false}, {"last to first", 4, 0, true},
        {"last to second", 4, 1, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AreNonAdjacent(row.a, row.b, 5), row.nonAdjacent) << row.tag;
}

TEST(ListDiagonals, ListsEachDistinctCandidateOnceInPassOrder)
{
    const struct {
        const char* tag;
        Points LIST;
        const char* diagonals;
    } rows[] = {
        {"triangle: none", {{0, 0}, {10, 0}, {0, 10}}, ""},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "[10;0],[0;10] [10;10],[0;0]"},
        {"notched pentagon", {{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}},
         "[10;0],[5;8] [10;0],[0;10] [10;10],[0;10] [10;10],[0;0] [5;8],[0;0]"},
        {"pentagon out of boundary order", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}},
         "[60;0],[100;10] [60;0],[40;100] [90;40],[40;100] [90;40],[0;50] [100;10],[0;50]"},
        {"hexagon: (0,2) (0,3) (0,4) (1,3) (1,4) (1,5) (2,4) (2,5) (3,5)",
         {{2, 0}, {8, 0}, {10, 5}, {8, 10}, {2, 10}, {0, 5}},
         "[8;0],[8;10] [8;0],[2;10] [8;0],[0;5] [10;5],[2;10] [10;5],[0;5] [10;5],[2;0] [8;10],[0;5] [8;10],[2;0] "
         "[2;10],[2;0]"},
        {"a square's corner entered three times", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}},
         "[10;0],[0;10] [10;0],[0;0] [10;10],[0;0] [0;10],[0;0] [0;0],[0;0]"},
        {"four equal vertices", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, "[3;3],[3;3]"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Joined(DiagonalLines(OrderedOf(PolygonFrom(row.LIST)))), row.diagonals) << row.tag;
}

TEST(ListDiagonals, PlacesAreNumbersAndFewerThanFourVerticesHaveNone)
{
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* diagonals;
    } rows[] = {
        {"leading zeros and minus zero", {"[007;5]", "[10;0]", "[10;10]", "[0;10]", "[-0;0]"},
         "[7;5],[10;10] [7;5],[0;10] [10;0],[0;10] [10;0],[0;0] [10;10],[0;0]"},
        {"one place written two ways is one place: (2,4) is (0,2) backwards",
         {"[0;0]", "[5;0]", "[5;5]", "[0;5]", "[00;0]", "[7;3]"},
         "[0;0],[5;5] [0;0],[0;5] [0;0],[0;0] [5;0],[0;5] [5;0],[0;0] [5;0],[7;3] [5;5],[7;3] [0;5],[7;3] [7;3],[0;0]"},
        {"two vertices", {"[0;0]", "[5;5]"}, ""},
        {"one vertex", {"[0;0]"}, ""},
        {"none", {}, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Joined(DiagonalLines(NumbersOf(row.ordered).view())), row.diagonals) << row.tag;
        EXPECT_EQ(Joined(reference::Diagonals(ListBox(row.ordered))), row.diagonals) << row.tag;
    }
}

TEST(ListDiagonals, TellsOfEachPassBeforeItRunsAndStopsAtTheTarget)
{
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        std::vector<int> passes;
    } rows[] = {
        {"a pentagon meets its target of 5 in pass 2", {"[0;0]", "[10;0]", "[12;6]", "[5;10]", "[-2;6]"}, {0, 1, 2}},
        {"four equal vertices never meet the target of 2", {"[3;3]", "[3;3]", "[3;3]", "[3;3]"}, {0, 1, 2, 3}},
        {"a triangle has met its target of 0 before pass 0", {"[0;0]", "[1;0]", "[0;1]"}, {}},
    };
    for (const auto& row : rows) {
        const Vertices numbers = NumbersOf(row.ordered);
        std::vector<Diagonal> listed;
        std::vector<int> passes;
        ListDiagonals(numbers.view(), listed, [&](int pass) { passes.push_back(pass); });
        EXPECT_EQ(passes, row.passes) << row.tag;
    }
}

// Coordinates from a tiny grid, some written with leading zeros, give repeated vertices, repeated
// segments in both directions and collinear diagonals.
TEST(ListDiagonals, MatchesThePlainPassLoopOnRandomLists)
{
    RandomVertexText random(7);
    for (int round = 0; round < 4000; ++round) {
        const int n = random.uniform(0, 9);
        const auto scale = random.chance(70) ? RandomVertexText::Scale::SmallGrid : random.scale();
        const LineList ordered = ListBox(random.vertexLines(n, scale, 0));
        ASSERT_EQ(DiagonalLines(NumbersOf(ordered).view()), reference::Diagonals(ordered).lines()) << Joined(ordered);
    }
}

}  // namespace
