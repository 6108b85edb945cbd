#include "geometry/Extents.h"

float CentreBetween(int32_t lo, int32_t hi)
{
    // A span can exceed int32 (-2147483648 to 2147483647), hence 64 bits.
    const int64_t centre = (int64_t{hi} - lo) / 2 + lo;
    return static_cast<float>(centre);
}
