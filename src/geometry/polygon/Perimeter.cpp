#include "geometry/polygon/Perimeter.h"

#include <algorithm>
#include <cmath>

namespace {

// The differences are taken in 64 bits, where they are exact for any two int32 values.
long double EdgeLength(const PolygonVertices& vertices, size_t from, size_t to)
{
    const __int128 dx = int64_t{vertices.x[to]} - vertices.x[from];
    const __int128 dy = int64_t{vertices.y[to]} - vertices.y[from];
    const double squared = static_cast<double>(dx * dx + dy * dy);  // exact sum, rounded once
    return std::sqrt(static_cast<long double>(squared));
}

}  // namespace

float Perimeter(const PolygonVertices& ordered) { return *Perimeter(ordered, KeepGoing()); }

std::optional<float> Perimeter(const PolygonVertices& ordered, const KeepGoing& keepGoing)
{
    constexpr size_t kAskEvery = size_t{1} << 18;
    const size_t n = ordered.x.size();
    float sum = 0;
    for (size_t start = 0; start + 1 < n; start += kAskEvery) {
        if (keepGoing && !keepGoing(static_cast<int64_t>(start), static_cast<int64_t>(n)))
            return std::nullopt;
        const size_t end = std::min(start + kAskEvery, n - 1);
        for (size_t i = start; i < end; ++i)
            sum = static_cast<float>(EdgeLength(ordered, i, i + 1) + sum);
    }
    return static_cast<float>(EdgeLength(ordered, n - 1, 0) + sum);
}
