#pragma once
// A list's lines as strings, to compare with a table's expected lines.
#include "platform/LineList.h"

#include <string>
#include <vector>

inline std::vector<std::string> LinesOf(const LineList& list) { return {list.begin(), list.end()}; }
