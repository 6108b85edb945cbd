/*
 * Pins down which vertex lines and files pass the check, and which line and character a refusal
 * names. Tables pair an input with one expected text, and verdictOf brings returned verdicts and
 * thrown messages into that same form. File rows are split by a TextList and judged by
 * ValidateVertexFile, which passes CheckVertexLine each line with its number counted from 1 and
 * stops at the first one not accepted. The line table also calls CheckVertexLine directly, so both
 * routes must agree.
 */
#include "files/ValidateVertexFile.h"
#include "files/ValidateLines.h"

#include "support/ErrorOf.h"
#include "support/TextList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Expected when the check throws instead of returning a verdict. In the tables below this happens
// when a line ends right after its opening bracket or a minus sign, whereas an end right after the
// semicolon is an ordinary format fault.
const char* const kRange = "Range check error";

std::string repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// A verdict as one text - "accepted", "format L:K", "trailing L" - or the message the check throws,
// so one table holds every outcome.
template <typename Check> std::string verdictOf(Check&& check)
{
    // Filled in from inside the lambda, because ErrorOf's own result is the error text. It stays
    // empty when check throws.
    std::string verdict;
    const std::string error = ErrorOf([&] {
        const VertexFileVerdict result = check();
        switch (result.fault) {
        case VertexFileVerdict::Fault::None:
            // If accepted() contradicts the fault, the text matches no row, so the mismatch fails
            // the test instead of passing as "accepted".
            verdict = result.accepted() ? "accepted" : "accepted() disagrees with fault";
            break;
        case VertexFileVerdict::Fault::Format:
            verdict = "format " + std::to_string(result.line) + ":" + std::to_string(result.character);
            break;
        // The character is left out, so rows for trailing text do not fix its value.
        case VertexFileVerdict::Fault::TrailingText:
            verdict = "trailing " + std::to_string(result.line);
            break;
        }
    });
    return error == "(no error)" ? verdict : error;
}

// The verdict on a file's bytes.
std::string verdictOn(const std::string& bytes)
{
    TextList lines;
    lines.setText(bytes);
    return verdictOf([&] { return ValidateVertexFile(lines); });
}

// The character is the offset of the offending byte counted from 0, except that a fault on the
// first byte is reported as 1. In "[1;2x]" the x has offset 4, giving 3:4, while "x[1;2]" and
// "[a;2]" both give 3:1. A line that stops on a digit names that digit, so "[12" gives 3:2; one
// that stops at the semicolon names the position after it, so "[1;" gives 3:3.
TEST(ValidateVertexFile, EachExampleLineAsLineThreeOfAFile)
{
    // Too large for a 64-bit integer, yet accepted: the check judges the form of a coordinate and
    // not its value.
    const std::string twentyDigits(20, '7');
    const struct {
        const char* tag;
        std::string line;
        std::string verdict;
    } rows[] = {
        {"plain vertex", "[12;-5]", "accepted"},
        {"zeros", "[0;0]", "accepted"},
        {"minus zero and leading zeros", "[-0;007]", "accepted"},
        {"minus zero then digits", "[-05;1]", "accepted"},
        {"empty x", "[;5]", "accepted"},
        {"empty y", "[5;]", "accepted"},
        {"lone minus signs", "[-;-]", "accepted"},
        {"twenty digits", "[" + twentyDigits + ";1]", "accepted"},
        {"empty line", "", "format 3:1"},
        {"text before the bracket", "x[1;2]", "format 3:1"},
        {"space before the bracket", " [1;2]", "format 3:1"},
        {"letter as x", "[a;2]", "format 3:1"},
        {"plus sign", "[+1;2]", "format 3:1"},
        {"ends on the first digit", "[5", "format 3:1"},
        {"letter after a digit", "[1a;2]", "format 3:2"},
        {"two minus signs in x", "[--1;2]", "format 3:2"},
        {"comma instead of semicolon", "[1,2]", "format 3:2"},
        {"ends inside x", "[12", "format 3:2"},
        {"ends inside negative x", "[-1", "format 3:2"},
        {"ends at the semicolon", "[1;", "format 3:3"},
        {"ends at the semicolon after a lone minus", "[-;", "format 3:3"},
        {"ends on the y digit", "[1;2", "format 3:3"},
        {"ends at the semicolon after negative x", "[-1;", "format 3:4"},
        {"ends inside y", "[1;23", "format 3:4"},
        {"letter after y", "[1;2x]", "format 3:4"},
        {"second semicolon", "[1;2;3]", "format 3:4"},
        {"two minus signs in y", "[1;--2]", "format 3:4"},
        {"round closing bracket", "[1;2)", "format 3:4"},
        {"space after the bracket", "[1;2] ", "trailing 3"},
        {"second closing bracket", "[1;2]]", "trailing 3"},
        {"bracket alone", "[", kRange},
        {"ends after the x minus", "[-", kRange},
        {"ends after the y minus", "[1;-", kRange},
        {"ends after the y minus with empty x", "[;-", kRange},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(verdictOn("[1;2]\r\n[-3;4]\r\n" + row.line + "\r\n[5;6]\r\n"), row.verdict) << row.tag;
        EXPECT_EQ(verdictOf([&] { return CheckVertexLine(row.line, 3); }), row.verdict)
            << row.tag << ": the line alone";
    }
}

