// Lines that leave the picture: cutting them short must not move a pixel inside it. The rows hold
// what the same line draws on a larger picture, where nothing cuts it.
#include "preview/Canvas.h"
#include "support/CanvasRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(CanvasRegression, ALineCutAtThePicturesMarginKeepsThePixelsOfTheWholeLine)
{
    const struct {
        const char* tag;
        int width, height;
        int64_t x0, y0, x1, y1;
        const char* rows;
    } cases[] = {
        // The whole line steps from (0,0) to (1,-1); cut at y = -1 it ended at (2,-1) and passed (1,0).
        {"leaves through the top", 2, 2, 0, 0, 3, -2, "#.\n..\n"},
        {"leaves through the left", 2, 2, 0, 0, -2, 3, "#.\n..\n"},
        {"fuzz_canvas input 7a1grb5XPVc=", 5, 3, 0, 0, 548, -363, "#....\n.....\n.....\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Canvas canvas(c.width, c.height);
        canvas.moveTo(c.x0, c.y0);
        canvas.lineTo(c.x1, c.y1);
        EXPECT_EQ(CanvasRows(canvas), c.rows);
    }
}

}  // namespace
