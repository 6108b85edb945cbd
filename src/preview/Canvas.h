#pragma once
// The preview's drawing surface: a W x H picture of black and white pixels with the drawing
// operations the preview uses, each following the usual raster conventions of desktop canvases:
//  - a rectangle or ellipse box excludes its right and bottom edges;
//  - lineTo draws from the pen position up to, but not including, the end point;
//  - everything outside the picture is clipped, however far away it lies.
// Coordinates are 64-bit so vertex coordinates and flipped rows never overflow.
#include <cstddef>
#include <cstdint>
#include <vector>

class Canvas {
public:
    static constexpr uint8_t Black = 0;
    static constexpr uint8_t White = 255;

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const uint8_t* bits() const { return pixels_.data(); }

    // Filled with the brush (white), outlined with the pen (black) along the box's outermost pixels.
    void rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom);
    // The ellipse inscribed in the box, filled white and outlined black. A 4 x 4 box is a small circle.
    void ellipse(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void moveTo(int64_t x, int64_t y);
    void lineTo(int64_t x, int64_t y);

private:
    void plot(int64_t x, int64_t y, uint8_t value);
    void line(int64_t x0, int64_t y0, int64_t x1, int64_t y1);

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    int64_t penX_ = 0;
    int64_t penY_ = 0;
};
