/*
 * Measures a bounding box with one scan per axis and takes the whole-number middle of a span.
 */
#include "geometry/polygon/Extents.h"

#include <algorithm>

Extents ExtentsOf(std::span<const int32_t> x, std::span<const int32_t> y)
{
    if (x.empty() || y.empty())
        return {0, 0, 0, 0};
    const auto [loX, hiX] = std::minmax_element(x.begin(), x.end());
    const auto [loY, hiY] = std::minmax_element(y.begin(), y.end());
    return {*loX, *hiX, *loY, *hiY};
}

float CentreBetween(int32_t lo, int32_t hi)
{
    // A span can exceed int32 (-2147483648 to 2147483647), hence 64 bits.
    const int64_t centre = (int64_t{hi} - lo) / 2 + lo;
    // Above 2^24 this rounds: a centre of 16777217 becomes 16777216.
    return static_cast<float>(centre);
}
