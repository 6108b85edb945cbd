#include "preview/PreviewSize.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* tag;
    std::vector<std::string> lines;
    int width, height;
};

TEST(PreviewWindowSize, FollowsTheExtentsWithinTheScreen)
{
    const Row rows[] = {
        {"narrow, raised to 400", {"[0;0]", "[100;0]", "[100;50]"}, 400, 137},
        {"negative x widens", {"[-100;0]", "[400;0]", "[100;200]"}, 550, 287},
        {"negative y heightens", {"[0;-20]", "[10;0]", "[0;30]"}, 400, 137},
        {"limited to the screen", {"[0;0]", "[5000;0]", "[0;5000]"}, 1920, 1080},
        {"the int32 extremes do not overflow", {"[-2147483648;-2147483648]", "[2147483647;2147483647]", "[0;0]"}, 1920, 1080},
        {"all negative: the maximum counts from 0", {"[-5;-3]", "[-2;-8]", "[-1;-1]"}, 400, 95},
    };
    for (const Row& row : rows) {
        const PreviewSize size = PreviewWindowSize(LineList(LineList::Kind::ListBox, row.lines), 1920, 1080);
        EXPECT_EQ(size.width, row.width) << row.tag;
        EXPECT_EQ(size.height, row.height) << row.tag;
    }
}

TEST(PreviewWindowSize, ReadsEveryXBeforeAnyY)
{
    const LineList list(LineList::Kind::ListBox, {"[1;-]", "[;2]", "[3;3]"});
    EXPECT_EQ(ErrorOf([&] { PreviewWindowSize(list, 800, 600); }), "'' is not a valid integer value");
}

TEST(CloseButtonTop, SitsInTheLowerHalfOfTheSpareHeight)
{
    EXPECT_EQ(CloseButtonTop(37, 25), 6);
    EXPECT_EQ(CloseButtonTop(25, 25), 0);
    EXPECT_EQ(CloseButtonTop(38, 25), 7);
}

}  // namespace
