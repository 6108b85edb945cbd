#pragma once
// The perimeter of the ordered polygon: its edges in list order, the closing edge last.
#include "platform/LineList.h"

#include <cstdint>
#include <vector>

// Each edge: dx and dy exact, dx*dx + dy*dy exact and rounded to double, the square root taken in
// extended precision; the running sum is rounded to single after every edge. One vertex gives 0;
// an empty list fails reading line 0.
float Perimeter(const LineList& ordered);

// The same of vertices already read, in order; at least one.
float PerimeterOf(const std::vector<int32_t>& x, const std::vector<int32_t>& y);
