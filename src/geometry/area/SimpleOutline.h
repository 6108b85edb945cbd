#pragma once
// Whether a closed outline crosses or touches itself, as the preview's description tells it.
#include "geometry/KeepGoing.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <optional>

// True when no two edges of the closed outline meet except neighbours at their shared vertex; a
// repeated vertex, an edge folding back onto its neighbour or an outline that only touches itself
// is not simple. Nothing when keepGoing answered false. The linear proof of MonotoneOutline.h settles
// the usual four-group outline; anything else is swept, and the sweep stops soon after the first
// meeting it finds. `extents` are the outline's. Fewer than three vertices are simple.
std::optional<bool> IsSimpleOutline(const PolygonVertices& outline, const Extents& extents,
                                    const KeepGoing& keepGoing = {});
