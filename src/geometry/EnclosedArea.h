#pragma once
// The area the area command reports: the area of the region that the closed outline (the vertices
// in order, with the closing edge from the last to the first) winds around. Every point whose
// winding number with respect to the outline is not zero counts once, so two loops of an outline
// that crosses itself add up instead of cancelling, and an outline wound twice counts once.
#include "geometry/PolygonVertices.h"

#include <cstdint>
#include <functional>
#include <optional>

// Asked now and then, every few milliseconds of sweeping, with the vertices swept so far and the
// number to sweep; false stops the computation. An area too close to a midpoint between two
// singles for the first sweep's error bound takes another sweep, or two: each adds the count of
// vertices to both numbers. Not asked while the vertices are sorted (some 100 ms at a million).
using AreaProgress = std::function<bool(int64_t done, int64_t total)>;

// True when the outline has at least three vertices and no two of its edges meet, except
// neighbours at their shared vertex: a repeated vertex, an edge folding back onto its neighbour or
// an outline that only touches itself is not simple. Exact, O(n log n).
bool OutlineIsSimple(const PolygonVertices& outline);

// The enclosed area rounded once to single precision (nearest, ties to even); nullopt when
// keepGoing answered false. For a simple outline this is OutlineArea's value. Fewer than three
// vertices enclose nothing: 0.
std::optional<float> EnclosedArea(const PolygonVertices& outline, const AreaProgress& keepGoing = {});
