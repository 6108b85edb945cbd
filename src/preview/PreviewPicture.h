#pragma once
// The preview's picture of a prepared polygon, drawn on a canvas of the image's size, one unit per
// pixel with y up (a vertex (x, y) sits at column x, row H - y). In drawing order:
//   1. the background: the whole picture as a white rectangle with a black border;
//   2. a small circle (a 4 x 4 ellipse box) at every vertex of the working copy, in list order;
//   3. with axes: the vertical line through the box centre from the smallest to the largest y, then
//      the horizontal one from the smallest to the largest x;
//   4. the outline: from the first ordered vertex through every vertex and back to the first;
//   5. with the fan: a line from the box centre to every ordered vertex.
// At another scale (PreviewScale.h) the picture is that of the same ordered polygon with every
// translated coordinate scaled (in 64 bits): lines stay one pixel wide and marks keep their size, and
// the box centre is the scaled box's own centre, as the 1x picture of the scaled polygon has it.
//
// The same drawing goes onto a canvas (pixels, for the window, PNG files and the clipboard) or into
// an SVG picture (the same marks and lines as vector elements in the same coordinates).
#include "geometry/polygon/PolygonPipeline.h"
#include "platform/CoreTexts.h"
#include "preview/Canvas.h"
#include "preview/PreviewScale.h"
#include "preview/SvgPicture.h"

// The axes and the fan are drawn only for a polygon that passes the convexity test; otherwise this.
inline constexpr const char* kOnlyConvexToggles = CoreText::OnlyConvexToggles;

struct PreviewToggles {
    bool axes = false;
    bool fan = false;
};

// Which part of the picture a surface holds: the picture's pixel column `left` and its row `bottom`
// counted upwards from the bottom sit at the surface's bottom left. The background's border runs
// along the surface's own edges. (0, 0) is the picture itself; a window onto a picture too large to
// hold shows another part.
struct PictureOrigin {
    int64_t left = 0;
    int64_t bottom = 0;
};

void DrawPreview(Canvas& canvas, const Polygon& polygon, PreviewToggles toggles, PreviewScale scale = {},
                 PictureOrigin origin = {});
void DrawPreview(SvgPicture& picture, const Polygon& polygon, PreviewToggles toggles, PreviewScale scale = {});
