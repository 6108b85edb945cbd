#pragma once
// The extents written the plain way: every coordinate read from its line at every use.
#include "geometry/polygon/Extents.h"
#include "platform/Conversions.h"
#include "support/StrToInt.h"
#include "support/TextList.h"
#include "vertices/VertexText.h"

#include <cstdint>
#include <vector>

namespace reference {

inline int32_t X(const TextList& list, int i) { return StrToInt(VertexX(list, i)); }
inline int32_t Y(const TextList& list, int i) { return StrToInt(VertexY(list, i)); }

inline int32_t Coordinate(const TextList& list, int i, char axis) { return axis == 'x' ? X(list, i) : Y(list, i); }

// From line 0, then every line in order.
inline int32_t Min(const TextList& list, char axis)
{
    int32_t current = Coordinate(list, 0, axis);
    for (int i = 0; i < list.count(); ++i)
        if (Coordinate(list, i, axis) < current)
            current = Coordinate(list, i, axis);
    return current;
}

// From 0, then every line in order.
inline int32_t Max(const TextList& list, char axis)
{
    int32_t current = 0;
    for (int i = 0; i < list.count(); ++i)
        if (Coordinate(list, i, axis) > current)
            current = Coordinate(list, i, axis);
    return current;
}

// Every x in list order, then every y: the first read that fails raises its error.
inline void ReadEveryXThenY(const TextList& list, std::vector<int32_t>& xs, std::vector<int32_t>& ys)
{
    xs.clear();
    ys.clear();
    for (int i = 0; i < list.count(); ++i)
        xs.push_back(X(list, i));
    for (int i = 0; i < list.count(); ++i)
        ys.push_back(Y(list, i));
}

// The plain largest of an axis, from line 0 (Max starts from 0 instead).
inline int32_t PlainMax(const TextList& list, char axis)
{
    int32_t current = Coordinate(list, 0, axis);
    for (int i = 0; i < list.count(); ++i)
        if (Coordinate(list, i, axis) > current)
            current = Coordinate(list, i, axis);
    return current;
}

// (hi - lo) div 2 + lo on each axis, x first; the span taken in 64 bits.
inline Centre BoxCentre(const TextList& list)
{
    const int32_t loX = Min(list, 'x'), hiX = Max(list, 'x');
    const int32_t loY = Min(list, 'y'), hiY = Max(list, 'y');
    return {static_cast<float>((int64_t{hiX} - loX) / 2 + loX), static_cast<float>((int64_t{hiY} - loY) / 2 + loY)};
}

}  // namespace reference
