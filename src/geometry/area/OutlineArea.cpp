#include "geometry/area/OutlineArea.h"
#include "platform/WideIntegers.h"

float OutlineArea(const PolygonVertices& ordered)
{
    const size_t n = ordered.x.size();
    // Each term is below 2^63 in magnitude and there are fewer than 2^31 of them: 128 bits hold the
    // sum exactly.
    Int128 twiceSigned = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        twiceSigned += Int128{ordered.x[i]} * ordered.y[j] - Int128{ordered.x[j]} * ordered.y[i];
    }
    const auto twice = static_cast<UInt128>(twiceSigned < 0 ? -twiceSigned : twiceSigned);
    // Halving a single is exact at these sizes, so rounding twice the area and halving it rounds the area once.
    return static_cast<float>(twice) / 2.0f;
}
