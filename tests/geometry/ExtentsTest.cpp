#include "geometry/Extents.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceExtents.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

TEST(Extents, MinimumAndMaximumOfTheSelectedAxis)
{
    const struct {
        const char* tag;
        std::vector<std::string> lines;
        char axis;
        int32_t min, max;
    } rows[] = {
        {"x of an all-negative list: the maximum stays 0", {"[-5;-3]", "[-2;-8]"}, 'x', -5, 0},
        {"y of an all-negative list: the maximum stays 0", {"[-5;-3]", "[-2;-8]"}, 'y', -8, 0},
        {"upper-case X selects x", {"[3;4]", "[1;9]"}, 'X', 1, 3},
        {"upper-case Y selects y", {"[3;4]", "[1;9]"}, 'Y', 4, 9},
        {"z selects nothing on a positive list", {"[3;4]", "[1;9]"}, 'z', 0, 0},
        {"leading zeros and minus zero convert", {"[007;-0]", "[-0;12]"}, 'x', 0, 7},
        {"the int32 limits", {"[-2147483648;0]", "[2147483647;0]"}, 'x', -2147483647 - 1, 2147483647},
        {"only the selected axis is read", {"[;5]", "[3;4]"}, 'y', 4, 5},
    };
    for (const auto& row : rows) {
        const LineList list = ListBox(row.lines);
        EXPECT_EQ(MinCoordinate(list, row.axis), row.min) << row.tag;
        EXPECT_EQ(MaxCoordinate(list, row.axis), row.max) << row.tag;
    }
}

TEST(Extents, AnEmptyListFailsForTheMinimumOnlyWhereAnAxisIsRead)
{
    const LineList listBox(LineList::Kind::ListBox);
    const LineList hidden(LineList::Kind::HiddenText);
    EXPECT_EQ(ErrorOf([&] { MinCoordinate(listBox, 'x'); }), "List index out of bounds (0)");
    EXPECT_EQ(ErrorOf([&] { MinCoordinate(hidden, 'y'); }), "Range check error");
    EXPECT_EQ(ErrorOf([&] { BoxCentre(listBox); }), "List index out of bounds (0)");
    EXPECT_EQ(MaxCoordinate(listBox, 'x'), 0);
    EXPECT_EQ(MinCoordinate(listBox, 'z'), 0) << "another letter reads nothing";
}

TEST(Extents, BoxCentreHalvesTheExtentTowardTheMinimum)
{
    const struct {
        const char* tag;
        Points points;
        float cx, cy;
    } rows[] = {
        {"rectangle: y from 0 to 3 gives 1, not 1.5", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 2, 1},
        {"odd extent 101 to 200 loses its half", {{101, 7}, {200, 7}, {150, 9}}, 150, 8},
        {"extent 100 to 200", {{100, 0}, {200, 0}, {150, 1}}, 150, 0},
        {"negative minimum against the maximum's 0", {{-10, -10}, {-4, -6}}, -5, -5},
        {"the whole int32 range, without overflow", {{-2147483648LL, -2147483648LL}, {2147483647, 2147483647}}, -1, -1},
        {"the centre 16777217 rounds to a single", {{0, 0}, {33554435, 0}}, 16777216, 0},
    };
    for (const auto& row : rows) {
        const Centre centre = BoxCentre(VertexList(row.points));
        EXPECT_EQ(centre.cx, row.cx) << row.tag;
        EXPECT_EQ(centre.cy, row.cy) << row.tag;
    }
}

}  // namespace

namespace {

TEST(Extents, MatchReadingEveryLineOnRandomLists)
{
    RandomVertexText random(41);
    for (int round = 0; round < 4000; ++round) {
        const int n = random.uniform(0, 8);
        const LineList list(round % 2 ? LineList::Kind::ListBox : LineList::Kind::HiddenText,
                            random.vertexLines(n, random.scale(), round % 3 == 0 ? 12 : 0));
        for (const char axis : {'x', 'Y'}) {
            const char lower = static_cast<char>(std::tolower(axis));
            ASSERT_EQ(Outcome([&] { return std::to_string(MinCoordinate(list, axis)); }),
                      Outcome([&] { return std::to_string(reference::Min(list, lower)); }))
                << axis << " " << Joined(list);
            ASSERT_EQ(Outcome([&] { return std::to_string(MaxCoordinate(list, axis)); }),
                      Outcome([&] { return std::to_string(reference::Max(list, lower)); }))
                << axis << " " << Joined(list);
        }
        const auto centre = [](const Centre& c) { return Bits(c.cx) + " " + Bits(c.cy); };
        ASSERT_EQ(Outcome([&] { return centre(BoxCentre(list)); }), Outcome([&] { return centre(reference::BoxCentre(list)); }))
            << Joined(list);
    }
}

}  // namespace
