#pragma once
// The area the area command reports: the area enclosed by the outline that the program measures and
// draws, the ordered polygon with its closing edge.
#include "geometry/PolygonVertices.h"

// |sum of x(i)*y(i+1) - x(i+1)*y(i)| / 2 over the ordered vertices, summed exactly in integers and
// rounded once to single precision (nearest, ties to even). No vertices give 0.
float OutlineArea(const PolygonVertices& ordered);
