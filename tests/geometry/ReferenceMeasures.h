#pragma once
// The perimeter and the outline area written the plain way: each coordinate read from its line at
// its use, in the order the rule reads them.
#include "ReferenceExtents.h"
#include "platform/WideIntegers.h"

#include <cmath>

namespace reference {

// The edge from `from` to `to`: x(to), x(from), y(to), y(from) read in that order; the exact sum of
// the squares rounded to double, its root taken in extended precision.
inline long double EdgeLength(const TextList& list, int from, int to)
{
    const int64_t xTo = X(list, to);
    const int64_t xFrom = X(list, from);
    const int64_t yTo = Y(list, to);
    const int64_t yFrom = Y(list, from);
    const Int128 dx = xTo - xFrom, dy = yTo - yFrom;
    return std::sqrt(static_cast<long double>(static_cast<double>(dx * dx + dy * dy)));
}

inline float Perimeter(const TextList& ordered)
{
    const int n = ordered.count();
    float sum = 0;
    for (int i = 0; i < n - 1; ++i)
        sum = static_cast<float>(EdgeLength(ordered, i, i + 1) + sum);
    return static_cast<float>(EdgeLength(ordered, n - 1, 0) + sum);
}

// |sum of x(i)*y(j) - x(j)*y(i)| / 2, j = i + 1 and then 0, reading x(i), y(j), x(j), y(i); the sum
// exact, rounded to single once.
inline float OutlineArea(const TextList& ordered)
{
    const int n = ordered.count();
    Int128 twice = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const Int128 xi = X(ordered, i);
        const Int128 yj = Y(ordered, j);
        const Int128 xj = X(ordered, j);
        const Int128 yi = Y(ordered, i);
        twice += xi * yj - xj * yi;
    }
    if (twice < 0)
        twice = -twice;
    return static_cast<float>(static_cast<UInt128>(twice)) / 2.0f;
}

}  // namespace reference
