#pragma once
// The area and the convexity test on outlines that come with no extents (tables, random outlines,
// benchmark inputs): measured here, as the pipeline measures them once for the programs.
#include "geometry/area/EnclosedArea.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/polygon/Extents.h"

#include <optional>

inline std::optional<bool> IsConvex(const PolygonVertices& ordered, const KeepGoing& keepGoing = {})
{
    return IsConvex(ordered, ExtentsOf(ordered.x, ordered.y), keepGoing);
}

inline std::optional<bool> IsConvexWithLanes(const PolygonVertices& ordered, const KeepGoing& keepGoing, NeighbourLanes lanes)
{
    return IsConvexWithLanes(ordered, ExtentsOf(ordered.x, ordered.y), keepGoing, lanes);
}

inline std::optional<float> EnclosedArea(const PolygonVertices& outline, const KeepGoing& keepGoing = {})
{
    return EnclosedArea(outline, ExtentsOf(outline.x, outline.y), keepGoing);
}
