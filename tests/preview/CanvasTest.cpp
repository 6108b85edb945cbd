#include "preview/Canvas.h"
#include "support/CanvasRows.h"

#include "platform/WideIntegers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

namespace {

TEST(Canvas, RectangleOutlinesTheOutermostPixelsOfItsBox)
{
    Canvas canvas(5, 4);
    canvas.rectangle(0, 0, 5, 4);
    EXPECT_EQ(CanvasRows(canvas), "#####\n#...#\n#...#\n#####\n");
}

TEST(Canvas, RectanglesCutByTheEdgeShowTheirInsidePart)
{
    struct Box {
        int64_t left, top, right, bottom;
        const char* rows;
    };
    for (const Box& box : {
             Box{-2, -1, 3, 2, "..###\n###..\n.....\n"},  // over the top-left corner: its inner sides
             Box{3, 1, 9, 9, "#####\n...##\n...#.\n"},    // past the right and the bottom
             Box{-9, -9, 9, 9, ".....\n.....\n.....\n"},  // over the whole picture: all inside
             Box{1, -4, 4, 2, "##.##\n.###.\n.....\n"},   // from above: its sides and bottom
             Box{2, 2, 2, 3, "#####\n.....\n.....\n"},    // no width: nothing
         }) {
        Canvas canvas(5, 3);
        canvas.moveTo(0, 0);
        canvas.lineTo(5, 0);  // a black row under the box's white inside
        canvas.rectangle(box.left, box.top, box.right, box.bottom);
        EXPECT_EQ(CanvasRows(canvas), box.rows) << box.left << " " << box.top << " " << box.right << " " << box.bottom;
    }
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

// The line's pixels straight from their formula: every step along the longer axis whose major
// coordinate is inside, its other coordinate rounded half away from the start, kept when inside.
std::string PlainLine(int width, int height, int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    std::string rows;
    for (int y = 0; y < height; ++y)
        rows += std::string(width, '.') + "\n";
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const int64_t steps = std::llabs(alongX ? dx : dy), span = std::llabs(alongX ? dy : dx);
    const int64_t major0 = alongX ? x0 : y0, size = alongX ? width : height;
    const bool forward = (alongX ? dx : dy) > 0;
    // Far lines: only the steps over the picture are looked at.
    const int64_t from = std::max<int64_t>(0, forward ? -major0 : major0 - (size - 1));
    const int64_t to = std::min<int64_t>(steps - 1, forward ? size - 1 - major0 : major0);
    for (int64_t i = from; i <= to; ++i) {
        const int64_t major = major0 + (forward ? i : -i);
        const auto offset = static_cast<int64_t>((2 * Int128{span} * i + steps) / (2 * Int128{steps}));
        const int64_t minor = (alongX ? y0 : x0) + ((alongX ? dy : dx) > 0 ? offset : -offset);
        const int64_t x = alongX ? major : minor, y = alongX ? minor : major;
        if (x >= 0 && y >= 0 && x < width && y < height)
            rows[static_cast<size_t>(y * (width + 1) + x)] = '#';
    }
    return rows;
}

TEST(Canvas, LinesDrawTheirFormulasPixelsWhereverTheyStartAndEnd)
{
    // Short lines around and across a small picture, steep and flat, and long ones that run far
    // past it on both axes at every slope, whose offsets need more than 64 bits on the way.
    std::mt19937_64 random(20261218);
    const auto near = [&random] { return std::uniform_int_distribution<int64_t>(-12, 20)(random); };
    const auto far = [&random] {
        return std::uniform_int_distribution<int64_t>(-5'000'000'000LL, 5'000'000'000LL)(random);
    };
    for (int k = 0; k < 6000; ++k) {
        const bool longLine = k % 3 == 0;
        const int64_t x0 = near(), y0 = near();
        int64_t x1 = longLine ? far() : near(), y1 = longLine ? far() : near();
        if (k % 6 == 3)  // through the picture with a slope of nearly one
            y1 = y0 + (x1 - x0) + (k % 5) - 2;
        Canvas canvas(9, 7);
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
        ASSERT_EQ(CanvasRows(canvas), PlainLine(9, 7, x0, y0, x1, y1))
            << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
    }
}

}  // namespace
