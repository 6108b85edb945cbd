#include "preview/PreviewSize.h"

#include <algorithm>

PreviewSize PreviewWindowSize(const ListExtents& extents, int maxWidth, int maxHeight)
{
    int64_t width = int64_t{std::max(extents.maxX, 0)} + 50;
    if (extents.minX < 0)
        width -= extents.minX;
    int64_t height = int64_t{std::max(extents.maxY, 0)} + kPreviewPanelHeight + 50;
    if (extents.minY < 0)
        height -= extents.minY;
    width = std::max<int64_t>(width, kPreviewMinimumWidth);
    return {static_cast<int>(std::min<int64_t>(width, std::max(maxWidth, kPreviewMinimumWidth))),
            static_cast<int>(std::min<int64_t>(height, maxHeight))};
}

int CloseButtonTop(int panelHeight, int buttonHeight)
{
    const int d = panelHeight - buttonHeight;
    return d - d / 2;
}
