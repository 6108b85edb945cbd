#include "geometry/Perimeter.h"

#include "geometry/VertexCoordinates.h"

#include <cmath>

namespace {

// Reads x(to), x(from), y(to), y(from) in that order, as dx := x(to) - x(from) and then dy do.
// The differences are taken in 64 bits, where they are exact for any two int32 values.
long double EdgeLength(VertexCache& vertices, int from, int to)
{
    const int32_t xTo = vertices.x(to);
    const int32_t xFrom = vertices.x(from);
    const int32_t yTo = vertices.y(to);
    const int32_t yFrom = vertices.y(from);
    const __int128 dx = int64_t{xTo} - xFrom;
    const __int128 dy = int64_t{yTo} - yFrom;
    const double squared = static_cast<double>(dx * dx + dy * dy);  // exact sum, rounded once
    return std::sqrt(static_cast<long double>(squared));
}

}  // namespace

float Perimeter(const LineList& ordered)
{
    VertexCache vertices(ordered);
    const int n = ordered.count();
    float sum = 0;
    for (int i = 0; i < n - 1; ++i)
        sum = static_cast<float>(EdgeLength(vertices, i, i + 1) + sum);
    sum = static_cast<float>(EdgeLength(vertices, n - 1, 0) + sum);
    return sum;
}
