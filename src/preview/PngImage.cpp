/*
 * Turns a canvas into PNG bytes in memory: EncodePng owns the string, Encode drives libpng, and
 * Append receives each encoded chunk. Failures return as false plus a flag in Output, which
 * EncodePng turns into the matching exception.
 */
#include "preview/PngImage.h"

#include <png.h>

#include <new>
#include <stdexcept>

namespace {

// What libpng's callbacks report back; libpng unwinds with longjmp, never through C++ frames.
struct Output {
    std::string* bytes;
    bool outOfMemory = false;
};

void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* output = static_cast<Output*>(png_get_io_ptr(png));
    try {
        output->bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        // Set before png_error, which does not return.
        output->outOfMemory = true;
        png_error(png, "out of memory");
    }
}

// A string needs no flushing, but a null callback would select libpng's own stdio flush.
void Flush(png_structp) {}

// Only plain pointers live here, as setjmp requires; false when libpng gave up.
bool Encode(const Canvas& canvas, Output& output)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // A later libpng error jumps back here with a nonzero value, so both failures share one
    // cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()), static_cast<png_uint_32>(canvas.height()), 8,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed without padding: at width 400, row 2 starts at byte 800.
    for (int row = 0; row < canvas.height(); ++row)
        png_write_row(png, canvas.bits() + static_cast<size_t>(row) * static_cast<size_t>(canvas.width()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string EncodePng(const Canvas& canvas)
{
    std::string bytes;
    Output output{&bytes};
    if (!Encode(canvas, output)) {
        if (output.outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("The picture cannot be encoded as PNG.");
    }
    return bytes;
}
