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

// Walks the lines as platform/TextLines.h splits them. Most lines are plain and end right after
// their "]": read in one go by ReadPlainVertex and handed to `plain(x, y)`, the line break stepped
// over where it stands. Any other line goes to `other(line, number)`, which answers whether to go on.
template <typename Plain, typename Other> void WalkLines(std::string_view bytes, Plain&& plain, Other&& other)
{
    const char* p = bytes.data();
    const char* const last = p + bytes.size();
    int number = 0;
    while (p < last) {
        ++number;
        int32_t x, y;
        if (const char* end = ReadPlainVertex(p, last, x, y)) {
            if (end == last || *end == '\n' || (*end == '\r' && last - end > 1 && end[1] == '\n')) {
                plain(x, y);
                p = end + (end == last ? 0 : *end == '\n' ? 1 : 2);
                continue;
            }
        }
        const LineEnd lineEnd = LineEndFrom(p, last);
        if (!other(std::string_view(p, static_cast<size_t>(lineEnd.end - p)), number))
            return;
        p = lineEnd.next;
    }
}

}  // namespace

ScannedVertexFile ScanVertexFile(std::string_view bytes)
{
    ScannedVertexFile file;
    VertexTable& table = file.table;
    // A line that passes takes at least four bytes ("[;]" and its end); the room not written is
    // never touched.
    table.reserve(bytes.size() / 4 + 1);
    WalkLines(
        bytes,
        [&table](int32_t x, int32_t y) {
            table.x.push_back(x);
            table.y.push_back(y);
        },
        // The table's own reading, and the check only where that reading fails.
        [&](std::string_view line, int number) {
            if (table.add(line))
                return true;
            file.verdict = CheckVertexLine(line, number);
            return file.verdict.accepted();
        });
    return file;
}

VertexFileVerdict CheckVertexFile(std::string_view bytes)
{
    // A plain vertex line that reads passes the check.
    VertexFileVerdict verdict;
    WalkLines(
        bytes, [](int32_t, int32_t) {},
        [&verdict](std::string_view line, int number) {
            verdict = CheckVertexLine(line, number);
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
