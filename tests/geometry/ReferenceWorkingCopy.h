#pragma once
// The preparation of the working copy written the plain way: refresh, the count check, the span
// check, then a translation for a negative minimum x and another for a negative minimum y, each
// rebuilding the copy from LIST line by line.
#include "ReferenceExtents.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "support/StrToInt.h"

#include <limits>
#include <string>

namespace reference {

inline void TranslateToPositive(const TextList& LIST, TextList& workingCopy)
{
    const int32_t minX = Min(LIST, 'x');
    const int32_t minY = Min(LIST, 'y');
    workingCopy.clear();
    for (int i = 0; i < LIST.count(); ++i) {
        std::string xText = VertexX(LIST, i);
        std::string yText = VertexY(LIST, i);
        if (minX < 0)
            xText = IntToStr(int64_t{StrToInt(xText)} - minX);
        if (minY < 0)
            yText = IntToStr(int64_t{StrToInt(yText)} - minY);
        workingCopy.add("[" + xText + ";" + yText + "]");
    }
}

// Every x, then every y: an axis with a negative minimum must span at most 2147483647.
inline bool TranslationFits(const TextList& LIST)
{
    bool fits = true;
    for (const char axis : {'x', 'y'}) {
        if (LIST.empty())
            continue;
        int64_t lo = Coordinate(LIST, 0, axis), hi = lo;
        for (int i = 0; i < LIST.count(); ++i) {
            lo = std::min<int64_t>(lo, Coordinate(LIST, i, axis));
            hi = std::max<int64_t>(hi, Coordinate(LIST, i, axis));
        }
        fits = fits && (lo >= 0 || hi - lo <= std::numeric_limits<int32_t>::max());
    }
    return fits;
}

inline Preparation PrepareWorkingCopy(const TextList& LIST, TextList& workingCopy)
{
    workingCopy.clear();
    workingCopy.appendAll(LIST);
    if (LIST.count() < 3)
        return Preparation::TooFewVertices;
    if (!reference::TranslationFits(LIST))
        return Preparation::SpanTooLarge;
    if (Min(LIST, 'x') < 0)
        reference::TranslateToPositive(LIST, workingCopy);
    if (Min(LIST, 'y') < 0)
        reference::TranslateToPositive(LIST, workingCopy);
    return Preparation::Ready;
}

}  // namespace reference
