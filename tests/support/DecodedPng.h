#pragma once
// A PNG file's pixels as grey values, read back with libpng's simplified API, so tests can compare a
// written picture with the canvas it came from.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

struct DecodedPng {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> grey;  // row by row
};

inline DecodedPng DecodePng(const std::string& bytes)
{
    DecodedPng decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return decoded;
    image.format = PNG_FORMAT_GRAY;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.grey.resize(PNG_IMAGE_SIZE(image));
    decoded.ok = png_image_finish_read(&image, nullptr, decoded.grey.data(), 0, nullptr) != 0;
    return decoded;
}
