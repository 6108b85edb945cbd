/*
 * Holds Perimeter to fixed values and to reference::Perimeter, which takes the vertex lines. Some
 * lists are ordered first through PolygonFrom and OrderedOf, others go in as they stand through
 * NumbersOf. Fixed rows compare the printed result; random rounds compare Bits, so a difference in
 * the last place fails too. The last test runs LIST through CommandOutcome, where an error is also
 * an outcome to match.
 */
#include "geometry/Perimeter.h"

#include "CommandOutcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceMeasures.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>

namespace {

// Taken as entered, the second square would run along both diagonals and measure about 48.28;
// ordering it first gives 40. The results are singles: 4 x 2147483647 = 8589934588 prints as
// 8589934592, the nearest single.
TEST(Perimeter, OfTheOrderedPolygonAsASingle)
{
    const struct {
        const char* tag;
        Points LIST;
        const char* text;
    } rows[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "40"},
        {"the square entered in another order", {{0, 10}, {10, 0}, {0, 0}, {10, 10}}, "40"},
        {"the square translated out of the negatives", {{-10, -10}, {0, -10}, {0, 0}, {-10, 0}}, "40"},
        {"3-4-5 triangle", {{0, 0}, {3, 0}, {0, 4}}, "12"},
        {"unit triangle: the single-precision sum", {{0, 0}, {1, 0}, {0, 1}}, "3.41421365737915"},
        {"square of side 2147483647", {{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}}, "8589934592"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FloatToStr(Perimeter(OrderedOf(PolygonFrom(row.LIST)))), row.text) << row.tag;
}

// These lists bypass PreparePolygon, which stops on fewer than three vertices and on so wide a
// span. In the last row the closing edge differs by 4294967295 on each axis, more than an int32
// holds.
TEST(Perimeter, OfShortAndWideOrderedLists)
{
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* text;
    } rows[] = {
        {"one vertex: the closing edge has length 0", {"[5;7]"}, "0"},
        {"each root joins the sum in extended precision", {"[4080;849]", "[2569;1854]", "[6091;7685]"}, "15752.486328125"},
        {"two vertices: the closing edge counts again", {"[0;0]", "[3;4]"}, "10"},
        {"differences and squares beyond 32 bits",
         {"[2147483647;2147483647]", "[0;0]", "[-2147483648;-2147483648]"}, "12148001792"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FloatToStr(Perimeter(NumbersOf(row.ordered).view())), row.text) << row.tag;
}

}  // namespace

namespace {

// Ordered vertices straight from the generator, any coordinates, against reading each edge's
// numbers from its lines.
TEST(Perimeter, MatchesReadingEachEdgeOnRandomLists)
{
    RandomVertexText random(43);
    for (int round = 0; round < 6000; ++round) {
        // Starts at 1, so no empty list reaches Perimeter here; every tenth round may have up to
        // 60 vertices.
        const int n = random.uniform(1, round % 10 == 0 ? 60 : 8);
        const LineList ordered = ListBox(random.vertexLines(n, random.scale(), 0));
        ASSERT_EQ(Bits(Perimeter(NumbersOf(ordered).view())), Bits(reference::Perimeter(ordered))) << Joined(ordered);
    }
}

// The perimeter command from LIST to its number, faulty lines and all, against the plain steps.
TEST(Perimeter, TheCommandMatchesThePlainStepsOnRandomLists)
{
    RandomVertexText random(44);
    int answered = 0, failed = 0;
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 60 : 8);
        const LineList LIST = ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 10 : 0));
        const std::string outcome = CommandOutcome(LIST, [](const PolygonVertices& ordered) { return Bits(Perimeter(ordered)); });
        const auto plain = [](const LineList& ordered) { return Bits(reference::Perimeter(ordered)); };
        ASSERT_EQ(outcome, PlainCommandOutcome(LIST, plain)) << Joined(LIST);
        answered += outcome.find_first_not_of("0123456789") == std::string::npos;  // the bits of a number
        failed += outcome.starts_with("error");
    }
    // Without these floors the comparison could pass on lists that seldom reach a number or an
    // error.
    EXPECT_GT(answered, 2000) << "the random lists should be measured often";
    EXPECT_GT(failed, 300) << "and fail often";
}

}  // namespace
