#pragma once
// The convexity test: the ordered polygon counts as convex when every one of its diagonals crosses
// at least one other. It gates the preview's toggle buttons.
#include "platform/LineList.h"

// Lists the diagonals in UHLOBUFFER (BuildDiagonals), then tests them in listing order and answers
// false at the first that crosses no other diagonal. No diagonals (three vertices or fewer): true.
bool IsConvex(const LineList& ordered, LineList& UHLOBUFFER);
