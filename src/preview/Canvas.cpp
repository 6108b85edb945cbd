#include "preview/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), White)
{
}

void Canvas::plot(int64_t x, int64_t y, uint8_t value)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<size_t>(y) * width_ + static_cast<size_t>(x)] = value;
}

void Canvas::rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(right - 1, width_ - 1);
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(bottom - 1, height_ - 1);
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) {
            const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
            plot(x, y, edge ? Black : White);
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
    if (x0 == x1 && y0 == y1)
        return;
    // A line far outside is cut to a margin one pixel around the picture first, so the work is
    // bounded by the picture's size. The cut only happens off the picture, where nothing is drawn.
    const double left = -1, top = -1, right = width_, bottom = height_;
    double t0 = 0, t1 = 1;
    const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
    const auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!clip(-dx, x0 - left) || !clip(dx, right - x0) || !clip(-dy, y0 - top) || !clip(dy, bottom - y0))
        return;
    int64_t sx = x0, sy = y0, ex = x1, ey = y1;
    if (t0 > 0) {
        sx = std::llround(x0 + t0 * dx);
        sy = std::llround(y0 + t0 * dy);
    }
    const bool endClipped = t1 < 1;
    if (endClipped) {
        ex = std::llround(x0 + t1 * dx);
        ey = std::llround(y0 + t1 * dy);
    }

    // Bresenham from start to end; the end pixel itself is not drawn.
    const int64_t adx = std::llabs(ex - sx), ady = std::llabs(ey - sy);
    const int64_t stepX = sx < ex ? 1 : -1, stepY = sy < ey ? 1 : -1;
    int64_t error = adx - ady;
    int64_t x = sx, y = sy;
    while (!(x == ex && y == ey)) {
        plot(x, y, Black);
        const int64_t twice = 2 * error;
        if (twice > -ady) {
            error -= ady;
            x += stepX;
        }
        if (twice < adx) {
            error += adx;
            y += stepY;
        }
    }
    if (endClipped)
        plot(x, y, Black);
}
