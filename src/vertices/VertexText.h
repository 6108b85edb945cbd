#pragma once
// Vertex lines "[X;Y]" (VertexLineForm.h) read out of a list, one text at a time, as the edit dialog
// takes them. A reader that steps past the end of a line because the delimiter it looks for is
// missing throws "Range check error". No reader looks at the characters it steps over.
#include "platform/LineList.h"
#include "vertices/VertexLineForm.h"

#include <string>

// The X text: from position 2 up to the first ";".
std::string VertexX(const LineList& list, int index);
// The Y text: after the first ";" up to the next "]"; whatever follows is ignored.
std::string VertexY(const LineList& list, int index);
