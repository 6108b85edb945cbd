#include "preview/PreviewPicture.h"

#include <algorithm>

namespace {

// y grows upwards in the picture.
int64_t Row(const Canvas& canvas, int64_t y) { return canvas.height() - y; }

// CentreBetween of the scaled extents: (hi - lo) div 2 + lo, held as a single, as the centre of a
// polygon's box always is. At scale 1 this is exactly the centre the pipeline computed.
int64_t ScaledCentre(int32_t lo, int32_t hi, int64_t scale)
{
    const int64_t centre = (scale * hi - scale * lo) / 2 + scale * lo;
    return static_cast<int64_t>(static_cast<float>(centre));
}

}  // namespace

void DrawPreview(Canvas& canvas, const Polygon& polygon, PreviewToggles toggles, int scale)
{
    const int64_t s = std::clamp(scale, 1, kPreviewMaxScale);
    canvas.rectangle(0, 0, canvas.width(), canvas.height());

    const VertexTable& workingCopy = polygon.workingCopy;
    for (size_t i = 0; i < workingCopy.x.size(); ++i) {
        const int64_t x = s * workingCopy.x[i], y = Row(canvas, s * workingCopy.y[i]);
        canvas.ellipse(x - 2, y - 2, x + 2, y + 2);
    }

    const CentreAxes& axes = polygon.axes;
    const int64_t cx = ScaledCentre(axes.minX, axes.maxX, s), cy = ScaledCentre(axes.minY, axes.maxY, s);
    if (toggles.axes) {
        canvas.moveTo(cx, Row(canvas, s * axes.minY));
        canvas.lineTo(cx, Row(canvas, s * axes.maxY));
        canvas.moveTo(s * axes.minX, Row(canvas, cy));
        canvas.lineTo(s * axes.maxX, Row(canvas, cy));
    }

    const size_t n = polygon.x.size();
    canvas.moveTo(s * polygon.x[0], Row(canvas, s * polygon.y[0]));
    for (size_t i = 0; i < n; ++i)
        canvas.lineTo(s * polygon.x[i], Row(canvas, s * polygon.y[i]));
    canvas.lineTo(s * polygon.x[0], Row(canvas, s * polygon.y[0]));

    // The ordered list holds the working copy's vertices, so its box centre is the same.
    if (toggles.fan) {
        for (size_t i = 0; i < n; ++i) {
            canvas.moveTo(cx, Row(canvas, cy));
            canvas.lineTo(s * polygon.x[i], Row(canvas, s * polygon.y[i]));
        }
    }
}
