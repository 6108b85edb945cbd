/*
 * Checks how ForEachLine cuts a text into lines and when it stops. LinesOf copies each line it is
 * handed into a string, so both tests compare plain vectors. The first test varies the line
 * breaks, the second the number of lines taken.
 */
#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The limit is tested after the line is stored, so the line that reaches it is kept, and a limit
// of 0 would still take one.
Lines LinesOf(std::string_view text, size_t stopAfter = SIZE_MAX)
{
    Lines lines;
    ForEachLine(text, [&](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < stopAfter;
    });
    return lines;
}

TEST(ForEachLine, EndsALineAtLFWithoutTheCRBeforeIt)
{
    const struct {
        const char* tag;
        std::string text;
        Lines lines;
    } rows[] = {
        {"empty text", "", {}},
        {"one line without break", "[1;2]", {"[1;2]"}},
        {"final CR LF", "[1;2]\r\n", {"[1;2]"}},
        {"extra CR LF", "[1;2]\r\n\r\n", {"[1;2]", ""}},
        {"only LF", "\n", {""}},
        {"LF alone ends a line", "a\nb\n", {"a", "b"}},
        {"lone CR stays in its line", "a\rb\r\n", {"a\rb"}},
        {"CR before CR LF stays", "a\r\r\n", {"a\r"}},
        {"a final CR without LF stays", "a\r", {"a\r"}},
        {"empty lines inside count", "a\r\n\r\nb", {"a", "", "b"}},
        {"a NUL is an ordinary byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LinesOf(row.text), row.lines) << row.tag;
}

TEST(ForEachLine, StopsOnceTheTakerAnswersFalse)
{
    EXPECT_EQ(LinesOf("a\nb\nc\n", 2), (Lines{"a", "b"}));
    EXPECT_EQ(LinesOf("a\r\nb", 1), (Lines{"a"}));
    // The limit falls on the last line, which has no LF.
    EXPECT_EQ(LinesOf("a\nb", 2), (Lines{"a", "b"}));
}

}  // namespace
