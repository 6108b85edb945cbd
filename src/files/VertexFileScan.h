#pragma once
// A vertex file taken apart the way the load command takes it (split as platform/TextLines.h says,
// each line checked as ValidateVertexFile checks it), straight from its bytes: the check stops at the
// first faulty line, and each accepted line's numbers are read once on the way.
#include "files/ValidateVertexFile.h"
#include "vertices/VertexTable.h"

#include <string>
#include <string_view>
#include <vector>

struct ScannedVertexFile {
    VertexTable table;  // each line's numbers, read as the polygon commands read them
    VertexFileVerdict verdict;
};

// Throws the range error ValidateVertexFile throws for a line that ends right after its "[" or a
// minus sign.
ScannedVertexFile ScanVertexFile(std::string_view bytes);

// The same verdict, keeping nothing: what the desktop's load needs, which keeps the lines instead.
VertexFileVerdict CheckVertexFile(std::string_view bytes);

// The lines of the bytes: views into them.
std::vector<std::string_view> SplitLines(std::string_view bytes);
