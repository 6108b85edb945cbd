/*
 * Sizes a picture from the polygon's list extents and has DrawPreview fill it, either as a pixel
 * canvas then encoded as PNG or directly as SVG elements; KeptPictureSize serves both routes, so
 * the formats share their dimensions.
 */
#include "preview/KeptPicture.h"

#include "preview/PngImage.h"
#include "preview/SvgPicture.h"

PreviewSize KeptPictureSize(const ListExtents& extents, PreviewScale scale) { return WholePictureSize(extents, scale); }

Canvas KeptPictureCanvas(const Polygon& polygon, PreviewToggles toggles, PreviewScale scale)
{
    const PreviewSize size = KeptPictureSize(polygon.listExtents, scale);
    Canvas canvas(size.width, size.height);
    DrawPreview(canvas, polygon, toggles, scale);
    return canvas;
}

std::string KeptPictureFile(const Polygon& polygon, PreviewToggles toggles, PreviewScale scale, PictureFormat format)
{
    if (format == PictureFormat::Png)
        return EncodePng(KeptPictureCanvas(polygon, toggles, scale));
    const PreviewSize size = KeptPictureSize(polygon.listExtents, scale);
    SvgPicture svg(size.width, size.height);
    DrawPreview(svg, polygon, toggles, scale);
    // Taken last, since document() also writes out the path still being collected.
    return svg.document();
}
