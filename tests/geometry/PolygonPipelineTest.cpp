/*
 * Holds the preparation of a polygon to fixed rows and to reference steps that work on the text
 * lines. A list is read into a VertexTable; its count is judged before its faults are raised, and
 * its span after them. A list that passes is shifted out of the negatives and ordered. Outcome and
 * ErrorOf turn a thrown error into text, so a failure compares like any other result. The random
 * tests use fixed seeds and end with floors on how often the cases they need came up.
 */
#include "geometry/polygon/PolygonPipeline.h"

#include "CommandOutcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferencePolygon.h"
#include "support/ErrorOf.h"
#include "support/LinesOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// The shift subtracts a negative minimum from its own axis: with x from -5 to 2, the 2 becomes 2 -
// (-5) = 7. An axis whose minimum is 0 or more keeps its text, so 007 and -0 survive there, while
// a shifted 007 with minimum -5 is written as 12.
TEST(PreparePolygon, ShiftsOnlyTheAxesWithANegativeMinimum)
{
    const struct {
        const char* tag;
        std::vector<std::string> LIST;
        const char* workingCopy;
    } rows[] = {
        {"x shifted, y minimum exactly 0 copied", {"[-5;3]", "[2;0]", "[0;1]"}, "[0;3] [7;0] [5;1]"},
        {"y shifted, x copied", {"[0;-2]", "[3;5]", "[1;1]"}, "[0;0] [3;7] [1;3]"},
        {"both shifted", {"[-5;-3]", "[2;4]", "[0;0]"}, "[0;0] [7;7] [5;3]"},
        {"a copied coordinate keeps its leading zeros", {"[-1;007]", "[4;2]", "[0;3]"}, "[0;007] [5;2] [1;3]"},
        {"a shifted coordinate is written canonically", {"[-05;-0]", "[007;1]", "[0;2]"}, "[0;-0] [12;1] [5;2]"},
        {"no negative coordinate: the lines as they stand", {"[007;-0]", "[1;2]", "[3;4]"}, "[007;-0] [1;2] [3;4]"},
        {"a span of exactly 2147483647 fits",
         {"[-2147483648;0]", "[-1;0]", "[-7;1]"},
         "[0;0] [2147483647;0] [2147483641;1]"},
        {"an axis all at the minimum int32",
         {"[-2147483648;0]", "[-2147483648;1]", "[-2147483648;2]"},
         "[0;0] [0;1] [0;2]"},
    };
    for (const auto& row : rows) {
        const LineList LIST = ListBox(row.LIST);
        const Polygon polygon = PolygonFrom(LIST);
        // The lines are rebuilt from LIST and the polygon's order and translation, then put back
        // in list order, so the expected texts can follow the input rows.
        const LineList workingCopy = WorkingCopyLines(polygon, LIST);
        EXPECT_EQ(Joined(workingCopy), row.workingCopy) << row.tag;
        // The polygon keeps numbers as well as what is needed to write lines; reading the lines
        // back shows that the two agree.
        const Vertices numbers = NumbersOf(workingCopy);
        EXPECT_EQ(polygon.workingCopy.x, numbers.x) << row.tag;
        EXPECT_EQ(polygon.workingCopy.y, numbers.y) << row.tag;
    }
}

// The extents describe LIST before any shift, which is why the maxima of an all-negative list stay
// negative.
TEST(PreparePolygon, KeepsTheListsExtentsAndItsTranslation)
{
    const struct {
        const char* tag;
        std::vector<std::string> LIST;
        // Filled in the order minX, maxX, minY, maxY: x values 3, 1, 2 and y values 4, 9, 5 give
        // {1, 3, 4, 9}.
        ListExtents extents;
    } rows[] = {
        {"positive: the plain extents, no shift", {"[3;4]", "[1;9]", "[2;5]"}, {1, 3, 4, 9}},
        {"all negative: the maxima stay negative", {"[-5;-3]", "[-2;-8]", "[-4;-4]"}, {-5, -2, -8, -3}},
        {"the int32 limits of a span that fits",
         {"[-2147483648;2147483647]", "[-1;0]", "[-5;7]"},
         {-2147483647 - 1, -1, 0, 2147483647}},
    };
    for (const auto& row : rows) {
        const Polygon polygon = PolygonFrom(ListBox(row.LIST));
        EXPECT_EQ(polygon.listExtents.minX, row.extents.minX) << row.tag;
        EXPECT_EQ(polygon.listExtents.maxX, row.extents.maxX) << row.tag;
        EXPECT_EQ(polygon.listExtents.minY, row.extents.minY) << row.tag;
        EXPECT_EQ(polygon.listExtents.maxY, row.extents.maxY) << row.tag;
        // The translation holds the minimum even when nothing is shifted: the first row expects 1
        // and 4 here, although its coordinates stay as they are.
        EXPECT_EQ(polygon.translation.minX, row.extents.minX) << row.tag;
        EXPECT_EQ(polygon.translation.minY, row.extents.minY) << row.tag;
        EXPECT_EQ(static_cast<int>(polygon.x.size()), 3) << row.tag;
    }
}

