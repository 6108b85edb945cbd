#pragma once
// Every vertex line read once, into integer arrays. The readers' rules are kept exactly: the x text
// runs from position 2 up to the first ";", the y text from after the first ";" up to the next "]",
// and each converts as StrToInt converts it. A rule that needs every coordinate parses its list into
// a table; when some text does not read, the rule goes back to reading its lines one by one, so the
// error it raises is the one the line-by-line reading meets first.
#include "platform/LineList.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The x and y texts of a vertex line, as VertexX and VertexY take them; nothing where that reader
// steps past the end of the line.
std::optional<std::string_view> VertexXText(std::string_view line);
std::optional<std::string_view> VertexYText(std::string_view line);

struct VertexTable {
    std::vector<int32_t> x, y;
    int firstUnreadX = -1;  // the first line whose x text does not read, -1 when every one does
    int firstUnreadY = -1;

    int count() const { return static_cast<int>(x.size()); }
    bool complete() const { return firstUnreadX < 0 && firstUnreadY < 0; }
    void reserve(size_t lines);
    // Reads one more line; a coordinate that does not read is kept as 0.
    void add(std::string_view line);
};

VertexTable ReadVertexTable(const LineList& list);

// Values already read, through the accessors the rules read with (as VertexCache has them).
struct VertexValues {
    const std::vector<int32_t>& xs;
    const std::vector<int32_t>& ys;
    int32_t x(int i) const { return xs[static_cast<size_t>(i)]; }
    int32_t y(int i) const { return ys[static_cast<size_t>(i)]; }
};
