#include "geometry/Perimeter.h"

#include "geometry/VertexCoordinates.h"
#include "geometry/VertexTable.h"

#include <cmath>

namespace {

// Reads x(to), x(from), y(to), y(from) in that order, as dx := x(to) - x(from) and then dy do.
// The differences are taken in 64 bits, where they are exact for any two int32 values.
template <typename Vertices>
long double EdgeLength(Vertices& vertices, int from, int to)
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

template <typename Vertices>
float PerimeterBy(Vertices& vertices, int n)
{
    float sum = 0;
    for (int i = 0; i < n - 1; ++i)
        sum = static_cast<float>(EdgeLength(vertices, i, i + 1) + sum);
    sum = static_cast<float>(EdgeLength(vertices, n - 1, 0) + sum);
    return sum;
}

}  // namespace

float PerimeterOf(const std::vector<int32_t>& x, const std::vector<int32_t>& y)
{
    VertexValues vertices{x, y};
    return PerimeterBy(vertices, static_cast<int>(x.size()));
}

float Perimeter(const LineList& ordered)
{
    const VertexTable table = ReadVertexTable(ordered);
    if (!ordered.empty() && table.complete())
        return PerimeterOf(table.x, table.y);
    // Line by line, so the first faulty read in edge order raises its error.
    VertexCache vertices(ordered);
    return PerimeterBy(vertices, ordered.count());
}
