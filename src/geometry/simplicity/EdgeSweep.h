#pragma once
// The general test of simplicity: one sweep left to right over the vertices (Shamos-Hoey), keeping
// the edges across the sweep line in order from bottom to top, and comparing each edge only with
// its neighbours in that order as it enters or leaves. An outline with a pair of edges that meet
// has such a pair side by side in the order no later than the leftmost point where edges meet, so
// the sweep stops there. Exact (integer orientation), O(n log n) time, O(n) memory.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// True when no two edges of the closed outline meet except neighbours at their shared vertex, and no
// vertex repeats. Nothing when keepGoing answered false; it is asked every few milliseconds with
// the vertices swept and their number. At least three vertices.
std::optional<bool> SweepFindsNoMeeting(const PolygonVertices& outline, WorkProgress& progress);
