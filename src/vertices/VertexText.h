#pragma once
// Vertex lines "[X;Y]" (VertexLineForm.h) and segment lines "[X1;Y1],[X2;Y2]" read out of a list,
// one text at a time. A reader that steps past the end of a line because the delimiter it looks for
// is missing throws "Range check error". No reader looks at the characters it steps over.
#include "platform/LineList.h"
#include "vertices/VertexLineForm.h"

#include <cstdint>
#include <string>
#include <string_view>

std::string SegmentLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The X text: from position 2 up to the first ";".
std::string VertexX(const LineList& list, int index);
// The Y text: after the first ";" up to the next "]"; whatever follows is ignored.
std::string VertexY(const LineList& list, int index);

// The same readers on a line already fetched.
std::string VertexXOf(std::string_view line);
std::string VertexYOf(std::string_view line);

// Endpoint 1 when endpoint is 1, endpoint 0 for any other value; converted with StrToInt.
int32_t SegmentX(const LineList& list, int index, int endpoint);
int32_t SegmentY(const LineList& list, int index, int endpoint);
