#include "vertices/VertexText.h"

#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "vertices/VertexLineForm.h"

namespace {

[[noreturn]] void failRange() { throw PlocharError(ErrorText::RangeCheck); }

// The 1-based position of the first `delimiter` at `from` or later.
size_t findFrom(std::string_view line, size_t from, char delimiter)
{
    for (size_t p = from;; ++p) {
        if (p > line.size())
            failRange();
        if (line[p - 1] == delimiter)
            return p;
    }
}

// The characters from `from` up to (not including) the next `delimiter`.
std::string_view collectUpTo(std::string_view line, size_t from, char delimiter)
{
    const size_t end = findFrom(line, from, delimiter);
    return line.substr(from - 1, end - from);
}

// Where endpoint's X text begins: position 2, or for endpoint 1 past the first "]" after the
// first ";", stepping over "]", "," and "[" unseen.
size_t segmentStart(std::string_view line, int endpoint)
{
    size_t p = 2;
    if (endpoint == 1) {
        p = findFrom(line, p, ';');
        p = findFrom(line, p, ']');
        p += 3;
    }
    return p;
}

}  // namespace

std::string SegmentLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return VertexLine(IntToStr(x1), IntToStr(y1)) + "," + VertexLine(IntToStr(x2), IntToStr(y2));
}

std::string VertexXOf(std::string_view line)
{
    const std::optional<std::string_view> text = VertexXText(line);
    if (!text)
        failRange();
    return std::string(*text);
}

std::string VertexYOf(std::string_view line)
{
    const std::optional<std::string_view> text = VertexYText(line);
    if (!text)
        failRange();
    return std::string(*text);
}

std::string VertexX(const LineList& list, int index) { return VertexXOf(list.get(index)); }
std::string VertexY(const LineList& list, int index) { return VertexYOf(list.get(index)); }

int32_t SegmentX(const LineList& list, int index, int endpoint)
{
    const std::string_view line = list.get(index);
    return StrToInt(collectUpTo(line, segmentStart(line, endpoint), ';'));
}

int32_t SegmentY(const LineList& list, int index, int endpoint)
{
    const std::string_view line = list.get(index);
    const size_t semicolon = findFrom(line, segmentStart(line, endpoint), ';');
    return StrToInt(collectUpTo(line, semicolon + 1, ']'));
}
