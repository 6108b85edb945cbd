#include "vertices/VertexLineForm.h"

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

bool IsDigit(char c) { return static_cast<unsigned>(c - '0') <= 9; }

// A signed run of one to ten digits at `p` within int32, ended by `end`: the number and the
// position of `end`; nothing for any other text.
const char* ShortNumber(const char* p, const char* last, char end, int32_t& value)
{
    const bool negative = p < last && *p == '-';
    p += negative;
    const char* const first = p;
    uint64_t magnitude = 0;
    while (p < last && IsDigit(*p))
        magnitude = magnitude * 10 + static_cast<unsigned>(*p++ - '0');
    const uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    if (p == first || p - first > 10 || p == last || *p != end || magnitude > limit)
        return nullptr;
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return p;
}

}  // namespace

void AppendVertexLine(std::string& out, std::string_view x, std::string_view y)
{
    out += '[';
    out += x;
    out += ';';
    out += y;
    out += ']';
}

std::string VertexLine(std::string_view x, std::string_view y)
{
    std::string line;
    line.reserve(x.size() + y.size() + 3);
    AppendVertexLine(line, x, y);
    return line;
}

std::optional<std::string_view> VertexXText(std::string_view line) { return TextUpTo(line, 1, ';'); }

std::optional<std::string_view> VertexYText(std::string_view line)
{
    const size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos)
        return std::nullopt;
    return TextUpTo(line, semicolon + 1, ']');
}

VertexLineWalk WalkVertexLine(std::string_view line)
{
    using Result = VertexLineWalk::Result;
    const size_t n = line.size();
    if (n == 0 || line[0] != '[')
        return {Result::Format, 1};
    // p: the index of the next character; a fault names the character before it, p in 1-based terms.
    size_t p = 1;
    for (const char terminator : {';', ']'}) {
        if (p < n && line[p] == '-')
            ++p;
        for (;;) {
            if (p >= n)
                return {Result::RunsPastEnd, 0};
            const char c = line[p];
            if (c == terminator)
                break;
            if (!IsDigit(c) || p + 1 == n)
                return {Result::Format, static_cast<int>(p)};
            ++p;
        }
        if (terminator == ';' && ++p >= n)
            return {Result::Format, static_cast<int>(p)};  // the line ends at its ";"
    }
    if (p + 1 < n)
        return {Result::TrailingText, 0};
    return {};
}

bool ReadPlainVertexLine(std::string_view line, int32_t& x, int32_t& y)
{
    if (line.size() < 5 || line[0] != '[')
        return false;
    const char* const last = line.data() + line.size();
    const char* p = ShortNumber(line.data() + 1, last, ';', x);
    p = p ? ShortNumber(p + 1, last, ']', y) : nullptr;
    return p && p + 1 == last;
}
