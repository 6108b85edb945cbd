#pragma once
// The one vertex order that every measurement and the preview use: four groups around the centre of
// the bounding box, anticlockwise with y up, each sorted by x (FourGroupOrder.h has the groups and
// their ties). It is not an angle sort, so a polygon whose vertices do not follow this order around
// it is measured and drawn as a different polygon.
#include "geometry/FourGroupOrder.h"
#include "platform/LineList.h"

#include <functional>

// Fills `ordered` (the preview's list-box list) with the lines of the working copy in the order
// above. `drawAxes`, when set, is called once the extents and the centre are known, before the
// vertices are grouped: that is where the preview draws its centre axes.
void OrderVertices(const LineList& workingCopy, LineList& ordered,
                   const std::function<void(const CentreAxes&)>& drawAxes = {});
