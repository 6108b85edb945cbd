/*
 * Converts the text of vertex lines to integers, one coordinate at a time, by whole axis, or
 * through a cache that fills as it is asked. The order of reads matters throughout, because it
 * decides which faulty line raises its error.
 */
#include "geometry/VertexCoordinates.h"

#include "platform/Conversions.h"
#include "vertices/VertexText.h"

#include <cctype>

int32_t CoordinateX(const LineList& list, int index) { return StrToInt(VertexX(list, index)); }
int32_t CoordinateY(const LineList& list, int index) { return StrToInt(VertexY(list, index)); }

// The cast matters because tolower is undefined for a negative char.
char LowerAxis(char axis) { return static_cast<char>(std::tolower(static_cast<unsigned char>(axis))); }
bool IsAxis(char lowerAxis) { return lowerAxis == 'x' || lowerAxis == 'y'; }

std::vector<int32_t> AxisValues(const LineList& list, char lowerAxis)
{
    std::vector<int32_t> values;
    values.reserve(static_cast<size_t>(list.count()));
    // Any letter other than 'x' reads y, so callers must pass a lower-cased, checked axis.
    for (const std::string& line : list.lines())
        values.push_back(StrToInt(lowerAxis == 'x' ? VertexXOf(line) : VertexYOf(line)));
    return values;
}

VertexTable ReadLineByLine(const LineList& list)
{
    VertexTable table;
    table.x = AxisValues(list, 'x');
    table.y = AxisValues(list, 'y');
    return table;
}

VertexTable ReadEveryXThenY(const LineList& list)
{
    VertexTable table = ReadVertexTable(list);
    // An incomplete table holds 0 for unread texts, so it is dropped and the list read again.
    return table.complete() ? table : ReadLineByLine(list);
}

VertexCache::VertexCache(const LineList& list)
    : list_(list)
    , x_(static_cast<size_t>(list.count()))
    , y_(static_cast<size_t>(list.count()))
    , haveX_(static_cast<size_t>(list.count()))
    , haveY_(static_cast<size_t>(list.count()))
{
}

int32_t VertexCache::x(int index)
{
    if (index < 0 || index >= list_.count())
        return CoordinateX(list_, index);  // raises the list's own error for a missing line
    const auto i = static_cast<size_t>(index);
    if (!haveX_[i]) {
        // The flag is set only after the conversion succeeds, so a failed read leaves nothing
        // marked as known.
        x_[i] = CoordinateX(list_, index);
        haveX_[i] = true;
    }
    return x_[i];
}

int32_t VertexCache::y(int index)
{
    if (index < 0 || index >= list_.count())
        return CoordinateY(list_, index);
    const auto i = static_cast<size_t>(index);
    if (!haveY_[i]) {
        y_[i] = CoordinateY(list_, index);
        haveY_[i] = true;
    }
    return y_[i];
}
