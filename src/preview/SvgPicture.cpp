/*
 * Collects drawing calls as SVG text: shapes go straight into body_, while consecutive lines
 * gather in path_ until a shape or document() closes them into one element. The pen position
 * outlives a closed path, so drawing can continue from it.
 */
#include "preview/SvgPicture.h"

namespace {

std::string Number(int64_t value) { return std::to_string(value); }

}  // namespace

SvgPicture::SvgPicture(int width, int height) : width_(width), height_(height) {}

void SvgPicture::rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    // Pending lines go out first, because later SVG elements paint over earlier ones.
    endPath();
    // Outlined along its outermost pixels as on the canvas: a 2-unit stroke on the box's edge, whose
    // outer half the picture's edge cuts off at the picture's own size.
    body_ += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(right - left) +
             "\" height=\"" + Number(bottom - top) +
             "\" fill=\"white\" stroke=\"black\" stroke-width=\"2\" transform=\"translate(-0.5 -0.5)\"/>\n";
}

void SvgPicture::ellipse(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    endPath();
    // A box from 8 to 12 gives centre 10 and radius 2. The shift cancels the document group's half
    // unit, which is there to run lines through pixel centres.
    body_ += "<ellipse class=\"mark\" cx=\"" + Number((left + right) / 2) + "\" cy=\"" + Number((top + bottom) / 2) +
             "\" rx=\"" + Number((right - left) / 2) + "\" ry=\"" + Number((bottom - top) / 2) +
             "\" transform=\"translate(-0.5 -0.5)\"/>\n";
}

void SvgPicture::moveTo(int64_t x, int64_t y)
{
    // Only noted here; a move with no line after it leaves nothing in the path.
    penX_ = x;
    penY_ = y;
    penMoved_ = true;
}

void SvgPicture::lineTo(int64_t x, int64_t y)
{
    // An empty path needs its own starting point even when the pen has not moved since the last
    // one was closed.
    if (penMoved_ || path_.empty()) {
        path_ += (path_.empty() ? "M" : " M") + Number(penX_) + " " + Number(penY_);
        penMoved_ = false;
    }
    path_ += " L" + Number(x) + " " + Number(y);
    penX_ = x;
    penY_ = y;
}

void SvgPicture::endPath()
{
    if (path_.empty())
        return;
    body_ += "<path class=\"line\" d=\"" + path_ + "\"/>\n";
    path_.clear();
}

std::string SvgPicture::document()
{
    // Without this, lines drawn last would be missing; a repeated call finds the path empty and
    // adds nothing.
    endPath();
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "<style>.mark{fill:white;stroke:black;stroke-width:1}.line{fill:none;stroke:black;stroke-width:1}</style>\n"
           "<g transform=\"translate(0.5 0.5)\">\n" +
           body_ + "</g>\n</svg>\n";
}