// The count is judged first, so two vertices with an unreadable x give TooFewVertices and no
// error. The largest span that fits is 2147483647: from -2147483648 to 0 is 2147483648, one too
// many.
TEST(PreparePolygon, StopsBeforeComputing)
{
    const struct {
        const char* tag;
        std::vector<std::string> LIST;
        Preparation result;
    } rows[] = {
        {"no vertex", {}, Preparation::TooFewVertices},
        {"two vertices", {"[0;0]", "[1;1]"}, Preparation::TooFewVertices},
        {"two vertices, one unreadable", {"[;5]", "[1;1]"}, Preparation::TooFewVertices},
        {"x from -2147483648 to 1", {"[-2147483648;0]", "[1;0]", "[0;1]"}, Preparation::SpanTooLarge},
        {"x from -2147483648 to 0", {"[-2147483648;0]", "[0;0]", "[0;1]"}, Preparation::SpanTooLarge},
        {"y from -1 to 2147483647", {"[0;-1]", "[0;2147483647]", "[1;0]"}, Preparation::SpanTooLarge},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NameOf(PreparePolygon(row.LIST).preparation), NameOf(row.result)) << row.tag;
        // The overload that takes a table already read must stop for the same reason as the one
        // that takes lines.
        EXPECT_EQ(NameOf(PreparePolygon(ReadVertexTable(row.LIST)).preparation), NameOf(row.result)) << row.tag;
    }
}

// The order of reading decides which error is reported. In the second row the bad y stands on an
// earlier line than the bad x, yet the x is reported, because the y pass has not begun. In the
// last row the span is too large as well, but the empty y is met first.
TEST(PreparePolygon, AFaultyCoordinateFailsAtTheFirstReadThatMeetsIt)
{
    const struct {
        const char* tag;
        std::vector<std::string> LIST;
        const char* error;
    } rows[] = {
        {"an empty x", {"[1;2]", "[;5]", "[3;4]"}, "'' is not a valid integer value"},
        {"every x is read before any y", {"[1;2]", "[3;99999999999]", "[-;4]"}, "'-' is not a valid integer value"},
        {"a y out of range", {"[1;2]", "[3;99999999999]", "[5;4]"}, "'99999999999' is not a valid integer value"},
        {"a line without its ]", {"[1;2]", "[3;4", "[5;6]"}, "Range check error"},
        {"a faulty y is met before the span is judged",
         {"[-2147483648;0]", "[1;0]", "[0;]"},
         "'' is not a valid integer value"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ErrorOf([&] { PreparePolygon(row.LIST); }), row.error) << row.tag;
        // RequireEveryNumber alone must raise the same message from the table, without the rest of
        // the preparation.
        EXPECT_EQ(ErrorOf([&] { RequireEveryNumber(ReadVertexTable(row.LIST)); }), row.error) << row.tag;
    }
}

}  // namespace

namespace {

// Lists of every scale, a third of them with texts that do not convert or odd lines at random places.
LineList RandomLIST(RandomVertexText& random, int round, int maxCount)
{
    // The count may be 0, so callers must cope with an empty list.
    const int n = random.uniform(0, maxCount);
    return ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 12 : 0));
}

// Vertices as one text, so that numbers and the numbers read from lines compare in one assertion.
std::string Describe(const std::vector<int32_t>& x, const std::vector<int32_t>& y)
{
    // Gives "(1,2)(3,4)" for two vertices and an empty text for none. The loop runs over x, so y
    // must be at least as long.
    std::string text;
    for (size_t i = 0; i < x.size(); ++i)
        text += "(" + std::to_string(x[i]) + "," + std::to_string(y[i]) + ")";
    return text;
}

std::string Describe(const Vertices& vertices) { return Describe(vertices.x, vertices.y); }

// The numbers read once against reading every x line by line, then every y: the same first error,
// or the same numbers.
TEST(RequireEveryNumber, ThrowsWhatReadingEveryXThenEveryYMeetsFirst)
{
    RandomVertexText random(33);
    int failed = 0;
    for (int round = 0; round < 6000; ++round) {
        // Each line has a 25 in 100 chance of being faulty, and with up to seven lines a list
        // often holds several faults, which is what puts the order of reading to the test.
        const LineList LIST = ListBox(random.vertexLines(random.uniform(0, 7), random.scale(), 25));
        const std::string outcome = Outcome([&] {
            const VertexTable table = ReadVertexTable(LIST);
            RequireEveryNumber(table);
            return Describe(table.x, table.y);
        });
        // Both sides end as one text, either the error or the described numbers, so a fault missed
        // by one side shows up as a mismatch.
        ASSERT_EQ(outcome, Outcome([&] {
                      std::vector<int32_t> x, y;
                      reference::ReadEveryXThenY(LIST, x, y);
                      return Describe(x, y);
                  }))
            << Joined(LIST);
        failed += outcome.starts_with("error");
    }
    EXPECT_GT(failed, 2000) << "most lists should hold a fault";
}

