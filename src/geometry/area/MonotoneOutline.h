#pragma once
// A quick, exact proof of simplicity for the outlines the four-group order usually gives: an outline
// that runs left to right along one chain and back along another (each never turning back in x), with
// the two chains strictly apart everywhere between the leftmost and the rightmost x. Such an outline
// is simple: its edges meet only where neighbours share a vertex. Linear in the vertices, where the
// general test sweeps in O(n log n).
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

// True only for such an outline. False says nothing: the outline may still be simple. `extents` are
// the outline's, measured by the caller.
bool IsSeparatedMonotoneOutline(const PolygonVertices& outline, const Extents& extents);
