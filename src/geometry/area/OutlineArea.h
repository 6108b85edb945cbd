#pragma once
// The shoelace area of the ordered polygon with its closing edge: the area a simple outline encloses.
// EnclosedArea answers with it once it knows the outline is simple; for an outline that crosses
// itself the sum lets loops cancel, so it is not the area reported then.
#include "geometry/polygon/PolygonVertices.h"

// |sum of x(i)*y(i+1) - x(i+1)*y(i)| / 2 over the ordered vertices, summed exactly in integers and
// rounded once to single precision (nearest, ties to even). No vertices give 0.
float OutlineArea(const PolygonVertices& ordered);
