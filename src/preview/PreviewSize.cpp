#include "preview/PreviewSize.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMargin = 50;

// The spans the window's picture must hold at 1x: the largest coordinate (at least 0) and the
// magnitude of a negative smallest one, on each axis.
struct Spans {
    int64_t width, height;
};

Spans SpansOf(const ListExtents& extents)
{
    const auto span = [](int32_t lo, int32_t hi) { return int64_t{std::max(hi, 0)} + (lo < 0 ? -int64_t{lo} : 0); };
    return {span(extents.minX, extents.maxX), span(extents.minY, extents.maxY)};
}

// The room for the spans once the margins and the button panel are taken off.
Spans RoomFor(int maxWidth, int maxHeight)
{
    return {int64_t{std::max(maxWidth, kPreviewMinimumWidth)} - kMargin,
            int64_t{maxHeight} - kPreviewPanelHeight - kMargin};
}

// The smallest divisor k at which span / k, rounded half up, is at most `room` (0 or more):
// (2 span + k) div 2k <= room exactly when k > 2 span / (2 room + 1).
int64_t SmallestDivisor(int64_t span, int64_t room) { return 2 * span / (2 * room + 1) + 1; }

}  // namespace

PreviewSize PreviewWindowSize(const ListExtents& extents, int maxWidth, int maxHeight, PreviewScale scale)
{
    const Spans spans = SpansOf(extents);
    const int64_t width = std::max<int64_t>(scale.apply(spans.width) + kMargin, kPreviewMinimumWidth);
    const int64_t height = scale.apply(spans.height) + kPreviewPanelHeight + kMargin;
    return {static_cast<int>(std::min<int64_t>(width, std::max(maxWidth, kPreviewMinimumWidth))),
            static_cast<int>(std::min<int64_t>(height, maxHeight))};
}

UncutPictureSize WholePictureBeforeCut(const ListExtents& extents, PreviewScale scale, int frameWidth, int frameHeight)
{
    const Spans spans = SpansOf(extents);
    const int64_t width = std::max<int64_t>(scale.apply(spans.width) + kMargin, kPreviewMinimumWidth) - frameWidth;
    const int64_t height = scale.apply(spans.height) + kMargin - frameHeight;
    return {std::max<int64_t>(width, 1), std::max<int64_t>(height, 1)};
}

PreviewSize WholePictureSize(const ListExtents& extents, PreviewScale scale, int frameWidth, int frameHeight)
{
    const UncutPictureSize uncut = WholePictureBeforeCut(extents, scale, frameWidth, frameHeight);
    int64_t height = uncut.height;
    const int64_t width = std::clamp<int64_t>(uncut.width, 1, kLargestPictureSide);
    height = std::clamp<int64_t>(height, 1, std::min<int64_t>(kLargestPictureSide, kLargestPicturePixels / width));
    return {static_cast<int>(width), static_cast<int>(height)};
}

PreviewScale FitScale(const ListExtents& extents, int maxWidth, int maxHeight)
{
    const Spans spans = SpansOf(extents);
    const Spans room = RoomFor(maxWidth, maxHeight);
    if (room.width < 0 || room.height < 0)
        return PreviewScale::Over(std::numeric_limits<int32_t>::max());
    if (spans.width <= room.width && spans.height <= room.height) {
        const auto most = [](int64_t span, int64_t space) { return span == 0 ? kPreviewMaxScale : space / span; };
        return PreviewScale(static_cast<int>(
            std::min<int64_t>({kPreviewMaxScale, most(spans.width, room.width), most(spans.height, room.height)})));
    }
    const int64_t divisor =
        std::max(SmallestDivisor(spans.width, room.width), SmallestDivisor(spans.height, room.height));
    return PreviewScale::Over(static_cast<int32_t>(std::min<int64_t>(divisor, std::numeric_limits<int32_t>::max())));
}

int CloseButtonTop(int panelHeight, int buttonHeight)
{
    const int d = panelHeight - buttonHeight;
    return d - d / 2;
}
