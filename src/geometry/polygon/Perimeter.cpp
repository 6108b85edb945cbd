#include "geometry/polygon/Perimeter.h"
#include "platform/WideIntegers.h"

#include <cmath>

namespace {

// The differences are taken in 64 bits, where they are exact for any two int32 values.
long double EdgeLength(const PolygonVertices& vertices, size_t from, size_t to)
{
    const Int128 dx = int64_t{vertices.x[to]} - vertices.x[from];
    const Int128 dy = int64_t{vertices.y[to]} - vertices.y[from];
    const double squared = static_cast<double>(dx * dx + dy * dy);  // exact sum, rounded once
    return std::sqrt(static_cast<long double>(squared));
}

}  // namespace

float Perimeter(const PolygonVertices& ordered)
{
    WorkProgress nobody;
    return *Perimeter(ordered, nobody);
}

std::optional<float> Perimeter(const PolygonVertices& ordered, WorkProgress& progress)
{
    // An edge takes a few nanoseconds, mostly its square root.
    constexpr int64_t kEffortOfAnEdge = 8;
    const size_t n = ordered.x.size();
    progress.setTotal(static_cast<int64_t>(n));
    if (!progress.ask())
        return std::nullopt;
    float sum = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        sum = static_cast<float>(EdgeLength(ordered, i, i + 1) + sum);
        if (!progress.add(1, kEffortOfAnEdge))
            return std::nullopt;
    }
    return static_cast<float>(EdgeLength(ordered, n - 1, 0) + sum);
}
