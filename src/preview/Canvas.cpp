#include "preview/Canvas.h"
#include "platform/WideIntegers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), White)
{}

void Canvas::plot(int64_t x, int64_t y, uint8_t value)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<size_t>(y) * width_ + static_cast<size_t>(x)] = value;
}

void Canvas::rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(right - 1, width_ - 1);
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(bottom - 1, height_ - 1);
    if (x0 > x1)
        return;
    // Row by row: the top and bottom rows black, the others white between black sides.
    for (int64_t y = y0; y <= y1; ++y) {
        uint8_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
        std::fill(row + x0, row + x1 + 1, y == top || y == bottom - 1 ? Black : White);
        plot(left, y, Black);
        plot(right - 1, y, Black);
    }
}

void Canvas::ellipse(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    // Pixel (x, y) belongs to the ellipse when its centre lies inside the ellipse inscribed in the
    // box; it is outline when a 4-neighbour lies outside. A 4 x 4 box gives the rounded square
    //  .XX.
    //  X..X
    //  X..X
    //  .XX.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    const auto inside = [&](int64_t x, int64_t y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(right - 1, width_ - 1);
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(bottom - 1, height_ - 1);
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            plot(x, y, edge ? Black : White);
        }
}

void Canvas::moveTo(int64_t x, int64_t y)
{
    penX_ = x;
    penY_ = y;
}

void Canvas::lineTo(int64_t x, int64_t y)
{
    line(penX_, penY_, x, y);
    moveTo(x, y);
}

void Canvas::line(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    // Step along the longer axis; at step i the other coordinate is the line's, rounded half
    // away from the start: offset(i) = floor((2 * span * i + steps) / (2 * steps)), which never
    // decreases. Its closed form gives the steps inside the picture on both axes at once, so a line
    // costs what it draws however far outside it runs, and every pixel it draws is the one the whole
    // line has there. The end point itself is not drawn.
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const int64_t major0 = alongX ? x0 : y0, minor0 = alongX ? y0 : x0;
    const int64_t majorDelta = alongX ? dx : dy, minorDelta = alongX ? dy : dx;
    const int64_t steps = std::llabs(majorDelta);
    if (steps == 0)
        return;
    const int64_t majorStep = majorDelta > 0 ? 1 : -1, minorStep = minorDelta > 0 ? 1 : -1;
    const int64_t span = std::llabs(minorDelta);

    // The steps whose major coordinate lies inside the picture...
    const int64_t majorLimit = (alongX ? width_ : height_) - 1, minorLimit = (alongX ? height_ : width_) - 1;
    int64_t first = std::max<int64_t>(majorStep > 0 ? -major0 : major0 - majorLimit, 0);
    int64_t last = std::min<int64_t>(majorStep > 0 ? majorLimit - major0 : major0, steps - 1);
    // ... and whose offset keeps the minor coordinate inside: offsets from `low` to `high`.
    const int64_t low = minorStep > 0 ? -minor0 : minor0 - minorLimit;
    const int64_t high = minorStep > 0 ? minorLimit - minor0 : minor0;
    if (low > span || high < 0 || low > high)
        return;
    // offset(i) >= low  <=>  2 * span * i >= 2 * steps * low - steps
    if (low > 0)
        first = std::max<int64_t>(
            first, static_cast<int64_t>((2 * Int128{steps} * low - steps + 2 * span - 1) / (2 * Int128{span})));
    // offset(i) <= high  <=>  2 * span * i <= 2 * steps * (high + 1) - steps - 1
    if (high < span)
        last = std::min<int64_t>(
            last, static_cast<int64_t>((2 * Int128{steps} * (high + 1) - steps - 1) / (2 * Int128{span})));
    if (first > last)
        return;

    // From there on the division is carried step by step: the remainder grows by 2 * span < 2 * steps
    // and carries at most one into the offset.
    const Int128 start = 2 * Int128{span} * first + steps;
    int64_t offset = static_cast<int64_t>(start / (2 * Int128{steps}));
    int64_t remainder = static_cast<int64_t>(start % (2 * Int128{steps}));
    for (int64_t i = first; i <= last; ++i) {
        const int64_t major = major0 + majorStep * i, minor = minor0 + minorStep * offset;
        if (alongX)
            plot(major, minor, Black);
        else
            plot(minor, major, Black);
        remainder += 2 * span;
        if (remainder >= 2 * steps) {
            ++offset;
            remainder -= 2 * steps;
        }
    }
}
