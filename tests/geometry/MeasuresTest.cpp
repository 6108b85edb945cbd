// The two measures that need nothing but the ordered numbers: the perimeter and the shoelace area.
#include "geometry/area/OutlineArea.h"
#include "geometry/polygon/Perimeter.h"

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
        {"square of side 2147483647",
         {{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}},
         "4.61168601842739E18"},
        // 1153200849279778848 lies just above a midpoint of singles; rounded to double first it would
        // fall onto that midpoint and then to the even single below (1.1532007805603E18).
        {"rounded once to single",
         {{0, 0}, {2147479553, 0}, {2147479553, 537002016}, {0, 537002016}},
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
        {"square of side 2147483647",
         {{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}},
         "8589934592"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FloatToStr(Perimeter(OrderedOf(PolygonFrom(row.LIST)))), row.text) << row.tag;
}

TEST(Perimeter, OfShortAndWideOrderedLists)
{
    const struct {
        const char* tag;
        std::vector<std::string> ordered;
        const char* text;
    } rows[] = {
        {"one vertex: the closing edge has length 0", {"[5;7]"}, "0"},
        {"each root joins the sum in extended precision",
         {"[4080;849]", "[2569;1854]", "[6091;7685]"},
         "15752.486328125"},
        {"two vertices: the closing edge counts again", {"[0;0]", "[3;4]"}, "10"},
        {"differences and squares beyond 32 bits",
         {"[2147483647;2147483647]", "[0;0]", "[-2147483648;-2147483648]"},
         "12148001792"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FloatToStr(Perimeter(NumbersOf(row.ordered).view())), row.text) << row.tag;
}

}  // namespace

namespace {

// A long perimeter asks how far it got every 2^18 edges and stops when told; asked nothing, or told
// to go on, it sums the same edges in the same order.
// Asked at the start and then at every look of its meter (no time between asks), with the edges
// summed so far; stopped, it answers nothing and is not asked again.
TEST(Perimeter, CountsItsEdgesOnItsMeterAndStopsWhenTold)
{
    Vertices outline;
    for (int i = 0; i < 600'000; ++i) {
        outline.x.push_back(i % 1000);
        outline.y.push_back(i / 1000 + (i % 7));
    }
    std::vector<std::pair<int64_t, int64_t>> asked;
    WorkProgress recorded(
        [&](int64_t done, int64_t total) {
            asked.emplace_back(done, total);
            return true;
        },
        WorkProgress::Clock::duration::zero());
    const std::optional<float> whole = Perimeter(outline.view(), recorded);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked.front(), (std::pair<int64_t, int64_t>{0, 600'000}));
    for (size_t i = 1; i < asked.size(); ++i) {
        EXPECT_GT(asked[i].first, asked[i - 1].first);
        EXPECT_LT(asked[i].first, 600'000);
        EXPECT_EQ(asked[i].second, 600'000);
    }
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(Bits(*whole), Bits(Perimeter(outline.view())));

    int asks = 0;
    WorkProgress stopping([&](int64_t, int64_t) { return ++asks < 2; }, WorkProgress::Clock::duration::zero());
    EXPECT_EQ(Perimeter(outline.view(), stopping), std::nullopt);
    EXPECT_EQ(asks, 2);
    EXPECT_TRUE(stopping.stopped());
}

}  // namespace

namespace {

// One measure with the plain reference it is compared with and the seeds of its random lists.
struct Measure {
    const char* name;
    float (*fast)(const PolygonVertices& ordered);
    float (*plain)(const TextList& ordered);
    int fewestVertices;  // the perimeter needs one
    uint32_t numbersSeed, commandSeed;
};

const Measure kMeasures[] = {
    {"Perimeter", Perimeter, reference::Perimeter, 1, 43, 44},
    {"OutlineArea", OutlineArea, reference::OutlineArea, 0, 47, 48},
};

// Shown by its name where a test lists its parameter.
void PrintTo(const Measure& measure, std::ostream* out) { *out << measure.name; }

class RandomLists : public ::testing::TestWithParam<Measure> {};

// Ordered vertices straight from the generator, any coordinates, against reading each term's
// numbers from its lines.
TEST_P(RandomLists, MatchReadingEachEdge)
{
    const Measure& measure = GetParam();
    RandomVertexText random(measure.numbersSeed);
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(measure.fewestVertices, round % 10 == 0 ? 60 : 8);
        const LineList ordered = ListBox(random.vertexLines(n, random.scale(), 0));
        ASSERT_EQ(Bits(measure.fast(NumbersOf(ordered).view())), Bits(measure.plain(ordered))) << Joined(ordered);
    }
}

// The measure from LIST to its number through the command pipeline, faulty lines and all, against
// the plain steps.
TEST_P(RandomLists, ThroughThePipelineMatchThePlainSteps)
{
    const Measure& measure = GetParam();
    RandomVertexText random(measure.commandSeed);
    int answered = 0, failed = 0;
    for (int round = 0; round < 6000; ++round) {
        const int n = random.uniform(0, round % 10 == 0 ? 60 : 8);
        const LineList LIST = ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 10 : 0));
        const std::string outcome =
            CommandOutcome(LIST, [&](const PolygonVertices& ordered) { return Bits(measure.fast(ordered)); });
        const auto plain = [&](const TextList& ordered) { return Bits(measure.plain(ordered)); };
        ASSERT_EQ(outcome, PlainCommandOutcome(LIST, plain)) << Joined(LIST);
        answered += outcome.find_first_not_of("0123456789") == std::string::npos;  // the bits of a number
        failed += outcome.starts_with("error");
    }
    EXPECT_GT(answered, 2000) << "the random lists should be measured often";
    EXPECT_GT(failed, 300) << "and fail often";
}

INSTANTIATE_TEST_SUITE_P(Measures, RandomLists, ::testing::ValuesIn(kMeasures),
                         [](const ::testing::TestParamInfo<Measure>& row) { return std::string(row.param.name); });

}  // namespace
