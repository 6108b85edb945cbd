/*
 * Turns a list of vertex lines into two parallel integer arrays. Each add call appends one entry
 * to both, readable or not, so index i stays line i of the list; read errors are recorded, not
 * thrown.
 */
#include "vertices/VertexTable.h"

#include "platform/Conversions.h"
#include "platform/LargeArrays.h"
#include "platform/LineList.h"
#include "platform/PlocharError.h"
#include "vertices/VertexLineForm.h"

namespace {

// The error of reading one coordinate text: the reader stepping past the end, or the conversion.
std::string ReadError(const std::optional<std::string_view>& text)
{
    return text ? ErrorText::InvalidInteger(std::string(*text)) : std::string(ErrorText::RangeCheck);
}

}  // namespace

void VertexTable::reserve(size_t lines)
{
    x.reserve(lines);
    y.reserve(lines);
    PreferHugePages(x);
    PreferHugePages(y);
}

bool VertexTable::add(std::string_view line)
{
    const int index = count();
    int32_t xValue = 0, yValue = 0;
    const bool plain = ReadPlainVertexLine(line, xValue, yValue);
    if (!plain) {
        // A line that is not plain can still read: "(5;6]" gives 5 and 6, yet add returns false.
        const std::optional<std::string_view> xText = VertexXText(line);
        // The conversion stands before the firstUnreadX test because the value is needed even
        // after an earlier fault; the test keeps the first error from being overwritten.
        if (!(xText && TryStrToInt(*xText, xValue)) && firstUnreadX < 0) {
            firstUnreadX = index;
            unreadXError = ReadError(xText);
        }
        const std::optional<std::string_view> yText = VertexYText(line);
        if (!(yText && TryStrToInt(*yText, yValue)) && firstUnreadY < 0) {
            firstUnreadY = index;
            unreadYError = ReadError(yText);
        }
    }
    x.push_back(xValue);
    y.push_back(yValue);
    return plain;
}

VertexTable ReadVertexTable(const LineList& lines)
{
    VertexTable table;
    table.reserve(static_cast<size_t>(lines.count()));
    for (const std::string_view line : lines)
        table.add(line);
    return table;
}
