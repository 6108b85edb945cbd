#pragma once
// Vertices pasted from the clipboard: the text another program copied - two columns of a
// spreadsheet, a CSV export, lines of a vertex file or of this program's own list - read into vertex
// lines for the list, all of them or none.
//
//  - Lines are split as platform/TextLines.h says (LF, with a CR before it dropped); spaces, tabs
//    and CRs around a line are dropped too. A line left empty is skipped, but counted.
//  - Every other line is one vertex: "[X;Y]" with nothing else, or X and Y separated by one tab or
//    one semicolon (spaces around it allowed) or by spaces alone.
//  - X and Y must pass the entries' check (IsValidCoordinate) and are kept as written: "007\t-0"
//    gives the line "[007;-0]".
#include <string>
#include <string_view>
#include <vector>

struct PastedVertices {
    std::vector<std::string> lines;  // the vertex lines in order; empty unless every line passes
    int faultyLine = 0;              // 1-based number of the first line that is no vertex; 0 when none is
    bool accepted() const { return faultyLine == 0 && !lines.empty(); }
    // The message the paste command shows (UTF-8); empty when the text is accepted.
    std::string message() const;
};

PastedVertices ReadPastedVertices(std::string_view text);
