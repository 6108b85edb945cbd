#include "geometry/OutlineArea.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceMeasures.h"
#include "platform/Conversions.h"
#include "support/ErrorOf.h"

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
        EXPECT_EQ(FloatToStr(OutlineArea(OrderedFrom(row.LIST))), row.text) << row.tag;
}

}  // namespace

namespace {

TEST(OutlineArea, MatchesReadingEachEdgeOnRandomLists)
{
    RandomVertexText random(47);
    int failed = 0;
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 60 : 8);
        const LineList ordered = ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 10 : 0));
        const std::string outcome = Outcome([&] { return Bits(OutlineArea(ordered)); });
        ASSERT_EQ(outcome, Outcome([&] { return Bits(reference::OutlineArea(ordered)); })) << Joined(ordered);
        failed += outcome.starts_with("error");
    }
    EXPECT_GT(failed, 300) << "the random lists should fail often";
}

TEST(OutlineArea, OfAnEmptyListIsZeroAndFaultsAreMetInReadingOrder)
{
    EXPECT_EQ(FloatToStr(OutlineArea(ListBox({}))), "0");
    EXPECT_EQ(ErrorOf([] { OutlineArea(ListBox({"[1;2]", "[5;q]", "[z;3]"})); }), "'q' is not a valid integer value")
        << "x(0), then y(1), before any later x";
}

}  // namespace
