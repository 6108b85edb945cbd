#pragma once
// Reading a vertex's numbers back out of its line: the X or Y text (VertexX / VertexY) converted
// with StrToInt, line by line in the order a rule reads them, so a faulty line raises the reader's
// or the conversion's error at the first read that meets it. The rules read a list whole first
// (VertexTable.h) and come here only when some text does not read.
#include "geometry/VertexTable.h"
#include "platform/LineList.h"

#include <cstdint>
#include <vector>

int32_t CoordinateX(const LineList& list, int index);
int32_t CoordinateY(const LineList& list, int index);

// The axis letter as the extents take it: lower-cased; true for x and y only.
char LowerAxis(char axis);
bool IsAxis(char lowerAxis);

// One axis of every line, read in list order. `lowerAxis` is 'x' or 'y'.
std::vector<int32_t> AxisValues(const LineList& list, char lowerAxis);

// Every x in list order, then every y, as the extents read them: the first faulty read raises its
// error.
VertexTable ReadLineByLine(const LineList& list);

// The same values, the list read once (VertexTable); line by line only where some text does not read.
VertexTable ReadEveryXThenY(const LineList& list);

// Rules that read lines out of order (the edges, the diagonal passes) read each coordinate once
// and keep it: a text that converted once converts the same way again, so only the first read of
// a coordinate can fail, and it fails where the rule first asks for it.
class VertexCache {
public:
    explicit VertexCache(const LineList& list);
    int32_t x(int index);
    int32_t y(int index);

private:
    const LineList& list_;
    std::vector<int32_t> x_, y_;
    std::vector<bool> haveX_, haveY_;
};
