#pragma once
// The translation out of negative coordinates on numbers already read: every axis whose minimum is
// negative is shifted by that minimum, so its smallest value becomes 0; the other axis stays.
#include "geometry/polygon/Extents.h"
#include "vertices/VertexTable.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Translation {
    int32_t minX, minY;
    bool shiftsX() const { return minX < 0; }
    bool shiftsY() const { return minY < 0; }
    bool shiftsAny() const { return shiftsX() || shiftsY(); }
};

// False when an axis with a negative minimum spans more than 2147483647, so that shifting it would
// carry its largest value out of int32.
bool TranslationFits(const Extents& list);

// The extents of the list shifted by a translation that fits.
Extents Translated(const Extents& list, const Translation& translation);

// The table's values shifted; only for a translation that fits.
void Translate(VertexTable& table, const Translation& translation);

// The working-copy line of a LIST line: "[", the x text, ";", the y text, "]", where the coordinate
// of a shifted axis is written canonically from its shifted value (x - minX, taken in 64 bits, so a
// span that does not fit is written as it comes out) and the other keeps its text as typed.
void AppendTranslatedLine(std::string& out, std::string_view line, int64_t shiftedX, int64_t shiftedY,
                          const Translation& translation);
