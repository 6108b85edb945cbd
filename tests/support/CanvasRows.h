#pragma once
// A picture as text rows of '#' (black) and '.' (white), so a test states the pixels it expects.
#include "preview/Canvas.h"

#include <string>

inline std::string CanvasRows(const Canvas& canvas)
{
    std::string text;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            text += canvas.pixel(x, y) == Canvas::Black ? '#' : '.';
        text += '\n';
    }
    return text;
}
