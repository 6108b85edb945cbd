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
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string VertexLine(std::string_view x, std::string_view y);

// The X and Y texts as the readers take them; nothing where the reader steps past the end.
std::optional<std::string_view> VertexXText(std::string_view line);
std::optional<std::string_view> VertexYText(std::string_view line);

// Where the run of an optional "-" and digits that starts at `from` ends.
size_t EndOfSignedDigits(std::string_view line, size_t from);

// True for a line of the plain form (the digit runs may be empty or long).
bool IsPlainVertexLine(std::string_view line);

// Both numbers of a plain line at once where each is an optional "-" and one to ten digits within
// int32; false for any other line, which the readers then take up.
bool ReadPlainVertexLine(std::string_view line, int32_t& x, int32_t& y);
