#include "geometry/OutlineArea.h"

#include "CommandOutcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceMeasures.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>

namespace {

TEST(OutlineArea, EnclosedByTheOrderedOutline)
{
    const struct {
        const char* tag;
        Points LIST;
        const char* text;
    } rows[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "100"},
        {"right triangle", {{0, 0}, {10, 0}, {0, 10}}, "50"},
        {"2 x 2 square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "4"},
        {"unit triangle", {{0, 0}, {1, 0}, {0, 1}}, "0.5"},
        {"notched pentagon", {{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}}, "90"},
        {"notched square, notch last in the order", {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}, "350"},
        {"dart", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, "32.5"},
        {"L-shape, measured as ordered", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, "250"},
        {"triangle whose box centre lies outside it", {{0, 1}, {3, 0}, {3, 1}}, "1.5"},
        {"translated square", {{-10, -10}, {0, -10}, {0, 0}, {-10, 0}}, "100"},
        {"square of side 2147483647", {{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}},
         "4.61168601842739E18"},
        // 1153200849279778848 lies just above a midpoint of singles; rounded to double first it would
        // fall onto that midpoint and then to the even single below (1.1532007805603E18).
        {"rounded once to single", {{0, 0}, {2147479553, 0}, {2147479553, 537002016}, {0, 537002016}},
         "1.15320091799926E18"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FloatToStr(OutlineArea(OrderedOf(PolygonFrom(row.LIST)))), row.text) << row.tag;
}

TEST(OutlineArea, OfNoVerticesIsZero)
{
    const std::vector<int32_t> none;
    EXPECT_EQ(FloatToStr(OutlineArea(PolygonVertices(none, none))), "0");
}

}  // namespace

namespace {

// Ordered vertices straight from the generator, any coordinates, against reading each term's
// numbers from its lines.
TEST(OutlineArea, MatchesReadingEachEdgeOnRandomLists)
{
    RandomVertexText random(47);
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 60 : 8);
        const LineList ordered = ListBox(random.vertexLines(n, random.scale(), 0));
        ASSERT_EQ(Bits(OutlineArea(NumbersOf(ordered).view())), Bits(reference::OutlineArea(ordered))) << Joined(ordered);
    }
}

// The area command from LIST to its number, faulty lines and all, against the plain steps.
TEST(OutlineArea, TheCommandMatchesThePlainStepsOnRandomLists)
{
    RandomVertexText random(48);
    int answered = 0, failed = 0;
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 60 : 8);
        const LineList LIST = ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 10 : 0));
        const std::string outcome = CommandOutcome(LIST, [](const PolygonVertices& ordered) { return Bits(OutlineArea(ordered)); });
        const auto plain = [](const LineList& ordered) { return Bits(reference::OutlineArea(ordered)); };
        ASSERT_EQ(outcome, PlainCommandOutcome(LIST, plain)) << Joined(LIST);
        answered += outcome.find_first_not_of("0123456789") == std::string::npos;  // the bits of a number
        failed += outcome.starts_with("error");
    }
    EXPECT_GT(answered, 2000) << "the random lists should be measured often";
    EXPECT_GT(failed, 300) << "and fail often";
}

}  // namespace
