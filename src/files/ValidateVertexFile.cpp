#include "files/ValidateVertexFile.h"

#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "vertices/CoordinateValidation.h"
#include "vertices/VertexLineForm.h"

#include <optional>
#include <string_view>

namespace {

enum class LineResult { Accepted, Format, TrailingText };

struct LineCheck {
    LineResult result;
    int character;
};

// Walks one line with the 1-based cursor p, the next character to examine. A format error reports
// K = p - 1 as p stands when the test fails; only a line not opened by "[" reports K = 1.
class LineWalker {
public:
    explicit LineWalker(std::string_view line) : line_(line), n_(static_cast<long long>(line.size())) {}

    LineCheck check()
    {
        if (n_ == 0 || line_[0] != '[')
            return format(1);
        p_ = 2;
        skipSign();
        if (const auto fault = digitsUntil(';'))
            return *fault;
        ++p_;
        if (p_ > n_)
            return format(p_ - 1);  // the line ends at its ";": K names the ";"
        skipSign();
        if (const auto fault = digitsUntil(']'))
            return *fault;
        if (p_ < n_)
            return {LineResult::TrailingText, 0};
        return {LineResult::Accepted, 0};
    }

private:
    // Reading past the end is the character index error, not a verdict.
    char at(long long p) const
    {
        if (p > n_)
            throw PlocharError(ErrorText::RangeCheck);
        return line_[static_cast<size_t>(p - 1)];
    }

    void skipSign()
    {
        if (at(p_) == '-')
            ++p_;
    }

    // Leaves p on the terminator, or returns the format error met on the way.
    std::optional<LineCheck> digitsUntil(char terminator)
    {
        for (;;) {
            const char c = at(p_);
            if (IsDigitChar(c)) {
                if (p_ == n_)
                    return format(p_ - 1);
                ++p_;
            } else if (c == terminator) {
                return std::nullopt;
            } else {
                return format(p_ - 1);
            }
        }
    }

    static LineCheck format(long long k) { return {LineResult::Format, static_cast<int>(k)}; }

    std::string_view line_;
    long long n_;
    long long p_ = 1;
};

}  // namespace

std::string VertexFileVerdict::message() const
{
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Format:
        return "Soubor má špatný formát! - chyba na " + IntToStr(line) + ". řádku , " + IntToStr(character) + ". znak.";
    case Fault::TrailingText:
        return "Soubor obsahuje nadbytečné informace na " + IntToStr(line) + ". řádku !";
    }
    return {};
}

VertexFileVerdict CheckVertexLine(std::string_view line, int lineNumber)
{
    // The plain form passes at once; only other lines need the walk that finds where they fail.
    if (IsPlainVertexLine(line))
        return {};
    const LineCheck check = LineWalker(line).check();
    if (check.result == LineResult::Accepted)
        return {};
    VertexFileVerdict verdict;
    verdict.fault = check.result == LineResult::Format ? VertexFileVerdict::Fault::Format
                                                       : VertexFileVerdict::Fault::TrailingText;
    verdict.line = lineNumber;
    verdict.character = check.character;
    return verdict;
}

VertexFileVerdict ValidateVertexFile(const LineList& lines)
{
    for (int i = 0; i < lines.count(); ++i)
        if (VertexFileVerdict verdict = CheckVertexLine(lines.get(i), i + 1); !verdict.accepted())
            return verdict;
    return {};
}
