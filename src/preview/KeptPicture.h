#pragma once
// The picture that is kept: what "Uložit obrázek...", "Kopírovat obrázek", "Tisk..." and plochar-cli
// draw give for a polygon, a scale and the toggles. It is the polygon's whole picture as no window
// frame limits it (WholePictureSize with no frame) drawn by DrawPreview, so it does not depend on the
// window system that draws the preview's frame. The window shows the same drawing inside its frame,
// anchored at the bottom left, where the rows of both count from.
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/Canvas.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewScale.h"
#include "preview/PreviewSize.h"

#include <string>

enum class PictureFormat { Png, Svg };

PreviewSize KeptPictureSize(const ListExtents& extents, PreviewScale scale);

// The picture's pixels (for the clipboard and the printer).
Canvas KeptPictureCanvas(const Polygon& polygon, PreviewToggles toggles, PreviewScale scale);

// The picture file's bytes: PNG (8-bit grey, pixel for pixel the canvas) or an SVG document.
std::string KeptPictureFile(const Polygon& polygon, PreviewToggles toggles, PreviewScale scale, PictureFormat format);
