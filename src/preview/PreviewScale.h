#pragma once
// The preview's scale: a translated coordinate c (never negative) is drawn at pixel c * factor when
// zoomed in, or at c / divisor rounded to the nearest whole pixel, halves upward, when zoomed out.
// 1x is both 1; lines stay one pixel wide and marks keep their size at every scale.
#include <cstdint>
#include <string>

inline constexpr int kPreviewMaxScale = 1000;

class PreviewScale {
public:
    // `factor` times (1 ... kPreviewMaxScale).
    constexpr PreviewScale(int factor = 1)
        : factor_(factor < 1                  ? 1
                  : factor > kPreviewMaxScale ? kPreviewMaxScale
                                              : factor)
    {}
    // 1/`divisor` (at least 1).
    static constexpr PreviewScale Over(int32_t divisor)
    {
        PreviewScale scale;
        scale.divisor_ = divisor < 1 ? 1 : divisor;
        return scale;
    }

    int factor() const { return factor_; }
    int32_t divisor() const { return divisor_; }
    bool operator==(const PreviewScale&) const = default;

    // Where the translated coordinate `c` (0 or more, up to 2^32) lands; 64 bits hold every product.
    int64_t apply(int64_t c) const
    {
        return divisor_ == 1 ? c * factor_ : (2 * c + divisor_) / (2 * int64_t{divisor_});
    }

    // `steps` steps along ... 1/3, 1/2, 1, 2, 3 ... (negative steps zoom out), within the limits.
    PreviewScale zoomed(int steps) const;
    // "3×", "1/4×"; empty at 1x.
    std::string label() const;

private:
    int factor_ = 1;
    int32_t divisor_ = 1;
};
