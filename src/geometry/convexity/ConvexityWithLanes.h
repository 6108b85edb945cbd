#pragma once
// The convexity test of Convexity.h with the lanes of its quick neighbour check given: IsConvex
// passes the widest this processor runs, tests each form in turn, for the same answers.
#include "geometry/WorkProgress.h"
#include "geometry/convexity/NeighbourCheck.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

std::optional<bool> IsConvexWithLanes(const PolygonVertices& ordered, const Extents& extents, WorkProgress& progress,
                                      NeighbourLanes lanes);
