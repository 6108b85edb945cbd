#include "vertices/VertexLineForm.h"
#include "support/StrToInt.h"

#include "geometry/RandomVertexText.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "vertices/VertexText.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace {

const char* const kPast = "(past the end)";

std::string Text(const std::optional<std::string_view>& text) { return text ? std::string(*text) : kPast; }

// The list readers of VertexText.h on a list of one line.
std::string VertexXOf(const std::string& line) { return VertexX(LineList({line}), 0); }
std::string VertexYOf(const std::string& line) { return VertexY(LineList({line}), 0); }

// What a throwing reader of VertexText.h gives: the text, or kPast where it steps past the end.
template <typename Reader> std::string ByReader(Reader reader, const std::string& line)
{
    try {
        return reader(line);
    } catch (const PlocharError& error) {
        EXPECT_EQ(error.message(), ErrorText::RangeCheck) << line;
        return kPast;
    }
}

TEST(VertexLineForm, TheTextsRunUpToTheirDelimiters)
{
    const struct {
        const char* line;
        const char* x;
        const char* y;
    } rows[] = {
        {"[12;-5]", "12", "-5"}, {"[007;-0]", "007", "-0"}, {"[;4]", "", "4"},      {"[3;4]x", "3", "4"},
        {"[3;4;5]", "3", "4;5"}, {"[3;4", "3", kPast},      {"[34]", kPast, kPast}, {"(5;6]", "5", "6"},
        {";5;6]", "5", "5;6"},   {"[5;]]", "5", ""},        {"", kPast, kPast},     {"[", kPast, kPast},
        {";", kPast, kPast},     {"[;", "", kPast},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Text(VertexXText(row.line)), row.x) << row.line;
        EXPECT_EQ(Text(VertexYText(row.line)), row.y) << row.line;
        EXPECT_EQ(ByReader(VertexXOf, row.line), row.x) << row.line;
        EXPECT_EQ(ByReader(VertexYOf, row.line), row.y) << row.line;
    }
}

TEST(VertexLineForm, ThePlainFormIsWhatTheProgramWrites)
{
    const struct {
        const char* line;
        bool plain;
    } rows[] = {
        {"[12;-5]", true},
        {"[-0;007]", true},
        {"[;]", true},
        {"[-;-]", true},
        {"[00000000000000000000001;2]", true},
        {"[1;2]x", false},
        {"(1;2]", false},
        {"[1;2;3]", false},
        {"[--1;2]", false},
        {"[+1;2]", false},
        {"[1;2]]", false},
        {"", false},
        {"[", false},
        {"[1;2", false},
        {" [1;2]", false},
        {"[1;2]\r", false},
        {"[1 ;2]", false},
        {"[1;-2-]", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WalkVertexLine(row.line).plain(), row.plain) << row.line;
}

TEST(VertexLineForm, TheFastReaderTakesShortNumbersOnly)
{
    const struct {
        const char* line;
        std::optional<std::pair<int32_t, int32_t>> numbers;
    } rows[] = {
        {"[12;-5]", std::make_pair(12, -5)},
        {"[-0;007]", std::make_pair(0, 7)},
        {"[-2147483648;2147483647]", std::make_pair(-2147483647 - 1, 2147483647)},
        {"[0000000005;-000000001]", std::make_pair(5, -1)},
        {"(5;6]", std::nullopt},
        {"[5;6]x", std::nullopt},
        {"[3;4;5]", std::nullopt},
        {"[00000000005;1]", std::nullopt},
        {"[2147483648;1]", std::nullopt},
        {"[1;-2147483649]", std::nullopt},
        {"[;5]", std::nullopt},
        {"[-;5]", std::nullopt},
        {";1;2]", std::nullopt},
        {"[1;2", std::nullopt},
        {"[1;]", std::nullopt},
    };
    for (const auto& row : rows) {
        int32_t x = 0, y = 0;
        const bool read = ReadPlainVertexLine(row.line, x, y);
        EXPECT_EQ(read, row.numbers.has_value()) << row.line;
        if (read && row.numbers) {
            EXPECT_EQ(x, row.numbers->first) << row.line;
            EXPECT_EQ(y, row.numbers->second) << row.line;
        }
    }
    // An empty line as a view without any data behind it, as an empty list line may be.
    int32_t x = 0, y = 0;
    EXPECT_FALSE(ReadPlainVertexLine(std::string_view(), x, y));
}

// Random lines of every kind: the readers' texts agree with the throwing readers, the plain form with
// its pattern, and the fast reader takes exactly the plain lines whose two texts are short numbers,
// with the numbers the readers and StrToInt give.
TEST(VertexLineForm, AgreesWithTheReadersOnRandomLines)
{
    RandomVertexText random(29);
    const std::regex plainForm(R"(\[-?[0-9]*;-?[0-9]*\])");
    const std::regex shortNumber("-?[0-9]{1,10}");
    const std::string alphabet = "[];;--0123456789x ";
    int fast = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string line;
        if (round % 2) {
            line = random.vertexLines(1, random.scale(), 30).front();
        } else {
            for (int length = random.uniform(0, 14); length > 0; --length)
                line += alphabet[static_cast<size_t>(random.uniform(0, static_cast<int>(alphabet.size()) - 1))];
        }
        const std::optional<std::string_view> xText = VertexXText(line), yText = VertexYText(line);
        ASSERT_EQ(Text(xText), ByReader(VertexXOf, line)) << line;
        ASSERT_EQ(Text(yText), ByReader(VertexYOf, line)) << line;
        const bool plain = std::regex_match(line, plainForm);
        ASSERT_EQ(WalkVertexLine(line).plain(), plain) << line;

        const auto isShort = [&](const std::optional<std::string_view>& text) {
            int32_t ignored = 0;
            return text && std::regex_match(text->begin(), text->end(), shortNumber) && TryStrToInt(*text, ignored);
        };
        int32_t x = 0, y = 0;
        const bool read = ReadPlainVertexLine(line, x, y);
        ASSERT_EQ(read, plain && isShort(xText) && isShort(yText)) << line;
        if (read) {
            ASSERT_EQ(x, StrToInt(*xText)) << line;
            ASSERT_EQ(y, StrToInt(*yText)) << line;
        }
        fast += read;
    }
    EXPECT_GT(fast, 10000) << "most generated vertex lines should take the fast way";
}

