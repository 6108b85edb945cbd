/*
 * Shifts each axis with a negative minimum so that it starts at 0, in the numbers, the extents and
 * the written lines alike. TranslationFits has to hold before Translated and Translate narrow
 * their 64-bit differences to int32.
 */
#include "geometry/polygon/Translation.h"

#include "vertices/VertexLineForm.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool AxisShiftFits(int32_t lo, int32_t hi)
{
    // An axis that starts at 0 or above is not shifted, so its span does not matter. From -1 to
    // 2147483646 the span just fits; from -1 to 2147483647 it is one too large.
    return lo >= 0 || int64_t{hi} - lo <= std::numeric_limits<int32_t>::max();
}

// The text as typed, or the shifted value written canonically into `digits`.
std::string_view CoordinateText(std::optional<std::string_view> text, bool shifted, int64_t shiftedValue,
                                char (&digits)[24])
{
    if (!shifted)
        return text.value_or("");
    return {digits, std::to_chars(digits, digits + sizeof digits, shiftedValue).ptr};
}

}  // namespace

bool TranslationFits(const Extents& list)
{
    return AxisShiftFits(list.minX, list.maxX) && AxisShiftFits(list.minY, list.maxY);
}

Extents Translated(const Extents& list, const Translation& translation)
{
    const int32_t dx = translation.shiftsX() ? translation.minX : 0, dy = translation.shiftsY() ? translation.minY : 0;
    return {static_cast<int32_t>(int64_t{list.minX} - dx), static_cast<int32_t>(int64_t{list.maxX} - dx),
            static_cast<int32_t>(int64_t{list.minY} - dy), static_cast<int32_t>(int64_t{list.maxY} - dy)};
}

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
    // One buffer per axis, as the views of both are read in the same call; 24 characters hold any
    // int64, at most 20 with its sign.
    char xDigits[24], yDigits[24];
    AppendVertexLine(out, CoordinateText(VertexXText(line), translation.shiftsX(), shiftedX, xDigits),
                     CoordinateText(VertexYText(line), translation.shiftsY(), shiftedY, yDigits));
}
