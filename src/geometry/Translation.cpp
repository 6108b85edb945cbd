/*
 * Shifts coordinates by a translation's minima, either in the integer table or while rewriting a
 * line as text. Translate narrows its 64-bit difference back to int32_t, so it relies on a span
 * that TranslationFitsTable accepts.
 */
#include "geometry/Translation.h"

#include "vertices/VertexLineForm.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool AxisShiftFits(const std::vector<int32_t>& values)
{
    if (values.empty())
        return true;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // An axis without negatives is not shifted and fits as it is. With a minimum of -5, a maximum
    // of 2147483642 just fits and 2147483643 does not.
    return *lo >= 0 || int64_t{*hi} - *lo <= std::numeric_limits<int32_t>::max();
}

void AppendCoordinate(std::string& out, std::optional<std::string_view> text, bool shifted, int64_t shiftedValue)
{
    // A text the line lacks is written as nothing.
    if (!shifted) {
        out += text.value_or("");
        return;
    }
    // An int64_t needs at most 20 characters with its sign, so to_chars cannot run out of room.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, shiftedValue).ptr);
}

}  // namespace

bool TranslationFitsTable(const VertexTable& table) { return AxisShiftFits(table.x) && AxisShiftFits(table.y); }

void Translate(VertexTable& table, const Translation& translation)
{
    if (translation.shiftsX())
        for (int32_t& x : table.x)
            x = static_cast<int32_t>(int64_t{x} - translation.minX);
    if (translation.shiftsY())
        for (int32_t& y : table.y)
            y = static_cast<int32_t>(int64_t{y} - translation.minY);
}

void AppendTranslatedLine(std::string& out, std::string_view line, int64_t shiftedX, int64_t shiftedY,
                          const Translation& translation)
{
    out += '[';
    AppendCoordinate(out, VertexXText(line), translation.shiftsX(), shiftedX);
    out += ';';
    AppendCoordinate(out, VertexYText(line), translation.shiftsY(), shiftedY);
    out += ']';
}
