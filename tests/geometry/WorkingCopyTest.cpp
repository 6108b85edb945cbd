#include "geometry/WorkingCopy.h"

#include "PolygonLists.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkingCopy, PreparationShiftsOnlyTheAxesWithANegativeMinimum)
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
    LineList workingCopy(LineList::Kind::HiddenText, {"[stale;line]"});
    const LineList LIST = ListBox({"[-1;-1]", "[1;1]"});
    TranslateToPositive(LIST, workingCopy);
    TranslateToPositive(LIST, workingCopy);
    EXPECT_EQ(Joined(workingCopy), "[0;0] [2;2]");
}

TEST(WorkingCopy, PreparationStopsBeforeComputing)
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
        const LineList LIST = ListBox(row.LIST);
        LineList workingCopy(LineList::Kind::HiddenText, {"[old;copy]"});
        EXPECT_EQ(PrepareWorkingCopy(LIST, workingCopy), row.result) << row.tag;
        EXPECT_EQ(Joined(workingCopy), Joined(LIST)) << row.tag << ": refreshed, not translated";
    }
}

TEST(WorkingCopy, AFaultyCoordinateFailsAtTheFirstReadThatMeetsIt)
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
        {"a faulty y is met before the span is judged", {"[-2147483648;0]", "[1;0]", "[0;]"}, "'' is not a valid integer value"},
    };
    for (const auto& row : rows) {
        LineList workingCopy;
        EXPECT_EQ(ErrorOf([&] { PrepareWorkingCopy(ListBox(row.LIST), workingCopy); }), row.error) << row.tag;
    }
}

}  // namespace
