#pragma once
// The polygon of a vertex file whose every coordinate converts, carried through the polygon
// commands' steps on numbers: translated out of the negatives, ordered into the four groups. The
// texts of the ordered working list are written only where a command shows them.
#include "cli/VertexFileScan.h"
#include "geometry/Translation.h"

#include <cstdint>
#include <string>
#include <vector>

class CliPolygon {
public:
    // For a file of at least one vertex, every coordinate converting, whose translation fits. Takes
    // the file's table over.
    explicit CliPolygon(ScannedVertexFile& file);

    // The ordered working list's coordinates.
    const std::vector<int32_t>& x() const { return x_; }
    const std::vector<int32_t>& y() const { return y_; }

    // Its lines, each followed by "\n".
    std::string orderedText() const;
    LineList orderedList() const;

private:
    void appendLine(std::string& out, std::string_view line, size_t vertex) const;

    const std::string& bytes_;
    Translation translation_;
    VertexTable workingCopy_;
    std::vector<uint32_t> order_;
    std::vector<int32_t> x_, y_;
};
