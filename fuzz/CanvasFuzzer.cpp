// The preview's canvas under random drawing: rectangles, ellipses and lines with coordinates near
// the picture and far off it (as far as a flipped int32 row reaches). Lines whose ends all lie near
// the picture are drawn again, shifted, on a picture large enough that nothing cuts them: the
// picture's own pixels must come out the same, so cutting a line never moves a pixel.
#include "FuzzCheck.h"

#include "preview/Canvas.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

constexpr int64_t kNear = 200;
constexpr int64_t kShift = kNear + 8;
constexpr int64_t kFar = int64_t{1} << 33;

int64_t Coordinate(FuzzedDataProvider& in, bool& far)
{
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        far = true;
        return in.ConsumeIntegralInRange<int64_t>(-kFar, kFar);
    }
    return in.ConsumeIntegralInRange<int64_t>(-kNear, kNear);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int width = in.ConsumeIntegralInRange(0, 40), height = in.ConsumeIntegralInRange(0, 40);
    Canvas canvas(width, height);
    // The lines alone, on the picture and shifted on one that holds them whole, while every line so far
    // stayed near.
    Canvas lines(width, height);
    Canvas whole(width + 2 * kShift, height + 2 * kShift);
    whole.moveTo(kShift, kShift);
    bool onlyNearLines = true;
    for (int op = 0; op < 24 && in.remaining_bytes() > 0; ++op) {
        bool far = false;
        const int kind = in.ConsumeIntegralInRange(0, 3);
        const int64_t a = Coordinate(in, far), b = Coordinate(in, far);
        switch (kind) {
        case 0:
            canvas.rectangle(a, b, Coordinate(in, far), Coordinate(in, far));
            break;
        case 1:
            canvas.ellipse(a, b, Coordinate(in, far), Coordinate(in, far));
            break;
        case 2:
            canvas.moveTo(a, b);
            lines.moveTo(a, b);
            whole.moveTo(a + kShift, b + kShift);
            onlyNearLines = onlyNearLines && !far;
            break;
        default:
            canvas.lineTo(a, b);
            lines.lineTo(a, b);
            onlyNearLines = onlyNearLines && !far;
            whole.lineTo(a + kShift, b + kShift);
            break;
        }
    }
    if (onlyNearLines)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                FUZZ_CHECK(lines.pixel(x, y) == whole.pixel(x + kShift, y + kShift));
    return 0;
}
