#pragma once
// The check a loaded vertex file passes before any of its lines reach the vertex list. Lines are
// judged byte for byte; the first line that fails ends the check.
#include <string>
#include <string_view>

struct VertexFileVerdict {
    enum class Fault { None, Format, TrailingText };
    Fault fault = Fault::None;
    int line = 0;       // 1-based number of the first faulty line
    int character = 0;  // the character number a format error names
    bool accepted() const { return fault == Fault::None; }
    // The message the load command shows (UTF-8); empty when the file is accepted.
    std::string message() const;
};

// The check of one line, the `lineNumber`-th of its file: accepted, or the verdict naming it. Each
// line must be of the plain form (vertices/VertexLineForm.h): "[", optional "-", digits, ";",
// optional "-", digits, "]" - digits may be absent. A line that ends right after its "[" or right
// after a minus sign throws PlocharError(ErrorText::RangeCheck) instead of giving a verdict.
VertexFileVerdict CheckVertexLine(std::string_view line, int lineNumber);
