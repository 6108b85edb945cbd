#include "preview/PreviewPicture.h"

namespace {

// CentreBetween of the scaled extents: (hi - lo) div 2 + lo, held as a single, as the centre of a
// polygon's box always is. At 1x this is exactly the centre the pipeline computed.
int64_t ScaledCentre(int32_t lo, int32_t hi, PreviewScale scale)
{
    const int64_t low = scale.apply(lo), high = scale.apply(hi);
    const int64_t centre = (high - low) / 2 + low;
    return static_cast<int64_t>(static_cast<float>(centre));
}

template <typename Surface>
void Draw(Surface& surface, const Polygon& polygon, PreviewToggles toggles, PreviewScale scale, PictureOrigin origin)
{
    const auto at = [&scale](int32_t c) { return scale.apply(c); };
    // y grows upwards in the picture.
    const auto column = [&](int64_t x) { return x - origin.left; };
    const auto row = [&](int64_t y) { return surface.height() - (y - origin.bottom); };
    surface.rectangle(0, 0, surface.width(), surface.height());

    const VertexTable& workingCopy = polygon.workingCopy;
    for (size_t i = 0; i < workingCopy.x.size(); ++i) {
        const int64_t x = column(at(workingCopy.x[i])), y = row(at(workingCopy.y[i]));
        surface.ellipse(x - 2, y - 2, x + 2, y + 2);
    }

    const CentreAxes& axes = polygon.axes;
    const int64_t cx = ScaledCentre(axes.minX, axes.maxX, scale), cy = ScaledCentre(axes.minY, axes.maxY, scale);
    if (toggles.axes) {
        surface.moveTo(column(cx), row(at(axes.minY)));
        surface.lineTo(column(cx), row(at(axes.maxY)));
        surface.moveTo(column(at(axes.minX)), row(cy));
        surface.lineTo(column(at(axes.maxX)), row(cy));
    }

    const size_t n = polygon.x.size();
    surface.moveTo(column(at(polygon.x[0])), row(at(polygon.y[0])));
    for (size_t i = 0; i < n; ++i)
        surface.lineTo(column(at(polygon.x[i])), row(at(polygon.y[i])));
    surface.lineTo(column(at(polygon.x[0])), row(at(polygon.y[0])));

    // The ordered list holds the working copy's vertices, so its box centre is the same.
    if (toggles.fan) {
        for (size_t i = 0; i < n; ++i) {
            surface.moveTo(column(cx), row(cy));
            surface.lineTo(column(at(polygon.x[i])), row(at(polygon.y[i])));
        }
    }
}

}  // namespace

void DrawPreview(Canvas& canvas, const Polygon& polygon, PreviewToggles toggles, PreviewScale scale,
                 PictureOrigin origin)
{
    Draw(canvas, polygon, toggles, scale, origin);
}

void DrawPreview(SvgPicture& picture, const Polygon& polygon, PreviewToggles toggles, PreviewScale scale)
{
    Draw(picture, polygon, toggles, scale, PictureOrigin{});
}
