#pragma once
// The vertex line "[X;Y]": how it is written and the one place that says how it is read. Every
// reader of a vertex line goes through here: the coordinate readers and the number table of the
// polygon commands, the file check and the fast file scan.
//
//  - The X text runs from the second character up to the first ";"; the Y text from after the first
//    ";" up to the next "]". The characters stepped over are not looked at, so "(5;6]" reads as 5
//    and 6. A missing delimiter means the reader steps past the end of the line.
//  - The plain form is what the program writes: "[", an optional "-" and digits, ";", an optional
//    "-" and digits, "]", and nothing after. Most lines are plain, and the fast paths take them whole.
//    WalkVertexLine states it once, for the file check as much as for the readers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string VertexLine(std::string_view x, std::string_view y);
// The same line appended to `out`, for lists written in one go.
void AppendVertexLine(std::string& out, std::string_view x, std::string_view y);

// The X and Y texts as the readers take them; nothing where the reader steps past the end.
std::optional<std::string_view> VertexXText(std::string_view line);
std::optional<std::string_view> VertexYText(std::string_view line);

// A line walked along the plain form, character by character, as the file check walks it: plain,
// or where the walk fails.
struct VertexLineWalk {
    enum class Result {
        Plain,         // the digit runs may be empty or long
        Format,        // a character out of place; `character` is the 1-based number the check names
        TrailingText,  // something after the closing "]"
        RunsPastEnd,   // the line ends right after its "[" or a minus sign: the walk reads past it
    };
    Result result = Result::Plain;
    int character = 0;
    bool plain() const { return result == Result::Plain; }
};

// The walk: "[" (else a format fault at character 1); an optional "-"; digits up to ";", where a
// digit that ends the line or any other character is a format fault naming the character before
// it; past ";" at least one more character; an optional "-"; digits up to "]" the same way; and
// nothing after.
VertexLineWalk WalkVertexLine(std::string_view line);

// Both numbers of a plain line at once where each is an optional "-" and one to ten digits within
// int32 (a part of the plain form, read without a walk); false for any other line, which the
// readers then take up.
bool ReadPlainVertexLine(std::string_view line, int32_t& x, int32_t& y);

// The same reading at the start of a text [p, last) that goes on past the line: the position right
// after the "]" that ends the reading (ReadPlainVertexLine reads a line starting at p exactly when
// the line ends there), or nullptr when it reads no line starting at p. The file scan reads whole
// files this way, without splitting them first.
const char* ReadPlainVertex(const char* p, const char* last, int32_t& x, int32_t& y);
