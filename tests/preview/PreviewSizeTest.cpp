/*
 * Checks the preview window's size against extents, screen limits and scales, and the place of the
 * close button. The expected sizes are the spans plus 50 in width and 87 in height, held to the
 * screen and to a width of at least 400. The first test takes its extents from list lines through
 * PlainExtents and also compares them with those PreparePolygon keeps; the other size tests give
 * extents directly.
 */
#include "preview/PreviewSize.h"

#include "geometry/PolygonLists.h"
#include "geometry/ReferenceExtents.h"

#include <gtest/gtest.h>

namespace {

// The plain extents of the list as entered, read line by line.
ListExtents PlainExtents(const LineList& list)
{
    return {reference::Min(list, 'x'), reference::PlainMax(list, 'x'), reference::Min(list, 'y'),
            reference::PlainMax(list, 'y')};
}

TEST(PreviewWindowSize, FollowsTheExtentsWithinTheScreen)
{
    // Spans count from 0: x from -100 to 400 gives 500 + 50 = 550, while x from 300 to 500 also
    // gives 550, because the 300 is not subtracted. With y from -8 to -1 the height is 8 + 87 =
    // 95.
    const struct {
        const char* tag;
        std::vector<std::string> lines;
        int width, height;
    } rows[] = {
        {"narrow, raised to 400", {"[0;0]", "[100;0]", "[100;50]"}, 400, 137},
        {"negative x widens", {"[-100;0]", "[400;0]", "[100;200]"}, 550, 287},
        {"negative y heightens", {"[0;-20]", "[10;0]", "[0;30]"}, 400, 137},
        {"limited to the screen", {"[0;0]", "[5000;0]", "[0;5000]"}, 1920, 1080},
        {"the int32 extremes do not overflow",
         {"[-2147483648;-2147483648]", "[2147483647;2147483647]", "[0;0]"},
         1920,
         1080},
        {"all negative: the maximum counts from 0", {"[-5;-3]", "[-2;-8]", "[-1;-1]"}, 400, 95},
        {"all beyond 0: the minimum adds nothing", {"[300;100]", "[500;100]", "[400;200]"}, 550, 287},
    };
    for (const auto& row : rows) {
        const LineList list = ListBox(row.lines);
        const ListExtents extents = PlainExtents(list);
        // The extents the polygon commands keep, where the list can be prepared at all.
        if (const PreparedPolygon prepared = PreparePolygon(row.lines); prepared.preparation == Preparation::Ready) {
            const ListExtents& kept = prepared.polygon.listExtents;
            EXPECT_EQ(kept.minX, extents.minX) << row.tag;
            EXPECT_EQ(kept.maxX, extents.maxX) << row.tag;
            EXPECT_EQ(kept.minY, extents.minY) << row.tag;
            EXPECT_EQ(kept.maxY, extents.maxY) << row.tag;
        }
        // Uses the plain extents, so the size is checked even for a list that cannot be prepared.
        const PreviewSize size = PreviewWindowSize(extents, 1920, 1080);
        EXPECT_EQ(size.width, row.width) << row.tag;
        EXPECT_EQ(size.height, row.height) << row.tag;
    }
}

TEST(PreviewWindowSize, ARoomyScreenLimitsNothingAndANarrowOneKeepsTheMinimumWidth)
{
    const ListExtents extents{-100, 400, 0, 200};
    const PreviewSize roomy = PreviewWindowSize(extents, 4000, 3000);
    EXPECT_EQ(roomy.width, 550);
    EXPECT_EQ(roomy.height, 287);
    // The minimum width outranks the screen, so 300 still gives 400. Height has no such minimum
    // here: 287 is cut to 100.
    const PreviewSize narrow = PreviewWindowSize(extents, 300, 100);
    EXPECT_EQ(narrow.width, 400);
    EXPECT_EQ(narrow.height, 100);
}

TEST(PreviewWindowSize, AtAScaleIsTheWindowOfTheScaledListWithinTheScreen)
{
    // Only the spans are scaled, not the margins: at 10x, 40 x 30 gives 400 + 50 = 450 and 300 +
    // 87 = 387. The lowest int32 is written as a subtraction because 2147483648 alone does not fit
    // an int32.
    const struct {
        const char* tag;
        ListExtents extents;
        int scale, width, height;
    } rows[] = {
        {"the README's triangle at 1x", {0, 40, 0, 30}, 1, 400, 117},
        {"at 4x, still the minimum width", {0, 40, 0, 30}, 4, 400, 207},
        {"at 10x, wider than the minimum", {0, 40, 0, 30}, 10, 450, 387},
        {"negative minima scale too", {-10, 40, -5, 30}, 10, 550, 437},
        {"grows up to the screen", {0, 40, 0, 30}, 100, 1920, 1080},
        {"the int32 extremes at the largest scale do not overflow",
         {-2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647},
         1000,
         1920,
         1080},
    };
    for (const auto& row : rows) {
        const PreviewSize size = PreviewWindowSize(row.extents, 1920, 1080, row.scale);
        EXPECT_EQ(size.width, row.width) << row.tag;
        EXPECT_EQ(size.height, row.height) << row.tag;
    }
}

TEST(CloseButtonTop, SitsInTheLowerHalfOfTheSpareHeight)
{
    // Half the spare height, rounded up when odd: 37 - 25 = 12 gives 6, and 38 - 25 = 13 gives 7.
    EXPECT_EQ(CloseButtonTop(37, 25), 6);
    EXPECT_EQ(CloseButtonTop(25, 25), 0);
    EXPECT_EQ(CloseButtonTop(38, 25), 7);
}

}  // namespace