TEST(ValidateVertexFile, WholeFilesReportTheirFirstFaultyLine)
{
    const struct {
        const char* tag;
        // Rows that contain a NUL need the s suffix, since a plain literal would be cut at that
        // byte.
        std::string bytes;
        std::string verdict;
    } rows[] = {
        {"empty file", "", "accepted"},
        {"final CR LF", "[1;2]\r\n[3;4]\r\n", "accepted"},
        {"no break after the last line", "[1;2]\r\n[3;4]", "accepted"},
        {"one extra CR LF at the end", "[1;2]\r\n[3;4]\r\n\r\n", "format 3:1"},
        {"empty line inside", "[1;2]\r\n\r\n[3;4]\r\n", "format 2:1"},
        {"faulty lines 2 and 5, line 5 unreadable", "[1;2]\r\n[1;2x]\r\n[3;4]\r\n[5;6]\r\n[\r\n", "format 2:4"},
        {"faulty lines 2 and 5, line 2 trailing", "[1;2]\r\n[1;2] \r\n[3;4]\r\n[5;6]\r\nx\r\n", "trailing 2"},
        {"unreadable line after accepted ones", "[1;2]\r\n[3;4]\r\n[1;-\r\n", kRange},
        {"LF only", "[1;2]\n[3;4]\n", "accepted"},
        {"LF only, fault on line 2", "[1;2]\n[3;4\n[5;6]\n", "format 2:3"},
        {"CR LF and LF mixed", "[1;2]\r\n[3;4]\n[5;6]\r\n", "accepted"},
        {"lone CR joins two vertices", "[1;2]\r[3;4]\r\n", "trailing 1"},
        {"CR only", "[1;2]\r[3;4]\r", "trailing 1"},
        {"CR before CR LF", "[1;2]\r\r\n", "trailing 1"},
        {"lone CR inside y", "[1;\r2]\r\n", "format 1:3"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[1;2]\r\n", "format 1:1"},
        {"NUL before the bracket", "\0[1;2]\r\n"s, "format 1:1"},
        {"NUL inside x", "[1\0;2]\r\n"s, "format 1:2"},
        {"NUL after the bracket", "[1;2]\0\r\n"s, "trailing 1"},
        {"superscript two as x", "[\xB2;1]\r\n", "format 1:1"},
        {"Windows-1250 letter after y", "[1;2\xE1]\r\n", "format 1:4"},
        {"byte 255 as y", "[1;\xFF]\r\n", "format 1:3"},
        {"UTF-8 letter after the bracket", "[1;2]ř\r\n", "trailing 1"},
        {"two-digit line and character", repeated("[1;-2]\n", 11) + "[123456789x;1]\n", "format 12:10"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(verdictOn(row.bytes), row.verdict) << row.tag;
}

// The texts are compared exactly, spacing and punctuation included. In "[12;3x]" the x has offset
// 5, which the message gives as character 5 without adding one.
TEST(ValidateVertexFile, MessagesNameTheLineAndCharacter)
{
    const struct {
        const char* tag;
        std::string bytes;
        std::string message;
    } rows[] = {
        {"format error", "[1;2]\r\n[3;4]\r\n[12;3x]\r\n", "Soubor má špatný formát! - chyba na 3. řádku , 5. znak."},
        {"format error past line nine", repeated("[1;2]\r\n", 11) + "[123456789x;1]\r\n",
         "Soubor má špatný formát! - chyba na 12. řádku , 10. znak."},
        {"trailing text", "[1;2]\r\n[3;4]x\r\n", "Soubor obsahuje nadbytečné informace na 2. řádku !"},
        {"accepted", "[1;2]\r\n", ""},
    };
    for (const auto& row : rows) {
        TextList lines;
        lines.setText(row.bytes);
        EXPECT_EQ(ValidateVertexFile(lines).message(), row.message) << row.tag;
    }
}

}  // namespace
