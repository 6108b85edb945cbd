#include "geometry/Extents.h"

#include "geometry/VertexCoordinates.h"
#include "geometry/VertexTable.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <optional>

namespace {

int32_t Coordinate(const LineList& list, int index, char lowerAxis)
{
    return lowerAxis == 'x' ? CoordinateX(list, index) : CoordinateY(list, index);
}

float AxisCentre(const LineList& list, char axis)
{
    const int32_t lo = MinCoordinate(list, axis);
    const int32_t hi = MaxCoordinate(list, axis);
    return CentreBetween(lo, hi);
}

struct AxisRange {
    int32_t lo, hi;
};

// Every value of the axis read once; nothing when the list is empty or some text does not read, and
// the caller then reads line by line to meet the error where the reading meets it.
std::optional<AxisRange> ReadableAxisRange(const LineList& list, char lowerAxis)
{
    if (list.empty())
        return std::nullopt;
    AxisRange range{INT32_MAX, INT32_MIN};
    for (const std::string& line : list.lines()) {
        const std::optional<std::string_view> text = lowerAxis == 'x' ? VertexXText(line) : VertexYText(line);
        int32_t value = 0;
        if (!text || !TryStrToInt(*text, value))
            return std::nullopt;
        range.lo = std::min(range.lo, value);
        range.hi = std::max(range.hi, value);
    }
    return range;
}

}  // namespace

int32_t MinCoordinate(const LineList& list, char axis)
{
    const char a = LowerAxis(axis);
    if (!IsAxis(a))
        return 0;
    if (const std::optional<AxisRange> range = ReadableAxisRange(list, a))
        return range->lo;
    int32_t current = Coordinate(list, 0, a);
    for (int i = 0; i < list.count(); ++i) {
        const int32_t value = Coordinate(list, i, a);
        if (value < current)
            current = value;
    }
    return current;
}

int32_t MaxCoordinate(const LineList& list, char axis)
{
    const char a = LowerAxis(axis);
    if (!IsAxis(a))
        return 0;
    if (const std::optional<AxisRange> range = ReadableAxisRange(list, a))
        return std::max(0, range->hi);
    int32_t current = 0;
    for (int i = 0; i < list.count(); ++i) {
        const int32_t value = Coordinate(list, i, a);
        if (value > current)
            current = value;
    }
    return current;
}

float CentreBetween(int32_t lo, int32_t hi)
{
    // hi >= lo always (MaxCoordinate is at least every value), so the half extent is a floor and the
    // centre lies between lo and hi. A span can exceed int32 (-2147483648 to 2147483647), hence 64 bits.
    const int64_t centre = (int64_t{hi} - lo) / 2 + lo;
    return static_cast<float>(centre);
}

Centre BoxCentre(const LineList& list)
{
    const float cx = AxisCentre(list, 'x');
    const float cy = AxisCentre(list, 'y');
    return {cx, cy};
}
