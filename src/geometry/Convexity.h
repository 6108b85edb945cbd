#pragma once
// The convexity test: the ordered polygon counts as convex when every one of its diagonals crosses
// at least one other. It gates the preview's toggle buttons.
//
// With its vertices at distinct places the polygon's diagonals are known by their vertex indices
// alone (DiagonalPairs.h) and none is stored; with repeated vertices they are listed and stored as
// the listing rule gives them. Either way each diagonal is tested in listing order and the answer is
// false at the first that crosses no other diagonal. No diagonals (three vertices or fewer): true.
#include "geometry/ConvexityProgress.h"
#include "geometry/PolygonVertices.h"

#include <optional>

// The answer, or nothing when keepGoing (asked every few milliseconds of work with the diagonals
// decided so far and their number) answered false. An empty keepGoing never stops the test.
std::optional<bool> IsConvex(const PolygonVertices& ordered, const KeepGoing& keepGoing = {});
