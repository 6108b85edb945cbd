/*
 * Holds ReadVertexTable, which reads a whole list at once, to the results of VertexX, VertexY and
 * StrToInt applied line by line. The comparison covers the numbers, the first line that fails on
 * each axis and the text of its error. It runs on hand-written lines, on random strings of the
 * readers' own characters and on random vertex lists; a separate table of cases pins the expected
 * errors as literals.
 */
#include "vertices/VertexTable.h"
#include "support/StrToInt.h"

#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "vertices/VertexText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What VertexX or VertexY and StrToInt make of a line: the number, or the error either throws.
struct Read {
    // Empty when the line did not read; `error` then holds the message, and is "" otherwise.
    std::optional<int32_t> value;
    std::string error;
};

using Reader = std::string (*)(const LineList&, int);

// Turns a thrown PlocharError into data, so that a failed read can be compared like a number. Any
// other exception passes through and fails the test.
Read ReadByReaders(const LineList& list, int i, Reader reader)
{
    try {
        return {StrToInt(reader(list, i)), ""};
    } catch (const PlocharError& error) {
        return {std::nullopt, error.message()};
    }
}

// Works out the expected table with the plain readers: -1 stands for an axis without a fault. An
// ASSERT leaves this helper only, so a caller's loop goes on to its next list after a failure.
void ExpectSameAsTheReaders(const LineList& list)
{
    const VertexTable table = ReadVertexTable(list);
    ASSERT_EQ(table.count(), list.count());
    int firstUnreadX = -1, firstUnreadY = -1;
    std::string xError, yError;
    for (int i = 0; i < list.count(); ++i) {
        const Read x = ReadByReaders(list, i, VertexX);
        const Read y = ReadByReaders(list, i, VertexY);
        if (x.value) {
            ASSERT_EQ(table.x[static_cast<size_t>(i)], *x.value) << list.get(i);
        } else if (firstUnreadX < 0) {
            // Taken for the first failing line alone; the check for a negative index keeps later
            // faults from replacing the index or its error.
            firstUnreadX = i;
            xError = x.error;
        }
        if (y.value) {
            ASSERT_EQ(table.y[static_cast<size_t>(i)], *y.value) << list.get(i);
        } else if (firstUnreadY < 0) {
            firstUnreadY = i;
            yError = y.error;
        }
    }
    ASSERT_EQ(table.firstUnreadX, firstUnreadX) << Joined(list);
    ASSERT_EQ(table.firstUnreadY, firstUnreadY) << Joined(list);
    ASSERT_EQ(EveryNumberRead(table), firstUnreadX < 0 && firstUnreadY < 0) << Joined(list);
    // The error text is compared only when the axis has a fault; for an axis that read throughout,
    // the table's text is left open.
    if (firstUnreadX >= 0) {
        ASSERT_EQ(table.unreadXError, xError) << Joined(list);
    }
    if (firstUnreadY >= 0) {
        ASSERT_EQ(table.unreadYError, yError) << Joined(list);
    }
}

TEST(VertexTable, ReadsEachLineAsTheReadersAndStrToIntDo)
{
    // No results are written beside these lines, because the readers decide them. Both int32
    // limits are here, and a number one beyond each of them.
    const std::vector<std::string> lines = {"[12;-5]",
                                            "[007;-0]",
                                            "[;4]",
                                            "[3;4]x",
                                            "[3;4;5]",
                                            "[3;4",
                                            "[34]",
                                            "BUFFER",
                                            "(5;6]",
                                            "[-0;007]",
                                            "[-2147483648;2147483647]",
                                            "[-2147483649;0]",
                                            "[0;2147483648]",
                                            "[00000000000000000005;-00000000002147483648]",
                                            "[9999999999;1]",
                                            ";5]",
                                            ";5;6]",
                                            "[5;]]",
                                            "[",
                                            "",
                                            "[-;-]",
                                            "[+5;5]",
                                            "[5 ;5]",
                                            "[1;2]]"};
    // Alone, each line's own fault is the first of its list. In the joint list below, the table
    // keeps just the first fault of each axis and the later ones are hidden, so both runs are
    // needed.
    for (const std::string& line : lines)
        ExpectSameAsTheReaders(ListBox({line}));
    ExpectSameAsTheReaders(ListBox(lines));
}

TEST(VertexTable, KeepsTheFirstUnreadCoordinateOfEachAxisWithItsError)
{
    const struct {
        const char* tag;
        std::vector<std::string> lines;
        int firstUnreadX, firstUnreadY;
        const char* xError;
        const char* yError;
    } rows[] = {
        {"every line reads", {"[1;2]", "[-0;007]"}, -1, -1, "", ""},
        {"an empty x, later a faulty y",
         {"[1;2]", "[;5]", "[3;x]"},
         1,
         2,
         "'' is not a valid integer value",
         "'x' is not a valid integer value"},
        {"only the first fault of an axis is kept",
         {"[-;1]", "[99999999999;2]"},
         0,
         -1,
         "'-' is not a valid integer value",
         ""},
        {"a line without its ] fails only its y", {"[1;2]", "[3;4"}, -1, 1, "", "Range check error"},
        {"a line without its ; fails both", {"[34]", "[1;-]"}, 0, 0, "Range check error", "Range check error"},
        {"the y runs on to the ]", {"[3;4;5]"}, -1, 0, "", "'4;5' is not a valid integer value"},
    };
    for (const auto& row : rows) {
        const VertexTable table = ReadVertexTable(row.lines);
        EXPECT_EQ(table.firstUnreadX, row.firstUnreadX) << row.tag;
        EXPECT_EQ(table.firstUnreadY, row.firstUnreadY) << row.tag;
        // Where the row says -1, its empty error text is a filler and is not compared.
        if (row.firstUnreadX >= 0) {
            EXPECT_EQ(table.unreadXError, row.xError) << row.tag;
        }
        if (row.firstUnreadY >= 0) {
            EXPECT_EQ(table.unreadYError, row.yError) << row.tag;
        }
        EXPECT_EQ(table.x.size(), row.lines.size()) << row.tag << ": one entry a line";
    }
    // A coordinate that does not read is kept as 0.
    const VertexTable table = ReadVertexTable({"[;5]", "[7;x]"});
    // A fault on one axis does not stop the other: "[;5]" still gives y = 5, and "[7;x]" still
    // gives x = 7.
    EXPECT_EQ(table.x, (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(table.y, (std::vector<int32_t>{5, 0}));
}

// Lines made of the characters that matter to the readers, in any order.
TEST(VertexTable, ReadsRandomLinesAsTheReadersDo)
{
    RandomVertexText random(3);
    // The semicolon and the minus stand twice, so each is drawn in 2 of 18 cases, twice as often
    // as any other character.
    const std::string alphabet = "[];;--0123456789x ";
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        // A length of 0 is among the draws, so the empty line is tested too.
        for (int length = random.uniform(0, 14); length > 0; --length)
            line += alphabet[static_cast<size_t>(random.uniform(0, static_cast<int>(alphabet.size()) - 1))];
        ExpectSameAsTheReaders(ListBox({line}));
    }
    // Lists of several lines test which fault counts as the first. The compiler chooses the order
    // in which the arguments draw from `random`, so the same seed may give other lists elsewhere.
    for (int round = 0; round < 2000; ++round)
        ExpectSameAsTheReaders(ListBox(random.vertexLines(random.uniform(0, 6), random.scale(), 20)));
}

}  // namespace
