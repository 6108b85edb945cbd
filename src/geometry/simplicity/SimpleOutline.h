#pragma once
// Whether a closed outline is a simple polygon: no two edges meet except neighbours at their shared
// vertex. A vertex that repeats, or an edge along part of another, makes it not simple - except a
// last vertex equal to the first, which many users add to close the ring and which is read as the
// first (the outline is then the one without it).
#include "geometry/WorkProgress.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// Linear where it can be: an outline made of two monotone chains apart is proved simple at once
// (area/MonotoneOutline.h), a pair of edges that meet among near neighbours in the outline is found
// at once, and a star-shaped outline is proved simple around a point of its kernel
// (StarShapedOutline.h); anything else takes the sweep (EdgeSweep.h), counting on `progress` as it goes. Nothing
// when the progress stopped it. Fewer than three vertices (after the closing one) are not simple.
// `extents` are the outline's (Polygon::extents).
std::optional<bool> IsSimpleOutline(const PolygonVertices& outline, const Extents& extents, WorkProgress& progress);
// The same without a meter: it never stops, so there is always an answer.
bool IsSimpleOutline(const PolygonVertices& outline, const Extents& extents);

// The outline without a last vertex equal to the first; the outline itself otherwise.
PolygonVertices WithoutClosingVertex(const PolygonVertices& outline);
