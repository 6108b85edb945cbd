/*
 * Moves a scale along its zoom steps and words it as a label.
 */
#include "preview/PreviewScale.h"

#include <limits>

PreviewScale PreviewScale::zoomed(int steps) const
{
    // One number line: whole factors are positions 1, 2, 3 ..., divisors k are 2 - k (1/2 is 0).
    const int64_t position = divisor_ == 1 ? factor_ : 2 - int64_t{divisor_};
    // From 1/3, position -1, three steps reach 2, giving 2×; one step back reaches -2, giving 1/4.
    const int64_t moved = position + steps;
    if (moved >= 1)
        return PreviewScale(static_cast<int>(std::min<int64_t>(moved, kPreviewMaxScale)));
    return Over(static_cast<int32_t>(std::min<int64_t>(2 - moved, std::numeric_limits<int32_t>::max())));
}

std::string PreviewScale::label() const
{
    if (divisor_ != 1)
        return "1/" + std::to_string(divisor_) + "×";
    return factor_ == 1 ? std::string() : std::to_string(factor_) + "×";
}
