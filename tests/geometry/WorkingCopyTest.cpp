/*
 * Tests how a list of vertex lines becomes a working copy without negative coordinates, or why
 * preparation stops before that. PrepareWorkingCopy is checked for its result, for the lines it
 * leaves behind and for the error it throws, TranslateToPositive for its lines. Tables of cases
 * pin exact texts; the random tests then run the same lists through the functions in the reference
 * namespace and demand equal outcomes and equal copies.
 */
#include "geometry/WorkingCopy.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceWorkingCopy.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkingCopy, PreparationShiftsOnlyTheAxesWithANegativeMinimum)
{
    // Each axis is judged by its own minimum. In the first row the smallest x is -5, so 5 is added
    // and 2 becomes 7, while y has minimum 0 and its texts are copied. A shifted value is written
    // anew from its number: 007 + 5 becomes 12, whereas a copied -0 stays -0.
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
        {"a span of exactly 2147483647 fits", {"[-2147483648;0]", "[-1;0]", "[-7;1]"}, "[0;0] [2147483647;0] [2147483641;1]"},
        {"an axis all at the minimum int32", {"[-2147483648;0]", "[-2147483648;1]", "[-2147483648;2]"}, "[0;0] [0;1] [0;2]"},
    };
    for (const auto& row : rows) {
        LineList workingCopy;
        EXPECT_EQ(PrepareWorkingCopy(ListBox(row.LIST), workingCopy), Preparation::Ready) << row.tag;
        EXPECT_EQ(Joined(workingCopy), row.workingCopy) << row.tag;
    }
}

TEST(WorkingCopy, TranslationReadsLISTAgainEachTime)
{
    // The stale line must be gone afterwards, and the second call must replace the first one's
    // lines, not add to them: two vertices in, two lines out.
    LineList workingCopy(LineList::Kind::HiddenText, {"[stale;line]"});
    const LineList LIST = ListBox({"[-1;-1]", "[1;1]"});
    TranslateToPositive(LIST, workingCopy);
    TranslateToPositive(LIST, workingCopy);
    EXPECT_EQ(Joined(workingCopy), "[0;0] [2;2]");
}

TEST(WorkingCopy, PreparationStopsBeforeComputing)
{
    // The largest span that fits is 2147483647. From -2147483648 to 0 is 2147483648, one too many,
    // and so is -1 to 2147483647. The row with an unreadable x shows that the vertices are counted
    // before any coordinate is read, since it ends without an error.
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
        const LineList LIST = ListBox(row.LIST);
        // Starts with foreign contents, so the check below shows that the copy was replaced by
        // LIST although preparation stopped.
        LineList workingCopy(LineList::Kind::HiddenText, {"[old;copy]"});
        EXPECT_EQ(PrepareWorkingCopy(LIST, workingCopy), row.result) << row.tag;
        EXPECT_EQ(Joined(workingCopy), Joined(LIST)) << row.tag << ": refreshed, not translated";
    }
}

TEST(WorkingCopy, AFaultyCoordinateFailsAtTheFirstReadThatMeetsIt)
{
    // The rows fix the order of reading: all x, then all y, then the span. In the second row the
    // faulty y stands on an earlier line than the faulty x, yet the x is reported. In the last row
    // x spans 2147483649, but the empty y throws before that is judged.
    const struct {
        const char* tag;
        std::vector<std::string> LIST;
        const char* error;
    } rows[] = {
        {"an empty x", {"[1;2]", "[;5]", "[3;4]"}, "'' is not a valid integer value"},
        {"every x is read before any y", {"[1;2]", "[3;99999999999]", "[-;4]"}, "'-' is not a valid integer value"},
        {"a y out of range", {"[1;2]", "[3;99999999999]", "[5;4]"}, "'99999999999' is not a valid integer value"},
        {"a line without its ]", {"[1;2]", "[3;4", "[5;6]"}, "Range check error"},
        {"a faulty y is met before the span is judged", {"[-2147483648;0]", "[1;0]", "[0;]"}, "'' is not a valid integer value"},
    };
    for (const auto& row : rows) {
        LineList workingCopy;
        EXPECT_EQ(ErrorOf([&] { PrepareWorkingCopy(ListBox(row.LIST), workingCopy); }), row.error) << row.tag;
    }
}

}  // namespace