// The reader of a line inside a longer text, as the file scan uses it: whatever follows the line, it
// reads the line exactly when the line alone reads, with the same numbers, and stops right after its
// "]". Digit runs of every length from 0 to 12, so that runs shorter and longer than a machine word
// meet every kind of byte after them.
TEST(VertexLineForm, ReadsALineInsideALongerTextAsTheLineAlone)
{
    RandomVertexText random(31);
    const std::string alphabet = "0123456789];-\r\nx[";
    const auto digits = [&](int count) {
        std::string run;
        for (int i = 0; i < count; ++i)
            run += static_cast<char>('0' + random.uniform(0, 9));
        return run;
    };
    const auto junk = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += alphabet[static_cast<size_t>(random.uniform(0, static_cast<int>(alphabet.size()) - 1))];
        return text;
    };
    int read = 0;
    for (int round = 0; round < 60000; ++round) {
        std::string line = "[";
        line += random.chance(30) ? "-" : "";
        line += digits(random.uniform(0, 12));
        line += random.chance(95) ? ";" : junk(1);
        line += random.chance(30) ? "-" : "";
        line += digits(random.uniform(0, 12));
        line += random.chance(95) ? "]" : junk(1);
        const std::string text = line + junk(random.uniform(0, 12));
        int32_t x = 0, y = 0, lineX = 0, lineY = 0;
        const char* const end = ReadPlainVertex(text.data(), text.data() + text.size(), x, y);
        const bool lineRead = ReadPlainVertexLine(line, lineX, lineY);
        ASSERT_EQ(end == text.data() + line.size(), lineRead) << text;
        if (end) {
            // Read up to a "]" inside the line: the line itself is not plain-read then.
            ASSERT_TRUE(end == text.data() + line.size() || !lineRead) << text;
            ASSERT_EQ(end[-1], ']') << text;
        }
        if (lineRead) {
            ASSERT_EQ(x, lineX) << text;
            ASSERT_EQ(y, lineY) << text;
            ASSERT_EQ(x, StrToInt(*VertexXText(line))) << text;
            ASSERT_EQ(y, StrToInt(*VertexYText(line))) << text;
        }
        read += lineRead;
    }
    EXPECT_GT(read, 10000) << "many generated lines should read";
}

}  // namespace
