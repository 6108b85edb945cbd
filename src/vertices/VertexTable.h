#pragma once
// Every vertex line read once, into integer arrays, by the readers' rules (vertices/VertexLineForm.h)
// and StrToInt. A coordinate that does not read is kept as 0, and the first of each axis is noted
// with the error that reading it raises, so that a rule needing every number can fail exactly as
// reading the lines one by one, every x and then every y, would.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VertexTable {
    std::vector<int32_t> x, y;
    int firstUnreadX = -1;  // the first line whose x text does not read, -1 when every one does
    int firstUnreadY = -1;
    std::string unreadXError, unreadYError;  // the errors those reads raise

    int count() const { return static_cast<int>(x.size()); }
    void reserve(size_t lines);
    // True when the line is plain (vertices/VertexLineForm.h) and both its numbers read at once.
    bool add(std::string_view line);
};

class LineList;

VertexTable ReadVertexTable(const LineList& lines);
