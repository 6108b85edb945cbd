#pragma once
// The area and the convexity test on outlines that come with no extents (tables, random outlines,
// benchmark inputs): measured here, as the pipeline measures them once for the programs. A callback
// given is asked at every look of the meter, so that the asks depend on the work alone, unless
// `askEvery` says otherwise.
#include "geometry/area/EnclosedArea.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/polygon/Extents.h"

#include <optional>

inline std::optional<bool> IsConvex(const PolygonVertices& ordered, const WorkProgress::Callback& callback = {})
{
    WorkProgress progress(callback, WorkProgress::Clock::duration::zero());
    return IsConvex(ordered, ExtentsOf(ordered.x, ordered.y), progress);
}

inline std::optional<bool> IsConvexWithLanes(const PolygonVertices& ordered, const WorkProgress::Callback& callback,
                                             NeighbourLanes lanes)
{
    WorkProgress progress(callback, WorkProgress::Clock::duration::zero());
    return IsConvexWithLanes(ordered, ExtentsOf(ordered.x, ordered.y), progress, lanes);
}

inline std::optional<float> EnclosedArea(const PolygonVertices& outline, const WorkProgress::Callback& callback = {},
                                         WorkProgress::Clock::duration askEvery = WorkProgress::Clock::duration::zero())
{
    WorkProgress progress(callback, askEvery);
    return EnclosedArea(outline, ExtentsOf(outline.x, outline.y), progress);
}
