#pragma once
// The preview window's outer size, from the extents of the vertex list as entered: the largest x
// (at least 0) plus 50, widened by the magnitude of a negative smallest x, at least 400; and the
// largest y (at least 0) plus the button panel plus 50, heightened by the magnitude of a negative
// smallest y. Computed in 64 bits and limited to what the screen offers, as a window system limits
// a window. At a scale s it is the window of the list with every coordinate multiplied by s.
#include "geometry/polygon/PolygonPipeline.h"

struct PreviewSize {
    int width;
    int height;
};

inline constexpr int kPreviewPanelHeight = 37;
inline constexpr int kPreviewMinimumWidth = 400;

PreviewSize PreviewWindowSize(const ListExtents& extents, int maxWidth, int maxHeight, int scale = 1);

// The top of the "Zavřít" button: d - d div 2 with d the panel height less the button height.
int CloseButtonTop(int panelHeight, int buttonHeight);
