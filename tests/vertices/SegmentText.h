#pragma once
// Segment lines "[X1;Y1],[X2;Y2]" written and read back one text at a time, as the plain convexity
// rule lists and reads its diagonals: the reference's own readers. A reader that steps past the end
// of a line because the delimiter it looks for is missing throws "Range check error"; no reader looks
// at the characters it steps over.
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "support/StrToInt.h"
#include "support/TextList.h"
#include "vertices/VertexLineForm.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace segment_text {

// The 1-based position of the first `delimiter` at `from` or later.
inline size_t FindFrom(std::string_view line, size_t from, char delimiter)
{
    for (size_t p = from;; ++p) {
        if (p > line.size())
            throw PlocharError(ErrorText::RangeCheck);
        if (line[p - 1] == delimiter)
            return p;
    }
}

// The characters from `from` up to (not including) the next `delimiter`.
inline std::string_view CollectUpTo(std::string_view line, size_t from, char delimiter)
{
    const size_t end = FindFrom(line, from, delimiter);
    return line.substr(from - 1, end - from);
}

// Where endpoint's X text begins: position 2, or for endpoint 1 past the first "]" after the first
// ";", stepping over "]", "," and "[" unseen.
inline size_t SegmentStart(std::string_view line, int endpoint)
{
    size_t p = 2;
    if (endpoint == 1) {
        p = FindFrom(line, p, ';');
        p = FindFrom(line, p, ']');
        p += 3;
    }
    return p;
}

}  // namespace segment_text

inline std::string SegmentLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return VertexLine(IntToStr(x1), IntToStr(y1)) + "," + VertexLine(IntToStr(x2), IntToStr(y2));
}

// Endpoint 1 when endpoint is 1, endpoint 0 for any other value; converted with StrToInt.
inline int32_t SegmentX(const TextList& list, int index, int endpoint)
{
    const std::string_view line = list.get(index);
    return StrToInt(segment_text::CollectUpTo(line, segment_text::SegmentStart(line, endpoint), ';'));
}

inline int32_t SegmentY(const TextList& list, int index, int endpoint)
{
    const std::string_view line = list.get(index);
    const size_t semicolon = segment_text::FindFrom(line, segment_text::SegmentStart(line, endpoint), ';');
    return StrToInt(segment_text::CollectUpTo(line, semicolon + 1, ']'));
}
