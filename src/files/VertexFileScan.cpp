#include "files/VertexFileScan.h"

#include "platform/TextLines.h"

#include <algorithm>

ScannedVertexFile ScanVertexFile(std::string_view bytes)
{
    ScannedVertexFile file;
    file.table.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    ForEachLine(bytes, [&file](std::string_view line) {
        file.verdict = CheckVertexLine(line, file.table.count() + 1);
        file.table.add(line);
        return file.verdict.accepted();
    });
    return file;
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