// The preparation, the working copy and the ordered list against the plain steps on line lists: the
// same outcome or first error; when ready, the same lines and numbers read from them.
TEST(PreparePolygon, MatchesThePlainStepsOnRandomLists)
{
    RandomVertexText random(31);
    int translated = 0, failed = 0, tooLarge = 0;
    for (int round = 0; round < 6000; ++round) {
        const LineList LIST = RandomLIST(random, round, 9);
        // Declared outside the lambda because Outcome hands back only text, while the polygon
        // itself is needed further down.
        PreparedPolygon fast;
        const std::string outcome = Outcome([&] {
            fast = PreparePolygon(LIST);
            return NameOf(fast.preparation);
        });
        // Stays empty when the reference steps throw. It is read only after the outcome "ready",
        // which the assertion has by then shown to be the same on both sides.
        std::optional<reference::PreparedLists> plain;
        ASSERT_EQ(outcome, Outcome([&] {
                      plain.emplace(reference::PreparePolygon(LIST));
                      return NameOf(plain->preparation);
                  }))
            << Joined(LIST);
        failed += outcome.starts_with("error");
        tooLarge += outcome == "span too large";
        // For an error or an early stop the matching outcome is the whole comparison; there is no
        // polygon to look at.
        if (outcome != "ready")
            continue;
        const Polygon& polygon = fast.polygon;
        ASSERT_EQ(LinesOf(WorkingCopyLines(polygon, LIST)), LinesOf(plain->workingCopy)) << Joined(LIST);
        ASSERT_EQ(Describe(polygon.workingCopy.x, polygon.workingCopy.y), Describe(NumbersOf(plain->workingCopy)))
            << Joined(LIST);
        ASSERT_EQ(LinesOf(OrderedLines(polygon, LIST)), LinesOf(plain->ordered)) << Joined(LIST);
        ASSERT_EQ(Describe(polygon.x, polygon.y), Describe(NumbersOf(plain->ordered))) << Joined(LIST);
        // The reference measures LIST itself, not the working copy, whose minimum would be 0 on a
        // shifted axis.
        ASSERT_EQ(polygon.listExtents.minX, reference::Min(LIST, 'x')) << Joined(LIST);
        ASSERT_EQ(polygon.listExtents.maxX, reference::PlainMax(LIST, 'x')) << Joined(LIST);
        ASSERT_EQ(polygon.listExtents.minY, reference::Min(LIST, 'y')) << Joined(LIST);
        ASSERT_EQ(polygon.listExtents.maxY, reference::PlainMax(LIST, 'y')) << Joined(LIST);
        // Counts a list once, whether one axis was shifted or both.
        translated += polygon.translation.shiftsAny();
    }
    EXPECT_GT(translated, 500) << "the random lists should need translating often";
    EXPECT_GT(failed, 300) << "and fail often";
    EXPECT_GT(tooLarge, 100) << "and span too far often";
}

// The pieces of the translation on their own, for lists of any length: whether it fits, and the lines
// it writes, even where it does not fit and the shifted values leave int32.
TEST(Translation, MatchesThePlainStepsOnRandomLists)
{
    RandomVertexText random(32);
    int written = 0, tooLarge = 0;
    for (int round = 0; round < 4000; ++round) {
        const LineList LIST = RandomLIST(random, round, 9);
        // An empty list has no minimum, and dereferencing min_element's result below would be
        // undefined.
        if (LIST.empty())
            continue;
        // Read outside Outcome, so a faulty line must be noted in the table and not thrown here;
        // RequireEveryNumber raises it below.
        const VertexTable table = ReadVertexTable(LIST);
        // The text is "1" when the translation fits, "0" when it does not, or the error when a
        // number did not read.
        const std::string fits = Outcome([&] {
            RequireEveryNumber(table);
            return std::to_string(TranslationFits(ExtentsOf(table.x, table.y)));
        });
        ASSERT_EQ(fits, Outcome([&] { return std::to_string(reference::TranslationFits(LIST)); })) << Joined(LIST);
        tooLarge += fits == "0";
        TextList plain;
        const std::string outcome = Outcome([&] {
            reference::TranslateToPositive(LIST, plain);
            return std::string("translated");
        });
        // Lists that do not fit go on past this point; only those whose plain translation threw
        // are left out, as they have no lines to compare.
        if (outcome != "translated")
            continue;
        const Translation translation{*std::min_element(table.x.begin(), table.x.end()),
                                      *std::min_element(table.y.begin(), table.y.end())};
        for (int i = 0; i < LIST.count(); ++i) {
            const auto at = static_cast<size_t>(i);
            std::string line;
            // Widened to 64 bits before subtracting: x = 1 with a minimum of -2147483648 becomes
            // 2147483649, which an int32 cannot hold.
            AppendTranslatedLine(line, LIST.get(i), int64_t{table.x[at]} - translation.minX,
                                 int64_t{table.y[at]} - translation.minY, translation);
            ASSERT_EQ(line, plain.get(i)) << Joined(LIST);
        }
        ++written;
    }
    EXPECT_GT(written, 2000);
    EXPECT_GT(tooLarge, 100) << "lists whose translation does not fit are written too";
}

}  // namespace
