/*
 * Pins how pasted text becomes vertex lines or is refused as a whole. The tests hand
 * ReadPastedVertices a complete text and compare the result's lines and faultyLine with what
 * accepted() and message() say about it. Three outcomes are kept apart: every vertex read, a first
 * bad line named by its number, and no vertices at all. The last test joins lines the way the list
 * copies them and expects the same list back.
 */
#include "vertices/PastedVertices.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Coordinates must survive as text: "007\t-0" gives "[007;-0]", with the leading zeros and the
// minus kept. Only what surrounds them is normalised, so "3 ; 4", "3 \t 4" and "3 4" all end as
// "[3;4]".
TEST(ReadPastedVertices, EachFormGivesTheVertexLineAsWritten)
{
    const struct {
        const char* name;
        const char* text;
        Lines lines;
    } rows[] = {
        {"file form", "[12;-5]", {"[12;-5]"}},
        {"file form kept as written", "[007;-0]", {"[007;-0]"}},
        {"tab", "007\t-0", {"[007;-0]"}},
        {"semicolon", "3;4", {"[3;4]"}},
        {"one space", "3 4", {"[3;4]"}},
        {"several spaces", "3    -4", {"[3;-4]"}},
        {"spaces around a tab", "3 \t 4", {"[3;4]"}},
        {"spaces around a semicolon", "3 ; 4", {"[3;4]"}},
        {"beyond int32, as the entries take it", "99999999999\t-2147483648", {"[99999999999;-2147483648]"}},
        {"spreadsheet rows, CR LF and a final break", "1\t2\r\n3\t4\r\n", {"[1;2]", "[3;4]"}},
        {"LF only, no final break", "1\t2\n3\t4", {"[1;2]", "[3;4]"}},
        {"blank around lines", "  [1;2]\t\r\n\t3 4  \n", {"[1;2]", "[3;4]"}},
        {"empty and blank lines skipped", "\n1;2\n\n \t\n[3;4]\n\n", {"[1;2]", "[3;4]"}},
        {"mixed forms", "[1;2]\n3\t4\n5;6\n7 8\n", {"[1;2]", "[3;4]", "[5;6]", "[7;8]"}},
    };
    // The rows share these checks, so the row's name is added to each failure; EXPECT, unlike
    // ASSERT, lets the remaining rows still run.
    for (const auto& row : rows) {
        const PastedVertices pasted = ReadPastedVertices(row.text);
        EXPECT_TRUE(pasted.accepted()) << row.name;
        // Lines count from 1, so 0 can stand for "no line at fault".
        EXPECT_EQ(pasted.faultyLine, 0) << row.name;
        EXPECT_EQ(pasted.lines, row.lines) << row.name;
        EXPECT_EQ(pasted.message(), "") << row.name;
    }
}

TEST(ReadPastedVertices, TheFirstLineThatIsNoVertexIsNamedAndNothingIsTaken)
{
    const struct {
        const char* name;
        const char* text;
        int faultyLine;
    } rows[] = {
        // What the entries refuse.
        {"plus sign", "+1\t2", 1},
        {"minus zero and digits", "-05\t1", 1},
        {"decimal comma", "1,5\t2", 1},
        {"decimal point", "1.5;2", 1},
        {"lone minus", "-\t2", 1},
        {"letters", "x\ty", 1},
        {"header row of a spreadsheet", "X\tY\n1\t2", 1},
        {"non-ASCII digit look-alike", "\xef\xbc\x91\t2", 1},
        // The file form with anything but two valid coordinates.
        {"empty X in brackets", "[;5]", 1},
        {"lone minus in brackets", "[-;-]", 1},
        {"minus zero and digits in brackets", "[-05;1]", 1},
        {"text after the bracket", "[1;2]x", 1},
        {"two brackets", "[1;2]]", 1},
        {"three numbers in brackets", "[1;2;3]", 1},
        {"space inside brackets", "[1; 2]", 1},
        {"no closing bracket", "[1;2", 1},
        {"brackets without a semicolon", "[12]", 1},
        {"comma in brackets", "[1,2]", 1},
        // Not exactly two numbers with one separator.
        {"one number", "5", 1},
        {"one number and a tab", "5\t", 1},
        {"one number and a semicolon", "5;", 1},
        {"three columns", "1\t2\t3", 1},
        {"an empty cell between", "1\t\t2", 1},
        {"two semicolons", "1;;2", 1},
        {"tab and semicolon", "1\t;2", 1},
        {"three numbers with spaces", "1 2 3", 1},
        {"lone CR inside a line", "1\t2\r3\t4", 1},
        // Which line is named: empty lines count.
        {"third of three", "1\t2\n3\t4\nfive", 3},
        {"after empty lines", "\n\n1\t2\n\nbad\n[1;2]\n", 5},
        {"only the first of two", "1 2\nx\n3 4\ny\n", 2},
        {"CR LF lines", "1\t2\r\n3\t4\r\n;\r\n", 3},
    };
    for (const auto& row : rows) {
        const PastedVertices pasted = ReadPastedVertices(row.text);
        EXPECT_FALSE(pasted.accepted()) << row.name;
        EXPECT_EQ(pasted.faultyLine, row.faultyLine) << row.name;
        EXPECT_EQ(pasted.lines, Lines{}) << row.name;
        // The whole wording is compared, and its number must match faultyLine.
        EXPECT_EQ(pasted.message(), "Ve schránce není vrchol na " + std::to_string(row.faultyLine) + ". řádku !")
            << row.name;
    }
}

TEST(ReadPastedVertices, ATextWithoutVerticesSaysSo)
{
    // Blank lines are skipped rather than faulty, so these texts are refused for having nothing
    // left, with a message of their own.
    for (const char* text : {"", "\n", "\r\n\r\n", " \t \n\t\n"}) {
        const PastedVertices pasted = ReadPastedVertices(text);
        EXPECT_FALSE(pasted.accepted()) << '"' << text << '"';
        // The same 0 as for an accepted text: faultyLine alone does not tell success from an empty
        // paste, accepted() does.
        EXPECT_EQ(pasted.faultyLine, 0) << '"' << text << '"';
        EXPECT_EQ(pasted.message(), "Schránka neobsahuje žádné vrcholy !") << '"' << text << '"';
    }
}

// The list holds coordinates that a trip through int32 would change or reject: 007 and -0 would
// lose their form, and 12345678901 does not fit.
TEST(ReadPastedVertices, AListCopiedOutOfTheProgramReadsBackUnchanged)
{
    // What the list copies: its lines, each followed by the line end; the lines came in typed or from
    // the entries, so their coordinates pass the entry check.
    const Lines list{"[0;0]", "[007;-0]", "[-2147483648;2147483647]", "[12345678901;5]"};
    for (const char* lineEnd : {"\n", "\r\n"}) {
        std::string copied;
        for (const std::string& line : list)
            copied += line + lineEnd;
        // Comparing the lines is enough here, because a refused text gives no lines and so differs
        // from this list.
        EXPECT_EQ(ReadPastedVertices(copied).lines, list) << (lineEnd[0] == '\r' ? "CR LF" : "LF");
    }
}

}  // namespace
