#include "geometry/WorkingCopy.h"

#include "geometry/Extents.h"
#include "geometry/VertexCoordinates.h"
#include "platform/Conversions.h"
#include "vertices/VertexText.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// The text of a coordinate after the shift: unchanged unless its axis is shifted.
std::string ShiftedText(std::string text, int32_t axisMinimum)
{
    if (axisMinimum >= 0)
        return text;
    // Computed in 64 bits: past TranslationFits the value fits int32, and without it nothing wraps.
    return IntToStr(int64_t{StrToInt(text)} - axisMinimum);
}

bool AxisShiftFits(const std::vector<int32_t>& values)
{
    if (values.empty())
        return true;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return *lo >= 0 || int64_t{*hi} - *lo <= std::numeric_limits<int32_t>::max();
}

}  // namespace

void RefreshWorkingCopy(const LineList& LIST, LineList& workingCopy)
{
    workingCopy.clear();
    workingCopy.appendAll(LIST);
}

void TranslateToPositive(const LineList& LIST, LineList& workingCopy)
{
    const int32_t minX = MinCoordinate(LIST, 'x');
    const int32_t minY = MinCoordinate(LIST, 'y');
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(LIST.count()));
    for (const std::string& line : LIST.lines()) {
        const std::string xText = ShiftedText(VertexXOf(line), minX);
        const std::string yText = ShiftedText(VertexYOf(line), minY);
        lines.push_back(VertexLine(xText, yText));
    }
    workingCopy.replaceAll(std::move(lines));
}

bool TranslationFits(const LineList& LIST)
{
    const std::vector<int32_t> x = AxisValues(LIST, 'x');
    const std::vector<int32_t> y = AxisValues(LIST, 'y');
    return AxisShiftFits(x) && AxisShiftFits(y);
}

Preparation PrepareWorkingCopy(const LineList& LIST, LineList& workingCopy)
{
    RefreshWorkingCopy(LIST, workingCopy);
    if (LIST.count() < 3)
        return Preparation::TooFewVertices;
    if (!TranslationFits(LIST))
        return Preparation::SpanTooLarge;
    const bool shiftedForX = MinCoordinate(LIST, 'x') < 0;
    if (shiftedForX)
        TranslateToPositive(LIST, workingCopy);
    // A second translation would rebuild the same copy from the same LIST, so it is left out.
    if (MinCoordinate(LIST, 'y') < 0 && !shiftedForX)
        TranslateToPositive(LIST, workingCopy);
    return Preparation::Ready;
}
