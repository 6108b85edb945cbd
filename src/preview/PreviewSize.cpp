#include "preview/PreviewSize.h"

#include <algorithm>

PreviewSize PreviewWindowSize(const ListExtents& extents, int maxWidth, int maxHeight, int scale)
{
    const int64_t s = std::max(scale, 1);
    int64_t width = s * std::max(extents.maxX, 0) + 50;
    if (extents.minX < 0)
        width -= s * extents.minX;
    int64_t height = s * std::max(extents.maxY, 0) + kPreviewPanelHeight + 50;
    if (extents.minY < 0)
        height -= s * extents.minY;
    width = std::max<int64_t>(width, kPreviewMinimumWidth);
    return {static_cast<int>(std::min<int64_t>(width, std::max(maxWidth, kPreviewMinimumWidth))),
            static_cast<int>(std::min<int64_t>(height, maxHeight))};
}

int CloseButtonTop(int panelHeight, int buttonHeight)
{
    const int d = panelHeight - buttonHeight;
    return d - d / 2;
}
