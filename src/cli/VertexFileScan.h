#pragma once
// A vertex file taken apart the way the load command takes it (its lines split by
// LineList::setText, each checked by ValidateVertexFile), straight from its bytes: each line's
// numbers are read once as it is checked, and no line list is built on the way.
#include "files/ValidateVertexFile.h"
#include "geometry/VertexTable.h"

#include <string>
#include <string_view>
#include <vector>

struct ScannedVertexFile {
    std::string bytes;
    VertexTable table;  // each line's numbers, read as the geometry reads them
};

// Checks the lines of `file.bytes`, first faulty line first, with the same verdict and message as
// ValidateVertexFile, which also throws the same range error for a line that ends right after its
// "[" or a minus sign. Reads the numbers of the lines into `file.table` on the way.
VertexFileVerdict ScanVertexFile(ScannedVertexFile& file);

// The lines as LineList::setText splits the text: views into it.
std::vector<std::string_view> SplitLines(std::string_view text);

// The lines as the vertex list holds them after loading.
LineList VertexListOf(const ScannedVertexFile& file);
