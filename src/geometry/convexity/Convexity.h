#pragma once
// The convexity test: the ordered polygon counts as convex when every one of its diagonals
// (DiagonalListing.h) crosses at least one other by the crossing test of DiagonalCrossing.h. It
// gates the preview's toggle buttons. No diagonals (three vertices or fewer): true. Memory stays
// proportional to the vertices.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// The answer, or nothing when `progress` (counting the diagonals decided of their number) stopped
// the test. `extents` are those of the ordered vertices (ExtentsOf; the pipeline's Polygon::extents).
std::optional<bool> IsConvex(const PolygonVertices& ordered, const Extents& extents, WorkProgress& progress);
bool IsConvex(const PolygonVertices& ordered, const Extents& extents);
