/*
 * Checks how many diagonals a polygon of n vertices should have and which ones are listed, in what
 * order. Each listing is compared with a plain pass loop from the reference code, first on tables
 * written by hand and then on random lists. The cases centre on repeated places, because there two
 * pairs of vertices can join the same places and the listing falls short of its target.
 */
#include "geometry/convexity/DiagonalListing.h"

#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceConvexity.h"

#include <gtest/gtest.h>

namespace {

TEST(DiagonalTarget, CountsInSixtyFourBits)
{
    // The target is n(n-3)/2, so one and two vertices both give -2/2 = -1. For n = 46342 the
    // product is 2147441938, just inside a signed 32-bit int; for 46343 it is 2147534620, which no
    // longer fits, so the product has to be formed in 64 bits.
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

// The reference listing's rule of which pairs a pass skips.
TEST(AreNonAdjacent, NeighboursInTheOrderOnly)
{
    // The rule is not symmetric: from the first vertex the last is a neighbour, but from the last
    // vertex the first is not. This is what lets the last pass reach the closing segment (4, 0)
    // when the target is still unmet.
    const struct {
        const char* tag;
        int a, b;
        bool nonAdjacent;
    } rows[] = {
        {"itself", 2, 2, false},        {"next", 2, 3, false},          {"previous", 3, 2, false},
        {"two apart", 0, 2, true},      {"first to last", 0, 4, false}, {"last to first", 4, 0, true},
        {"last to second", 4, 1, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(reference::AreNonAdjacent(row.a, row.b, 5), row.nonAdjacent) << row.tag;
}

// The listing decided pair by pair equals the plain pass loop's; where the plain loop lists a segment
// from a place to itself, the listing says so instead.
void ExpectListing(const PolygonVertices& ordered, const LineList& lines, const std::string& expected, const char* tag)
{
    const std::vector<std::string> plain = LinesOf(reference::Diagonals(lines));
    // The plain loop is held against the row's text first, so a mistake in the table or in the
    // reference shows even where the listing gives no lines to compare.
    EXPECT_EQ(Joined(plain), expected) << tag;
    const std::optional<std::vector<std::string>> listed = DiagonalLines(ordered);
    if (JoinsAPlaceToItself(plain))
        EXPECT_EQ(listed, std::nullopt) << tag;
    else
        EXPECT_EQ(listed, std::optional(plain)) << tag;
}

TEST(DiagonalListing, ListsEachDistinctCandidateOnceInPassOrder)
{
    // The expected text follows the ordered vertices, not the entered ones: the square is entered
    // from [0;0], but its order starts at [10;0], so pass 0 gives [10;0],[0;10] and pass 1 gives
    // [10;10],[0;0].
    const struct {
        const char* tag;
        Points LIST;
        const char* diagonals;
    } rows[] = {
        {"triangle: none", {{0, 0}, {10, 0}, {0, 10}}, ""},
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "[10;0],[0;10] [10;10],[0;0]"},
        {"notched pentagon",
         {{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}},
         "[10;0],[5;8] [10;0],[0;10] [10;10],[0;10] [10;10],[0;0] [5;8],[0;0]"},
        {"pentagon out of boundary order",
         {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}},
         "[60;0],[100;10] [60;0],[40;100] [90;40],[40;100] [90;40],[0;50] [100;10],[0;50]"},
        {"hexagon: (0,2) (0,3) (0,4) (1,3) (1,4) (1,5) (2,4) (2,5) (3,5)",
         {{2, 0}, {8, 0}, {10, 5}, {8, 10}, {2, 10}, {0, 5}},
         "[8;0],[8;10] [8;0],[2;10] [8;0],[0;5] [10;5],[2;10] [10;5],[0;5] [10;5],[2;0] [8;10],[0;5] [8;10],[2;0] "
         "[2;10],[2;0]"},
        {"a square's corner entered three times",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}},
         "[10;0],[0;10] [10;0],[0;0] [10;10],[0;0] [0;10],[0;0] [0;0],[0;0]"},
        {"four equal vertices", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, "[3;3],[3;3]"},
    };
    for (const auto& row : rows) {
        const Polygon polygon = PolygonFrom(row.LIST);
        ExpectListing(OrderedOf(polygon), OrderedLines(polygon, VertexList(row.LIST)), row.diagonals, row.tag);
    }
}

