#include "files/VertexFileScan.h"

#include "platform/TextLines.h"

#include <algorithm>

ScannedVertexFile ScanVertexFile(std::string_view bytes)
{
    ScannedVertexFile file;
    // A line that passes takes at least four bytes ("[;]" and its end), so a file of line breaks
    // alone reserves no more than its own size.
    const auto breaks = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    file.table.reserve(std::min(breaks, bytes.size() / 4) + 1);
    ForEachLine(bytes, [&file](std::string_view line) {
        // A plain line passes the check; only the others need it.
        const int number = file.table.count() + 1;
        if (!file.table.add(line))
            file.verdict = CheckVertexLine(line, number);
        return file.verdict.accepted();
    });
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
