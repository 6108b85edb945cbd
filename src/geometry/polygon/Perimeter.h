#pragma once
// The perimeter of the ordered polygon: its edges in order, the closing edge last.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// Each edge: dx and dy exact, dx*dx + dy*dy exact and rounded to double, the square root taken in
// extended precision; the running sum is rounded to single after every edge. One vertex gives 0.
// At least one vertex.
float Perimeter(const PolygonVertices& ordered);

// The same, counting each edge summed on `progress` (its total set here, the number of vertices);
// nullopt when it stopped the work.
std::optional<float> Perimeter(const PolygonVertices& ordered, WorkProgress& progress);