TEST(DiagonalListing, PlacesAreNumbersAndFewerThanFourVerticesHaveNone)
{
    // In the second row n = 6 and the target is 9. Pair (2,4) repeats (0,2) backwards and is
    // dropped, which leaves eight segments, so the last pass adds [7;3],[0;0] as the ninth.
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* diagonals;
    } rows[] = {
        {"leading zeros and minus zero",
         {"[007;5]", "[10;0]", "[10;10]", "[0;10]", "[-0;0]"},
         "[7;5],[10;10] [7;5],[0;10] [10;0],[0;10] [10;0],[0;0] [10;10],[0;0]"},
        {"one place written two ways is one place: (2,4) is (0,2) backwards",
         {"[0;0]", "[5;0]", "[5;5]", "[0;5]", "[00;0]", "[7;3]"},
         "[0;0],[5;5] [0;0],[0;5] [0;0],[0;0] [5;0],[0;5] [5;0],[0;0] [5;0],[7;3] [5;5],[7;3] [0;5],[7;3] [7;3],[0;0]"},
        {"two vertices", {"[0;0]", "[5;5]"}, ""},
        {"one vertex", {"[0;0]"}, ""},
        {"none", {}, ""},
    };
    // The object NumbersOf returns lives until the end of this statement, so a view taken from it
    // may be used during the call but must not be kept in a variable.
    for (const auto& row : rows)
        ExpectListing(NumbersOf(row.ordered).view(), ListBox(row.ordered), row.diagonals, row.tag);
}

// Twins, two neighbours at one place, leave two pairs joining the same places; the listing then
// falls short of its target and the last pass lists the closing segment (n-1, 0) unless a pair of
// an earlier pass joins its places already.
TEST(DiagonalListing, TwinsLetTheLastPassListTheClosingSegment)
{
    // With the twins inside, the target is 5. Pairs (0,2), (0,3), (1,3) and (1,4) are listed,
    // while (2,4) joins the same places as (1,4) and is dropped. One is still wanted, so (4,0)
    // follows as [0;10],[0;0].
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* diagonals;
    } rows[] = {
        {"a pentagon meets its target in pass 2",
         {"[0;0]", "[10;0]", "[12;6]", "[5;10]", "[-2;6]"},
         "[0;0],[12;6] [0;0],[5;10] [10;0],[5;10] [10;0],[-2;6] [12;6],[-2;6]"},
        {"twins inside: the closing segment is listed last",
         {"[0;0]", "[10;0]", "[10;0]", "[10;10]", "[0;10]"},
         "[0;0],[10;0] [0;0],[10;10] [10;0],[10;10] [10;0],[0;10] [0;10],[0;0]"},
        {"twins at the start: pass 0 joins those places already",
         {"[0;0]", "[0;0]", "[10;0]", "[10;10]", "[0;10]"},
         "[0;0],[10;0] [0;0],[10;10] [0;0],[0;10] [10;0],[0;10]"},
        {"four vertices, two pairs of twins: one diagonal", {"[0;0]", "[0;0]", "[5;5]", "[5;5]"}, "[0;0],[5;5]"},
        {"four vertices, one pair of twins: the target is met",
         {"[0;0]", "[0;0]", "[5;5]", "[9;0]"},
         "[0;0],[5;5] [0;0],[9;0]"},
    };
    for (const auto& row : rows)
        ExpectListing(NumbersOf(row.ordered).view(), ListBox(row.ordered), row.diagonals, row.tag);
}

// Coordinates from a tiny grid, some written with leading zeros, give repeated vertices, repeated
// segments in both directions and collinear diagonals. Some lists are made of neighbouring twins
// only, the case the listing decides from the twins.
TEST(DiagonalListing, MatchesThePlainPassLoopOnRandomLists)
{
    RandomVertexText random(7);
    int decided = 0, withTwins = 0;
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, 9);
        const auto scale = random.chance(70) ? RandomVertexText::Scale::SmallGrid : random.scale();
        std::vector<std::string> lines = random.vertexLines(n, scale, 0);
        if (round % 2 == 0 && n >= 2) {
            // Distinct places, then some vertices doubled in place.
            lines.clear();
            for (int i = 0; i < n; ++i) {
                // The first coordinate is i itself, so no two of these places coincide, and
                // repeats come only from the doubling below.
                lines.push_back("[" + std::to_string(i) + ";" + std::to_string(i * i % 7) + "]");
                if (random.chance(25))
                    lines.push_back(lines.back());
            }
            // Repeating the first vertex at the end makes twins across the closing edge, where the
            // order wraps round.
            if (random.chance(20))
                lines.push_back(lines.front());
        }
        const LineList ordered = ListBox(lines);
        const std::vector<std::string> plain = LinesOf(reference::Diagonals(ordered));
        const std::optional<std::vector<std::string>> listed = DiagonalLines(NumbersOf(ordered).view());
        if (JoinsAPlaceToItself(plain)) {
            ASSERT_EQ(listed, std::nullopt) << Joined(ordered);
        } else {
            ASSERT_EQ(listed, std::optional(plain)) << Joined(ordered);
            ++decided;
            // Twins are counted only in rounds where the listing gave an answer, since those are
            // the rounds that exercise its handling of them.
            withTwins += DiagonalListing(NumbersOf(ordered).view()).hasTwins();
        }
    }
    // These floors keep the test from passing on lists that nearly all end in nullopt or hold no
    // twins.
    EXPECT_GT(decided, 2000);
    EXPECT_GT(withTwins, 500);
}

}  // namespace
