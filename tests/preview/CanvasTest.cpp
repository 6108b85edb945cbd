#include "preview/Canvas.h"
#include "support/CanvasRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Canvas, RectangleOutlinesTheOutermostPixelsOfItsBox)
{
    Canvas canvas(5, 4);
    canvas.rectangle(0, 0, 5, 4);
    EXPECT_EQ(CanvasRows(canvas), "#####\n#...#\n#...#\n#####\n");
}

TEST(Canvas, AFourPixelEllipseIsASmallCircleFilledWhite)
{
    Canvas canvas(6, 6);
    canvas.moveTo(0, 2);
    canvas.lineTo(6, 2);  // a line through the box: the mark's fill covers it
    canvas.ellipse(1, 1, 5, 5);
    EXPECT_EQ(CanvasRows(canvas), "......\n"
                                  "..##..\n"
                                  "##..##\n"
                                  ".#..#.\n"
                                  "..##..\n"
                                  "......\n");
}

TEST(Canvas, AMarkOnTheBottomEdgeShowsItsUpperHalf)
{
    Canvas canvas(6, 3);
    canvas.ellipse(1, 1, 5, 5);  // centred on row 3, one below the last row
    EXPECT_EQ(CanvasRows(canvas), "......\n..##..\n.#..#.\n");
}

TEST(Canvas, LineToStopsShortOfItsEndPoint)
{
    Canvas canvas(5, 5);
    canvas.moveTo(0, 0);
    canvas.lineTo(4, 0);
    canvas.lineTo(4, 4);
    canvas.lineTo(0, 0);  // a diagonal back to the start
    canvas.lineTo(0, 0);  // zero length: nothing
    EXPECT_EQ(CanvasRows(canvas), "#####\n"
                                  ".#..#\n"
                                  "..#.#\n"
                                  "...##\n"
                                  "....#\n");
}

TEST(Canvas, LinesFarOutsideAreClippedQuicklyAndDrawTheVisiblePart)
{
    Canvas canvas(4, 3);
    canvas.moveTo(-4000000000LL, 1);
    canvas.lineTo(4000000000LL, 1);  // crosses the whole picture
    canvas.moveTo(2, -4000000000LL);
    canvas.lineTo(2, -1);  // ends just above the picture
    canvas.moveTo(-5, -5);
    canvas.lineTo(-1, 9000000000LL);  // never enters
    EXPECT_EQ(CanvasRows(canvas), "....\n####\n....\n");
}

}  // namespace
