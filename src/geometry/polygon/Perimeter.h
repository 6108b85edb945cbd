#pragma once
// The perimeter of the ordered polygon: its edges in order, the closing edge last.
#include "geometry/KeepGoing.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// Each edge: dx and dy exact, dx*dx + dy*dy exact and rounded to double, the square root taken in
// extended precision; the running sum is rounded to single after every edge. One vertex gives 0.
// At least one vertex.
float Perimeter(const PolygonVertices& ordered);

// The same, asking keepGoing every 2^18 edges with the edges summed and their number; nullopt when
// it answered false.
std::optional<float> Perimeter(const PolygonVertices& ordered, const KeepGoing& keepGoing);
