#include "vertices/VertexLineForm.h"

#include <bit>
#include <cstring>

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

// The value of eight decimal digits in a little-endian word, the first digit in the lowest byte; a
// zero byte counts as a zero digit. Three multiplications combine neighbours pairwise.
uint64_t EightDigitsValue(uint64_t word)
{
    word = (word & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    word = (word & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return (word & 0x0000FFFF0000FFFF) * 42949672960001 >> 32;
}

// How many of the eight bytes of a little-endian word, from the lowest, are decimal digits before
// the first that is not: 8 when all are.
int LeadingDigits(uint64_t word)
{
    // A byte is a digit when its high nibble is 3 and stays 3 with 6 added; a carry out of a byte
    // only disturbs the bytes after a non-digit.
    const uint64_t high = 0xF0F0F0F0F0F0F0F0, threes = 0x3030303030303030;
    const uint64_t nonDigits = ((word & high) ^ threes) | (((word + 0x0606060606060606) & high) ^ threes);
    return nonDigits ? std::countr_zero(nonDigits) / 8 : 8;
}

// A signed run of one to ten digits at `p` within int32, ended by `end`: the number and the
// position of `end`; nothing for any other text.
const char* ShortNumber(const char* p, const char* last, char end, int32_t& value)
{
    const bool negative = p < last && *p == '-';
    p += negative;
    const char* const first = p;
    uint64_t magnitude = 0;
    // A run shorter than eight digits is read from one word where the text holds eight bytes; a
    // longer one, and the end of a text, digit by digit.
    if (std::endian::native == std::endian::little && last - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const int digits = LeadingDigits(word);
        if (digits > 0 && digits < 8) {
            magnitude = EightDigitsValue(word << (8 * (8 - digits)));
            p += digits;
        }
    }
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

const char* ReadPlainVertex(const char* p, const char* last, int32_t& x, int32_t& y)
{
    if (last - p < 5 || *p != '[')
        return nullptr;
    p = ShortNumber(p + 1, last, ';', x);
    p = p ? ShortNumber(p + 1, last, ']', y) : nullptr;
    return p ? p + 1 : nullptr;
}

bool ReadPlainVertexLine(std::string_view line, int32_t& x, int32_t& y)
{
    const char* const last = line.data() + line.size();
    // An empty view may have no data at all: nullptr would pass for its end.
    const char* const end = ReadPlainVertex(line.data(), last, x, y);
    return end && end == last;
}
