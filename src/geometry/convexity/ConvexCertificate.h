#pragma once
// Where the crossing test is exact (CrossingIsExact), a proof that every long diagonal of a strictly
// convex outline is crossed, without visiting the diagonals.
//
// In a strictly convex outline taken in its order, the diagonal P = (a, b) and its next one
// Q = (a+1, b+1) cross strictly. Below 2^24 the test's t and u are the exact positions rounded, and
// only a position above 1 - 2^-25 rounds to 1, so the test finds them crossing whenever each of
// the four positions t, 1 - t, u, 1 - u is at least 2^-24. Each of them is L / (L + H), where L is
// twice the area of the triangle on the side (b, b+1) with its apex at a or a+1, and H that on the
// side (a, a+1) with its apex at b or b+1 (or the other way round). H is at most the longest side
// times the bounding box's diagonal. The apex's distance from a side's line, along the outline, grows
// and then falls, so over the apexes of every diagonal of length K to n/2 it is smallest at one end of
// their run: L is at least the least, over every side, of the triangles on it with the apex K - 1
// before its start, n/2 before it, K after its end or n/2 after it. When that least one is at least
// 2^-23 of the bound on H, no pair of length K or more needs a look; the shorter ones still do.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// A length K >= 2 from which on every diagonal of the ordered outline (lengths up to n/2 round the
// order) is crossed by its next one under the test, the shortest of those tried (K = 2, 4, 8, ...,
// then halving the last step); nothing when the outline is not strictly convex in its order, the test
// is not exact, or no K proves it. O(n log n) time, counted on `progress` as effort; throws
// ConvexityStopped when that stops it.
std::optional<int> CertifiedFromLength(const PolygonVertices& ordered, const Extents& extents, WorkProgress& progress);

// The outline turns the same way, strictly, at every vertex and goes round once.
bool StrictlyConvexInOrder(const PolygonVertices& ordered);
