#include "geometry/VertexTable.h"

#include "platform/Conversions.h"

namespace {

// The text from index `from` up to the first `delimiter` at `from` or later.
std::optional<std::string_view> TextUpTo(std::string_view line, size_t from, char delimiter)
{
    if (from > line.size())
        return std::nullopt;
    const size_t end = line.find(delimiter, from);
    if (end == std::string_view::npos)
        return std::nullopt;
    return line.substr(from, end - from);
}

// A run of at most ten digits after an optional "-", ended by `end`, starting at `p`; the number
// and the position of `end`. Nothing for any other text, which the readers then take up.
const char* ShortNumber(const char* p, const char* last, char end, int32_t& value)
{
    const bool negative = p < last && *p == '-';
    p += negative;
    const char* const first = p;
    uint64_t magnitude = 0;
    while (p < last && static_cast<unsigned>(*p - '0') <= 9)
        magnitude = magnitude * 10 + static_cast<unsigned>(*p++ - '0');
    const uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    if (p == first || p - first > 10 || p == last || *p != end || magnitude > limit)
        return nullptr;
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return p;
}

// The common line: any first character but ";", then two plain numbers, ";" after the first and
// "]" after the second. Its x text is then the first number and its y text the second, as the
// readers find them.
bool ReadPlainLine(std::string_view line, int32_t& x, int32_t& y)
{
    if (line.size() < 5 || line[0] == ';')
        return false;
    const char* const last = line.data() + line.size();
    const char* p = ShortNumber(line.data() + 1, last, ';', x);
    return p && ShortNumber(p + 1, last, ']', y);
}

}  // namespace

std::optional<std::string_view> VertexXText(std::string_view line) { return TextUpTo(line, 1, ';'); }

std::optional<std::string_view> VertexYText(std::string_view line)
{
    const size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    return TextUpTo(line, semicolon + 1, ']');
}

void VertexTable::reserve(size_t lines)
{
    x.reserve(lines);
    y.reserve(lines);
}

void VertexTable::add(std::string_view line)
{
    const int index = count();
    int32_t xValue = 0, yValue = 0;
    if (ReadPlainLine(line, xValue, yValue)) {
        x.push_back(xValue);
        y.push_back(yValue);
        return;
    }
    const std::optional<std::string_view> xText = VertexXText(line);
    if (!(xText && TryStrToInt(*xText, xValue)) && firstUnreadX < 0)
        firstUnreadX = index;
    const std::optional<std::string_view> yText = VertexYText(line);
    if (!(yText && TryStrToInt(*yText, yValue)) && firstUnreadY < 0)
        firstUnreadY = index;
    x.push_back(xValue);
    y.push_back(yValue);
}

VertexTable ReadVertexTable(const LineList& list)
{
    VertexTable table;
    table.reserve(list.lines().size());
    for (const std::string& line : list.lines())
        table.add(line);
    return table;
}
