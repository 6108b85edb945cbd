#pragma once
// The preview's picture of a prepared polygon, drawn on a canvas of the image's size, one unit per
// pixel with y up (a vertex (x, y) sits at column x, row H - y). In drawing order:
//   1. the background: the whole picture as a white rectangle with a black border;
//   2. a small circle (a 4 x 4 ellipse box) at every vertex of the working copy, in list order;
//   3. with axes: the vertical line through the box centre from the smallest to the largest y, then
//      the horizontal one from the smallest to the largest x;
//   4. the outline: from the first ordered vertex through every vertex and back to the first;
//   5. with the fan: a line from the box centre to every ordered vertex.
// At a whole-number scale s the picture is that of the polygon with every coordinate multiplied by s
// (in 64 bits): lines stay one pixel wide and marks keep their size, and the box centre is the
// scaled box's own centre, as the 1x picture of the scaled polygon has it.
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/Canvas.h"

struct PreviewToggles {
    bool axes = false;
    bool fan = false;
};

inline constexpr int kPreviewMaxScale = 1000;

// `scale` is at least 1 and at most kPreviewMaxScale.
void DrawPreview(Canvas& canvas, const Polygon& polygon, PreviewToggles toggles, int scale = 1);
