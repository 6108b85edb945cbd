#pragma once
// The area the area command reports: the area enclosed by the outline that the program measures and
// draws, the ordered polygon with its closing edge.
#include "platform/LineList.h"

#include <cstdint>
#include <vector>

// |sum of x(i)*y(i+1) - x(i+1)*y(i)| / 2 over the ordered list, summed exactly in integers and
// rounded once to single precision (nearest, ties to even). An empty list gives 0.
float OutlineArea(const LineList& ordered);

// The same of vertices already read, in order.
float OutlineAreaOf(const std::vector<int32_t>& x, const std::vector<int32_t>& y);
