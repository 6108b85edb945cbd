#pragma once
// The preview's picture as an SVG document: the canvas's drawing operations (Canvas.h) turned into
// vector elements in the same coordinates - the background a white rectangle with a black border,
// each mark a circle of radius 2 round its vertex, each run of lines one path. Lines and marks sit
// on pixel centres (the elements are moved by half a pixel as a group; the rectangle and the marks,
// whose boxes are pixel edges, are moved back), so the SVG lies over the PNG of the same picture.
#include <cstdint>
#include <string>

class SvgPicture {
public:
    SvgPicture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void ellipse(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void moveTo(int64_t x, int64_t y);
    void lineTo(int64_t x, int64_t y);

    // The whole document, UTF-8.
    std::string document();

private:
    void endPath();

    int width_;
    int height_;
    std::string body_;
    std::string path_;
    int64_t penX_ = 0;
    int64_t penY_ = 0;
    bool penMoved_ = false;
};
