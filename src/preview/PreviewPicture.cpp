#include "preview/PreviewPicture.h"

namespace {

// y grows upwards in the picture.
int64_t Row(const Canvas& canvas, int64_t y) { return canvas.height() - y; }

}  // namespace

void DrawPreview(Canvas& canvas, const Polygon& polygon, PreviewToggles toggles)
{
    canvas.rectangle(0, 0, canvas.width(), canvas.height());

    const VertexTable& workingCopy = polygon.workingCopy;
    for (size_t i = 0; i < workingCopy.x.size(); ++i) {
        const int64_t x = workingCopy.x[i], y = Row(canvas, workingCopy.y[i]);
        canvas.ellipse(x - 2, y - 2, x + 2, y + 2);
    }

    const CentreAxes& axes = polygon.axes;
    const auto cx = static_cast<int64_t>(axes.centre.cx), cy = static_cast<int64_t>(axes.centre.cy);
    if (toggles.axes) {
        canvas.moveTo(cx, Row(canvas, axes.minY));
        canvas.lineTo(cx, Row(canvas, axes.maxY));
        canvas.moveTo(axes.minX, Row(canvas, cy));
        canvas.lineTo(axes.maxX, Row(canvas, cy));
    }

    const size_t n = polygon.x.size();
    canvas.moveTo(polygon.x[0], Row(canvas, polygon.y[0]));
    for (size_t i = 0; i < n; ++i)
        canvas.lineTo(polygon.x[i], Row(canvas, polygon.y[i]));
    canvas.lineTo(polygon.x[0], Row(canvas, polygon.y[0]));

    // The ordered list holds the working copy's vertices, so its box centre is the same.
    if (toggles.fan) {
        for (size_t i = 0; i < n; ++i) {
            canvas.moveTo(cx, Row(canvas, cy));
            canvas.lineTo(polygon.x[i], Row(canvas, polygon.y[i]));
        }
    }
}
