#include "geometry/OutlineArea.h"

#include "geometry/VertexCoordinates.h"
#include "geometry/VertexTable.h"

namespace {

template <typename Vertices>
float OutlineAreaBy(Vertices& vertices, int n)
{
    // Each term is below 2^63 in magnitude and there are fewer than 2^31 of them: 128 bits hold the
    // sum exactly.
    __int128 twiceSigned = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const int32_t xi = vertices.x(i);
        const int32_t yj = vertices.y(j);
        const int32_t xj = vertices.x(j);
        const int32_t yi = vertices.y(i);
        twiceSigned += __int128{xi} * yj - __int128{xj} * yi;
    }
    const auto twice = static_cast<unsigned __int128>(twiceSigned < 0 ? -twiceSigned : twiceSigned);
    // Halving a single is exact at these sizes, so rounding twice the area and halving it rounds the area once.
    return static_cast<float>(twice) / 2.0f;
}

}  // namespace

float OutlineAreaOf(const std::vector<int32_t>& x, const std::vector<int32_t>& y)
{
    VertexValues vertices{x, y};
    return OutlineAreaBy(vertices, static_cast<int>(x.size()));
}

float OutlineArea(const LineList& ordered)
{
    const VertexTable table = ReadVertexTable(ordered);
    if (table.complete())
        return OutlineAreaOf(table.x, table.y);
    // Line by line, so the first faulty read raises its error.
    VertexCache vertices(ordered);
    return OutlineAreaBy(vertices, ordered.count());
}
