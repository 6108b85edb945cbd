#pragma once
// The preview's picture drawn the plain way on line lists: the background, a mark at every line of
// the working copy, the centre axes from the working copy's extents, then the outline and the fan of
// the ordered list; every number read from its line where it is drawn.
#include "geometry/ReferenceExtents.h"
#include "preview/Canvas.h"

namespace reference {

// y grows upwards in the picture: a vertex (x, y) sits at column x, row H - y.
inline int64_t Row(const Canvas& canvas, int64_t y) { return canvas.height() - y; }

inline void DrawPreview(Canvas& canvas, const TextList& workingCopy, const TextList& ordered, bool axes, bool fan)
{
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    for (int i = 0; i < workingCopy.count(); ++i) {
        const int64_t x = X(workingCopy, i), y = Row(canvas, Y(workingCopy, i));
        canvas.ellipse(x - 2, y - 2, x + 2, y + 2);
    }
    if (axes) {
        const int32_t minX = Min(workingCopy, 'x'), maxX = Max(workingCopy, 'x');
        const int32_t minY = Min(workingCopy, 'y'), maxY = Max(workingCopy, 'y');
        const Centre centre = BoxCentre(workingCopy);
        const auto cx = static_cast<int64_t>(centre.cx), cy = static_cast<int64_t>(centre.cy);
        canvas.moveTo(cx, Row(canvas, minY));
        canvas.lineTo(cx, Row(canvas, maxY));
        canvas.moveTo(minX, Row(canvas, cy));
        canvas.lineTo(maxX, Row(canvas, cy));
    }
    canvas.moveTo(X(ordered, 0), Row(canvas, Y(ordered, 0)));
    for (int i = 0; i < ordered.count(); ++i)
        canvas.lineTo(X(ordered, i), Row(canvas, Y(ordered, i)));
    canvas.lineTo(X(ordered, 0), Row(canvas, Y(ordered, 0)));
    if (fan) {
        const Centre centre = BoxCentre(ordered);
        const auto cx = static_cast<int64_t>(centre.cx), cy = Row(canvas, static_cast<int64_t>(centre.cy));
        for (int i = 0; i < ordered.count(); ++i) {
            canvas.moveTo(cx, cy);
            canvas.lineTo(X(ordered, i), Row(canvas, Y(ordered, i)));
        }
    }
}

}  // namespace reference
