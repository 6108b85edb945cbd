/*
 * Gathers the description's numbers and flags from a polygon, passing the two optional answers
 * through untested.
 */
#include "preview/PreviewFacts.h"

PreviewFacts FactsOfPreview(const Polygon& polygon, PreviewToggles toggles, PreviewScale scale,
                            std::optional<bool> simpleOutline, std::optional<bool> convex)
{
    const Extents& box = polygon.extents;
    // Widened before subtracting, so extremes of opposite sign cannot overflow.
    return {static_cast<int64_t>(polygon.x.size()),
            int64_t{box.maxX} - box.minX,
            int64_t{box.maxY} - box.minY,
            scale,
            toggles,
            simpleOutline,
            convex};
}
