#include "geometry/Diagonals.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceConvexity.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <random>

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

TEST(IsNewSegment, ComparesTheTextInBothDirections)
{
    const LineList list = Hidden({"[10;0],[0;10]", "[010;5],[0;0]"});
    const struct {
        const char* tag;
        Segment segment;
        bool isNew;
    } rows[] = {
        {"the same direction", {10, 0, 0, 10}, false},
        {"the other direction", {0, 10, 10, 0}, false},
        {"another segment", {10, 0, 0, 0}, true},
        {"a line that is not canonical does not match", {10, 5, 0, 0}, true},
    };
    for (const auto& row : rows) {
        const Segment& s = row.segment;
        EXPECT_EQ(IsNewSegment(s.x0, s.y0, s.x1, s.y1, list), row.isNew) << row.tag;
    }
    EXPECT_TRUE(IsNewSegment(1, 2, 3, 4, Hidden({})));
}

TEST(BuildDiagonals, ListsEachDistinctCandidateOnceInPassOrder)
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
    for (const auto& row : rows) {
        LineList UHLOBUFFER(LineList::Kind::HiddenText, {"[9;9],[9;9]"});
        BuildDiagonals(OrderedFrom(row.LIST), UHLOBUFFER);
        EXPECT_EQ(Joined(UHLOBUFFER), row.diagonals) << row.tag;
    }
}

TEST(BuildDiagonals, WritesNumbersCanonicallyAndNeedsFourVertices)
{
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* diagonals;
    } rows[] = {
        {"leading zeros and minus zero", {"[007;5]", "[10;0]", "[10;10]", "[0;10]", "[-0;0]"},
         "[7;5],[10;10] [7;5],[0;10] [10;0],[0;10] [10;0],[0;0] [10;10],[0;0]"},
        {"two vertices", {"[0;0]", "[5;5]"}, ""},
        {"one vertex", {"[0;0]"}, ""},
        {"none", {}, ""},
    };
    for (const auto& row : rows) {
        LineList UHLOBUFFER;
        BuildDiagonals(ListBox(row.ordered), UHLOBUFFER);
        EXPECT_EQ(Joined(UHLOBUFFER), row.diagonals) << row.tag;
    }
}

TEST(BuildDiagonals, AFaultyLineStopsTheListingWhereThePassesReachIt)
{
    // Pass 0 reads lines 0, 2 and 3; line 1 waits for pass 1.
    const LineList ordered = ListBox({"[0;0]", "[;1]", "[2;2]", "[3;x]", "[4;4]"});
    LineList UHLOBUFFER;
    EXPECT_EQ(ErrorOf([&] { BuildDiagonals(ordered, UHLOBUFFER); }), "'x' is not a valid integer value");
    EXPECT_EQ(Joined(UHLOBUFFER), "[0;0],[2;2]");
}

// Coordinates from a tiny grid, some written with leading zeros, give repeated vertices, repeated
// segments in both directions and collinear diagonals; faulty lines stop the listing where the passes
// first read them, leaving what was listed before.
TEST(BuildDiagonals, MatchesThePlainPassLoopOnRandomLists)
{
    RandomVertexText random(7);
    for (int round = 0; round < 4000; ++round) {
        const int n = random.uniform(0, 9);
        const auto scale = random.chance(70) ? RandomVertexText::Scale::SmallGrid : random.scale();
        const LineList ordered = ListBox(random.vertexLines(n, scale, round % 3 == 0 ? 8 : 0));
        LineList fast(LineList::Kind::HiddenText, {"[9;9],[9;9]"});
        LineList plain(LineList::Kind::HiddenText, {"[9;9],[9;9]"});
        const auto listing = [&](auto&& rule, LineList& UHLOBUFFER) {
            return Outcome([&] {
                rule(ordered, UHLOBUFFER);
                return std::string("listed");
            });
        };
        ASSERT_EQ(listing(BuildDiagonals, fast),
                  listing([](const LineList& list, LineList& into) { reference::Diagonals(list, into); }, plain))
            << Joined(ordered);
        ASSERT_EQ(fast.lines(), plain.lines()) << Joined(ordered);
    }
}

}  // namespace
