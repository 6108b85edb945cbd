#include "files/VertexFileScan.h"

#include "platform/TextLines.h"
#include "vertices/VertexLineForm.h"

#include <cstring>

namespace {

// The end of the line starting at `p` as platform/TextLines.h splits it: the LF, or the end of the
// text; and where the next line starts.
struct LineEnd {
    const char* end;
    const char* next;
};

LineEnd LineEndFrom(const char* p, const char* last)
{
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(last - p)));
    if (!lf)
        return {last, last};
    return {lf > p && lf[-1] == '\r' ? lf - 1 : lf, lf + 1};
}

}  // namespace

ScannedVertexFile ScanVertexFile(std::string_view bytes)
{
    ScannedVertexFile file;
    VertexTable& table = file.table;
    // A line that passes takes at least four bytes ("[;]" and its end); the room not written is
    // never touched.
    table.reserve(bytes.size() / 4 + 1);
    const char* p = bytes.data();
    const char* const last = p + bytes.size();
    while (p < last) {
        // Most lines are plain and end right after their "]": read in one go, the line break
        // stepped over where it stands.
        int32_t x, y;
        if (const char* end = ReadPlainVertex(p, last, x, y)) {
            if (end == last || *end == '\n' || (*end == '\r' && last - end > 1 && end[1] == '\n')) {
                table.x.push_back(x);
                table.y.push_back(y);
                p = end + (end == last ? 0 : *end == '\n' ? 1 : 2);
                continue;
            }
        }
        // Any other line: the table's own reading, and the check only where that reading fails.
        const LineEnd lineEnd = LineEndFrom(p, last);
        const std::string_view line(p, static_cast<size_t>(lineEnd.end - p));
        const int number = table.count() + 1;
        if (!table.add(line)) {
            file.verdict = CheckVertexLine(line, number);
            if (!file.verdict.accepted())
                break;
        }
        p = lineEnd.next;
    }
    return file;
}

VertexFileVerdict CheckVertexFile(std::string_view bytes)
{
    VertexFileVerdict verdict;
    int number = 0;
    ForEachLine(bytes, [&](std::string_view line) {
        verdict = CheckVertexLine(line, ++number);
        return verdict.accepted();
    });
    return verdict;
}

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    ForEachLine(bytes, [&lines](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}
