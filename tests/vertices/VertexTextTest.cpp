/*
 * Checks the readers that cut coordinates out of vertex and segment lines, and the functions that
 * write such lines. The vertex readers hand back text as it stands, while the segment readers also
 * convert it, so they can fail on a missing delimiter or on a text that is no integer. Failures
 * are compared by their message, which ErrorOf supplies.
 */
#include "vertices/VertexText.h"
#include "support/TextList.h"
#include "vertices/SegmentText.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

const char* const kRange = "Range check error";

// Folds both outcomes into one string, the X text or the error message, so a table column can
// expect either. An empty return is an empty coordinate, as in "[;4]", not a failure.
std::string readX(const std::string& line)
{
    const LineList list({line});
    std::string result;
    const std::string error = ErrorOf([&] { result = VertexX(list, 0); });
    return error == "(no error)" ? result : error;
}

std::string readY(const std::string& line)
{
    const LineList list({line});
    std::string result;
    const std::string error = ErrorOf([&] { result = VertexY(list, 0); });
    return error == "(no error)" ? result : error;
}

// X needs only the ";" and Y also the "]", so "[3;4" still gives X "3" while Y fails. The opening
// character is stepped over unseen, which is why "(5;6]" reads.
TEST(VertexReaders, ExamplesOfTheLineForm)
{
    const struct {
        const char* line;
        std::string x, y;
    } rows[] = {
        {"[12;-5]", "12", "-5"}, {"[007;-0]", "007", "-0"}, {"[;4]", "", "4"},        {"[3;4]x", "3", "4"},
        {"[3;4;5]", "3", "4;5"}, {"[3;4", "3", kRange},     {"[34]", kRange, kRange}, {"BUFFER", kRange, kRange},
        {"(5;6]", "5", "6"},     {"", kRange, kRange},      {"[", kRange, kRange},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(readX(row.line), row.x) << row.line;
        EXPECT_EQ(readY(row.line), row.y) << row.line;
    }
}

// Index 1 is just past the single line. The list box reports the bad index itself; the hidden list
// yields an empty line, and the reader then runs past its end.
TEST(VertexReaders, OutsideTheListEachKindFailsItsOwnWay)
{
    const LineList listBox({"[1;2]"});
    EXPECT_EQ(ErrorOf([&] { VertexX(listBox, 1); }), "List index out of bounds (1)");
    const TextList hidden(TextList::Kind::HiddenText, {"[1;2]"});
    EXPECT_EQ(ErrorOf([&] { VertexY(hidden, 1); }), kRange);
}

TEST(SegmentReaders, ReadBothEndpointsAndConvert)
{
    // The position in this list is the index used below; 6 is the first one outside it.
    const TextList list(TextList::Kind::HiddenText, {"[3;0],[10;8]", "[3;0]", "[-0;007],[2147483647;-2147483648]",
                                                     "[;5],[1;2]", "[99999999999;1],[1;2]", "[3;4;5],[1;2]"});
    EXPECT_EQ(SegmentX(list, 0, 0), 3);
    EXPECT_EQ(SegmentY(list, 0, 0), 0);
    EXPECT_EQ(SegmentX(list, 0, 1), 10);
    EXPECT_EQ(SegmentY(list, 0, 1), 8);
    EXPECT_EQ(SegmentX(list, 0, 7), 3) << "any endpoint other than 1 is endpoint 0";
    EXPECT_EQ(SegmentX(list, 1, 0), 3);
    EXPECT_EQ(SegmentY(list, 1, 0), 0);
    // In "[3;0]" the "]" is at position 5, so endpoint 1 would start at 8, beyond the line's five
    // characters.
    EXPECT_EQ(ErrorOf([&] { SegmentX(list, 1, 1); }), kRange);
    EXPECT_EQ(ErrorOf([&] { SegmentY(list, 1, 1); }), kRange);
    EXPECT_EQ(SegmentX(list, 2, 0), 0);
    EXPECT_EQ(SegmentY(list, 2, 0), 7);
    EXPECT_EQ(SegmentX(list, 2, 1), 2147483647);
    // Written as a difference because 2147483648 does not fit a 32-bit int, even with a minus in
    // front.
    EXPECT_EQ(SegmentY(list, 2, 1), -2147483647 - 1);
    EXPECT_EQ(ErrorOf([&] { SegmentX(list, 3, 0); }), "'' is not a valid integer value");
    EXPECT_EQ(ErrorOf([&] { SegmentX(list, 4, 0); }), "'99999999999' is not a valid integer value");
    EXPECT_EQ(ErrorOf([&] { SegmentY(list, 5, 0); }), "'4;5' is not a valid integer value") << "Y runs on to the ]";
    EXPECT_EQ(ErrorOf([&] { SegmentX(list, 6, 0); }), kRange) << "a missing line of a hidden list is empty";
}

TEST(LineForms, WriteTextsAsGivenAndNumbersCanonically)
{
    EXPECT_EQ(VertexLine("007", "-0"), "[007;-0]");
    EXPECT_EQ(SegmentLine(3, 0, -10, 8), "[3;0],[-10;8]");
}

}  // namespace
