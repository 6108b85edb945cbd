#pragma once
// The preview's picture of a prepared polygon, drawn on a canvas of the image's size, one unit per
// pixel with y up (a vertex (x, y) sits at column x, row H - y). In drawing order:
//   1. the background: the whole picture as a white rectangle with a black border;
//   2. a small circle (a 4 x 4 ellipse box) at every vertex of the working copy, in list order;
//   3. with axes: the vertical line through the box centre from the smallest to the largest y, then
//      the horizontal one from the smallest to the largest x;
//   4. the outline: from the first ordered vertex through every vertex and back to the first;
//   5. with the fan: a line from the box centre to every ordered vertex.
#include "geometry/PolygonPipeline.h"
#include "preview/Canvas.h"

struct PreviewToggles {
    bool axes = false;
    bool fan = false;
};

void DrawPreview(Canvas& canvas, const Polygon& polygon, PreviewToggles toggles);
