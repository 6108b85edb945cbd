#include "geometry/Perimeter.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceMeasures.h"
#include "platform/Conversions.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(FloatToStr(Perimeter(OrderedFrom(row.LIST))), row.text) << row.tag;
}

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
        EXPECT_EQ(FloatToStr(Perimeter(ListBox(row.ordered))), row.text) << row.tag;
}

TEST(Perimeter, ReadsEachEdgeBeforeTheNext)
{
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* error;
    } rows[] = {
        {"no line: the closing edge reads line 0", {}, "List index out of bounds (0)"},
        {"the first edge's y before the second edge's x", {"[1;2]", "[5;-]", "[;7]"}, "'-' is not a valid integer value"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ErrorOf([&] { Perimeter(ListBox(row.ordered)); }), row.error) << row.tag;
}

}  // namespace

namespace {

// Ordered lists straight from the generator: any coordinates, faulty lines at random places.
TEST(Perimeter, MatchesReadingEachEdgeOnRandomLists)
{
    RandomVertexText random(43);
    int failed = 0;
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 60 : 8);
        const LineList ordered = ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 10 : 0));
        const std::string outcome = Outcome([&] { return Bits(Perimeter(ordered)); });
        ASSERT_EQ(outcome, Outcome([&] { return Bits(reference::Perimeter(ordered)); })) << Joined(ordered);
        failed += outcome.starts_with("error");
    }
    EXPECT_GT(failed, 300) << "the random lists should fail often";
}

}  // namespace
