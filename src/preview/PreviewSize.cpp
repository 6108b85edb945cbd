#include "preview/PreviewSize.h"

#include "geometry/Extents.h"

#include <algorithm>

PreviewSize PreviewWindowSize(const LineList& LIST, int maxWidth, int maxHeight)
{
    int64_t width = int64_t{MaxCoordinate(LIST, 'x')} + 50;
    if (const int32_t minX = MinCoordinate(LIST, 'x'); minX < 0)
        width -= minX;
    int64_t height = int64_t{MaxCoordinate(LIST, 'y')} + kPreviewPanelHeight + 50;
    if (const int32_t minY = MinCoordinate(LIST, 'y'); minY < 0)
        height -= minY;
    width = std::max<int64_t>(width, kPreviewMinimumWidth);
    return {static_cast<int>(std::min<int64_t>(width, std::max(maxWidth, kPreviewMinimumWidth))),
            static_cast<int>(std::min<int64_t>(height, maxHeight))};
}

int CloseButtonTop(int panelHeight, int buttonHeight)
{
    const int d = panelHeight - buttonHeight;
    return d - d / 2;
}
