#pragma once
// The preview window's outer size, from the extents of the vertex list as entered: the largest x
// (at least 0) plus 50, widened by the magnitude of a negative smallest x, at least 400; and the
// largest y (at least 0) plus the button panel plus 50, heightened by the magnitude of a negative
// smallest y. Computed in 64 bits and limited to what the screen offers, as a window system limits
// a window. At a whole scale s it is the window of the list with every coordinate multiplied by s; at
// 1/k the extents' spans (the largest x at least 0 plus the magnitude of a negative smallest x, and the
// same for y) are divided by k, rounded as PreviewScale rounds, before the margins are added.
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/PreviewScale.h"

struct PreviewSize {
    int width;
    int height;
};

inline constexpr int kPreviewPanelHeight = 37;
inline constexpr int kPreviewMinimumWidth = 400;

PreviewSize PreviewWindowSize(const ListExtents& extents, int maxWidth, int maxHeight, PreviewScale scale = {});

// The whole picture at a scale, as no screen limits it: the window's size less the button panel and
// the window's frame (none for a picture drawn without a window), at least one pixel each way. A
// picture beyond kLargestPicturePixels (64 MB of grey pixels) is cut at its top and right, as a window
// is cut at the screen's edge: zoom out or fit to see the rest.
inline constexpr int64_t kLargestPicturePixels = int64_t{1} << 26;
inline constexpr int kLargestPictureSide = 32767;
PreviewSize WholePictureSize(const ListExtents& extents, PreviewScale scale, int frameWidth = 0, int frameHeight = 0);

// The same before it is cut (at least one pixel each way), in 64 bits.
struct UncutPictureSize {
    int64_t width;
    int64_t height;
};
UncutPictureSize WholePictureBeforeCut(const ListExtents& extents, PreviewScale scale, int frameWidth = 0,
                                       int frameHeight = 0);

// "Přizpůsobit oknu": the largest scale, whole (up to kPreviewMaxScale) or 1/k, whose whole window fits
// within maxWidth x maxHeight, so that nothing of the picture is cut off. Where not even a dot fits
// (a screen smaller than the margins), the smallest scale there is.
PreviewScale FitScale(const ListExtents& extents, int maxWidth, int maxHeight);

// The top of the "Zavřít" button: d - d div 2 with d the panel height less the button height.
int CloseButtonTop(int panelHeight, int buttonHeight);
