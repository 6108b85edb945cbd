/*
 * Holds ScanVertexFile and CheckVertexFile to the results of the load command's separate steps,
 * which split the bytes into a TextList and check its lines. ExpectSameAsTheLoadCommand runs the
 * three on the same bytes and compares verdicts and, for accepted files, the lines and coordinate
 * tables too. It is fed fixed edge cases first, then random files.
 */
#include "files/VertexFileScan.h"

#include "RandomVertexFiles.h"
#include "files/ValidateLines.h"
#include "geometry/Outcome.h"
#include "support/LinesOf.h"
#include "support/TextList.h"

#include <gtest/gtest.h>

namespace {

std::string VerdictText(const VertexFileVerdict& verdict)
{
    return verdict.accepted() ? "accepted" : verdict.message();
}

// The load command's way: a hidden text list takes the bytes, the check judges its lines.
std::string LoadCommandVerdict(const std::string& bytes, TextList& lines)
{
    // The caller keeps the list, so the lines split here can be compared later with those of
    // SplitLines.
    lines.setText(bytes);
    return VerdictText(ValidateVertexFile(lines));
}

void ExpectSameAsTheLoadCommand(const std::string& bytes)
{
    TextList lines;
    // A line such as "[" makes the check throw, so each way runs inside Outcome and errors are
    // compared like verdicts.
    const std::string expected = Outcome([&] { return LoadCommandVerdict(bytes, lines); });
    ScannedVertexFile file;
    ASSERT_EQ(Outcome([&] {
                  file = ScanVertexFile(bytes);
                  return VerdictText(file.verdict);
              }),
              expected)
        << bytes;
    // The desktop's load checks without keeping anything, and must judge alike.
    ASSERT_EQ(Outcome([&] { return VerdictText(CheckVertexFile(bytes)); }), expected) << bytes;
    // For a refused file the verdict is the whole comparison; its table is not looked at.
    if (expected != "accepted")
        return;
    const std::vector<std::string_view> split = SplitLines(bytes);
    ASSERT_EQ(std::vector<std::string>(split.begin(), split.end()), LinesOf(lines)) << bytes;
    const VertexTable table = ReadVertexTable(ProgramLines(lines));
    ASSERT_EQ(file.table.x, table.x) << bytes;
    ASSERT_EQ(file.table.y, table.y) << bytes;
    // Accepted lines such as "[;5]" may hold coordinates that do not convert, so where and how
    // that fails must match as well.
    ASSERT_EQ(file.table.firstUnreadX, table.firstUnreadX) << bytes;
    ASSERT_EQ(file.table.firstUnreadY, table.firstUnreadY) << bytes;
    ASSERT_EQ(file.table.unreadXError, table.unreadXError) << bytes;
    ASSERT_EQ(file.table.unreadYError, table.unreadYError) << bytes;
}

TEST(ScanVertexFile, GivesTheLoadCommandsVerdictAndLines)
{
    const char* const files[] = {
        "",
        "\n",
        "\r\n",
        "[1;2]",
        "[1;2]\r\n",
        "[1;2]\n[3;4]",
        "[1;2]\r\r\n",
        "[1;2]\r",
        "\n[1;2]\n",
        "[1;2]\n\n",
        "[",
        "[-",
        "[5;-",
        "[5",
        "[5;6",
        "x[1;2]",
        "[1;2]]",
        "[-0;007]\r\n[;]\r\n",
        "[1;2]\r\n[1;2]x\r\n[\r\n",
    };
    for (const char* bytes : files)
        ExpectSameAsTheLoadCommand(bytes);
}

// Files of lines that load and lines that do not, and byte soups of the characters that matter.
TEST(ScanVertexFile, GivesTheLoadCommandsVerdictOnRandomFiles)
{
    // The fixed seed repeats the same files on each run, so a failure can be reproduced.
    RandomVertexText random(17);
    // Even rounds contain no faulty lines. In odd rounds 15% are faulty and 40% of those are of
    // the refused kind, about 6% of lines, so many files are still accepted.
    for (int round = 0; round < 6000; ++round)
        ExpectSameAsTheLoadCommand(RandomVertexFile(random, random.uniform(0, 8), round % 2 == 0 ? 0 : 15));
    // LF appears twice to be drawn twice as often as any other character, which gives more short
    // lines.
    const std::string alphabet = "[];-0123456789\r\n\n x";
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int length = random.uniform(0, 16); length > 0; --length)
            bytes += alphabet[static_cast<size_t>(random.uniform(0, static_cast<int>(alphabet.size()) - 1))];
        ExpectSameAsTheLoadCommand(bytes);
    }
}

}  // namespace