namespace {

// Gives the result as text, so that a returned value and an error message can be compared as one
// string.
std::string NameOf(Preparation preparation)
{
    switch (preparation) {
    case Preparation::Ready:
        return "ready";
    case Preparation::TooFewVertices:
        return "too few vertices";
    case Preparation::SpanTooLarge:
        return "span too large";
    }
    // Standing after the switch and not in a default case, this lets compilers warn about an
    // enumerator without a case.
    return "?";
}

// Lists of every scale, a third of them with texts that do not convert or odd lines at random places.
LineList RandomLIST(RandomVertexText& random, int round, int maxCount)
{
    // Can be 0 to 2 as well, so lists with too few vertices come up among the others.
    const int n = random.uniform(0, maxCount);
    return ListBox(random.vertexLines(n, random.scale(), round % 3 == 0 ? 12 : 0));
}

TEST(WorkingCopy, PreparationMatchesThePlainStepsOnRandomLists)
{
    RandomVertexText random(31);
    int translated = 0, failed = 0;
    for (int round = 0; round < 6000; ++round) {
        const LineList LIST = RandomLIST(random, round, 9);
        // Both copies start with the same old line, so one function replacing it where the other
        // leaves it shows as a difference. The lines are compared after an error too, which pins
        // what a failed call leaves behind.
        LineList fast(LineList::Kind::HiddenText, {"[old;copy]"});
        LineList plain(LineList::Kind::HiddenText, {"[old;copy]"});
        const std::string outcome = Outcome([&] { return NameOf(PrepareWorkingCopy(LIST, fast)); });
        ASSERT_EQ(outcome, Outcome([&] { return NameOf(reference::PrepareWorkingCopy(LIST, plain)); })) << Joined(LIST);
        ASSERT_EQ(fast.lines(), plain.lines()) << Joined(LIST);
        // Counts a list as translated when it was ready and its lines differ from LIST; a list
        // that needed no shift does not count.
        translated += outcome == "ready" && fast.lines() != LIST.lines();
        failed += outcome.starts_with("error");
    }
    // Without these two floors the comparison could pass on lists that reach neither the shift nor
    // an error.
    EXPECT_GT(translated, 500) << "the random lists should need translating often";
    EXPECT_GT(failed, 300) << "and fail often";
}

TEST(WorkingCopy, TranslationMatchesThePlainStepsOnRandomLists)
{
    RandomVertexText random(32);
    for (int round = 0; round < 4000; ++round) {
        const LineList LIST = RandomLIST(random, round, 9);
        LineList fast(LineList::Kind::HiddenText, {"[old;copy]"});
        LineList plain(LineList::Kind::HiddenText, {"[old;copy]"});
        // One wrapper serves both functions, so they are called and their errors caught in the
        // same way.
        const auto translate = [&](auto&& rule, LineList& copy) {
            return Outcome([&] {
                rule(LIST, copy);
                return std::string("done");
            });
        };
        ASSERT_EQ(translate(TranslateToPositive, fast), translate(reference::TranslateToPositive, plain)) << Joined(LIST);
        ASSERT_EQ(fast.lines(), plain.lines()) << Joined(LIST);
        // TranslationFits is compared as text through Outcome, so that a thrown error counts as a
        // result as well.
        ASSERT_EQ(Outcome([&] { return std::to_string(TranslationFits(LIST)); }),
                  Outcome([&] { return std::to_string(reference::TranslationFits(LIST)); }))
            << Joined(LIST);
    }
}

}  // namespace
