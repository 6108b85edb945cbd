#include "cli/VertexFileScan.h"

#include <algorithm>

namespace {

// Calls `take` with each line as LineList::setText splits the text: a line ends at LF, and a CR
// right before that LF is not part of it; the empty line a final line break leaves is not a line.
// Stops early when `take` answers false.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            take(text.substr(start));
            return;
        }
        size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        if (!take(text.substr(start, end - start)))
            return;
        start = lf + 1;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The one form the check accepts: "[", an optional "-" and digits, ";", an optional "-" and digits,
// "]", and nothing after. Any other line goes to the check itself for its verdict.
bool IsPlainVertexLine(std::string_view line)
{
    size_t p = 0;
    const auto number = [&](char end) {
        if (p < line.size() && line[p] == '-')
            ++p;
        while (p < line.size() && IsDigit(line[p]))
            ++p;
        return p < line.size() && line[p++] == end;
    };
    if (line.empty() || line[p++] != '[')
        return false;
    return number(';') && number(']') && p == line.size();
}

// The check's verdict on one line, with that line's number in the file.
VertexFileVerdict CheckLine(std::string_view line, int index)
{
    VertexFileVerdict verdict = ValidateVertexFile(LineList(LineList::Kind::HiddenText, {std::string(line)}));
    if (!verdict.accepted())
        verdict.line = index + 1;
    return verdict;
}

}  // namespace

VertexFileVerdict ScanVertexFile(ScannedVertexFile& file)
{
    file.table = VertexTable();
    file.table.reserve(static_cast<size_t>(std::count(file.bytes.begin(), file.bytes.end(), '\n')) + 1);
    VertexFileVerdict verdict;
    ForEachLine(file.bytes, [&](std::string_view line) {
        if (!IsPlainVertexLine(line))
            verdict = CheckLine(line, file.table.count());
        file.table.add(line);
        return verdict.accepted();
    });
    return verdict;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

LineList VertexListOf(const ScannedVertexFile& file)
{
    const std::vector<std::string_view> views = SplitLines(file.bytes);
    return LineList(LineList::Kind::ListBox, std::vector<std::string>(views.begin(), views.end()));
}
