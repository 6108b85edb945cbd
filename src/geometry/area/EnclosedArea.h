#pragma once
// The area the area command reports: the area of the region that the closed outline (the vertices
// in order, with the closing edge from the last to the first) winds around. Every point whose
// winding number with respect to the outline is not zero counts once, so two loops of an outline
// that crosses itself add up instead of cancelling, and an outline wound twice counts once.
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include "geometry/WorkProgress.h"

#include <optional>

// The enclosed area rounded once to single precision (nearest, ties to even); nullopt when
// `progress` stopped the work. For a simple outline this is OutlineArea's value. Fewer than three
// vertices enclose nothing: 0.
//
// `progress` counts the vertices swept of the number to sweep, and is asked once as a sweep starts. An area too close to a midpoint between two singles for the first sweep's error
// bound takes another sweep, or two: each adds the count of vertices to both numbers. Not asked while
// the vertices are sorted (some 100 ms at a million).
// `extents` are those of the outline (ExtentsOf; the pipeline's Polygon::extents).
// `provedSimple`, when given, is set to whether the work proved the outline a simple polygon on the
// way (false also when it did not find out): the order notice needs that fact and need not look again.
std::optional<float> EnclosedArea(const PolygonVertices& outline, const Extents& extents, WorkProgress& progress,
                                  bool* provedSimple = nullptr);
float EnclosedArea(const PolygonVertices& outline, const Extents& extents);
