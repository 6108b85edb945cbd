#include "geometry/VertexTable.h"

#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "vertices/VertexText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What VertexX or VertexY and StrToInt make of a line: the number, or nothing when either throws.
template <typename Reader>
std::optional<int32_t> ReadByReaders(const LineList& list, int i, Reader reader)
{
    try {
        return StrToInt(reader(list, i));
    } catch (const PlocharError&) {
        return std::nullopt;
    }
}

void ExpectSameAsTheReaders(const LineList& list)
{
    const VertexTable table = ReadVertexTable(list);
    ASSERT_EQ(table.count(), list.count());
    int firstUnreadX = -1, firstUnreadY = -1;
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<int32_t> x = ReadByReaders(list, i, VertexX);
        const std::optional<int32_t> y = ReadByReaders(list, i, VertexY);
        if (x) {
            ASSERT_EQ(table.x[static_cast<size_t>(i)], *x) << list.get(i);
        } else if (firstUnreadX < 0) {
            firstUnreadX = i;
        }
        if (y) {
            ASSERT_EQ(table.y[static_cast<size_t>(i)], *y) << list.get(i);
        } else if (firstUnreadY < 0) {
            firstUnreadY = i;
        }
    }
    ASSERT_EQ(table.firstUnreadX, firstUnreadX) << Joined(list);
    ASSERT_EQ(table.firstUnreadY, firstUnreadY) << Joined(list);
}

TEST(VertexTable, ReadsEachLineAsTheReadersAndStrToIntDo)
{
    const std::vector<std::string> lines = {
        "[12;-5]", "[007;-0]", "[;4]", "[3;4]x", "[3;4;5]", "[3;4", "[34]", "BUFFER", "(5;6]", "[-0;007]",
        "[-2147483648;2147483647]", "[-2147483649;0]", "[0;2147483648]", "[00000000000000000005;-00000000002147483648]",
        "[9999999999;1]", ";5]", ";5;6]", "[5;]]", "[", "", "[-;-]", "[+5;5]", "[5 ;5]", "[1;2]]"};
    for (const std::string& line : lines)
        ExpectSameAsTheReaders(ListBox({line}));
    ExpectSameAsTheReaders(ListBox(lines));
}

// Lines made of the characters that matter to the readers, in any order.
TEST(VertexTable, ReadsRandomLinesAsTheReadersDo)
{
    RandomVertexText random(3);
    const std::string alphabet = "[];;--0123456789x ";
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        for (int length = random.uniform(0, 14); length > 0; --length)
            line += alphabet[static_cast<size_t>(random.uniform(0, static_cast<int>(alphabet.size()) - 1))];
        ExpectSameAsTheReaders(ListBox({line}));
    }
    for (int round = 0; round < 2000; ++round)
        ExpectSameAsTheReaders(ListBox(random.vertexLines(random.uniform(0, 6), random.scale(), 20)));
}

}  // namespace
