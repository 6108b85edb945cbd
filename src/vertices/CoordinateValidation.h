#pragma once
// What the X and Y entries accept as a coordinate. The number of digits is not limited here:
// the int32 range is enforced when a command converts the line.
#include <string>
#include <string_view>
#include <vector>

bool IsDigitChar(char c);

// For a non-empty text: an unsigned run of digits (leading zeros allowed), or "-" followed by
// digits that do not start with 0 - except the two-character "-0".
bool IsValidCoordinate(std::string_view text);

// The messages of the add command and the edit dialog for an X / Y entry pair, in the order they
// are shown; empty when the pair is accepted.
std::vector<std::string> CoordinateEntryMessages(std::string_view x, std::string_view y);
