#pragma once
// A linear, exact proof of simplicity for star-shaped outlines: those with a point c from where every
// edge is seen from its inner side - a polygon entered along its boundary around a centre, for one.
//
// The proof. Take c not on any vertex, and say every step turns the same strict way around it:
// (v_i - c) x (v_i+1 - c) > 0 for all i (or < 0 for all i), and the outline winds around c exactly
// once. Then each step moves the direction from c forward by an angle strictly between 0 and pi, and
// the steps add up to one full turn; so the directions of v_0 ... v_n-1 seen from c are all different
// and in turning order, and edge i lies in the closed sector between the directions of its ends
// (its line misses c, so the direction moves monotonically along the edge: no two of its points
// share one). Two edges that are not neighbours lie in sectors with no direction in common, so they
// do not meet; neighbours share one direction, where each has only their common vertex. Distinct
// directions also mean distinct vertices. So no two edges meet except neighbours at their shared
// vertex: the outline is a simple polygon.
//
// The point c is proposed in floating point (KernelCandidate.h), then everything above is checked
// with integers (c has a power-of-two denominator, products in 128 bits): floating point can make
// the proof fail, never make it wrong.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"
#include "geometry/simplicity/KernelCandidate.h"

// Whether the outline turns the same strict way at every step around c and winds around it once:
// the conditions of the proof above, exactly. At least three vertices.
bool WindsOnceStrictlyAround(const PolygonVertices& outline, ScaledPoint c);

// True only when the proof above holds for a point proposed in the outline's kernel. False says
// nothing: the outline may still be simple (or `progress` stopped the search). `extents` are the
// outline's; at least three vertices.
bool IsProvedStarShaped(const PolygonVertices& outline, const Extents& extents, WorkProgress& progress);
