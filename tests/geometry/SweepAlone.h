#pragma once
// The area sweep's parts run on their own, through the sweep the area command runs: whether an
// outline is simple, and each fallback sum alone (EnclosedArea reaches them only for areas on or
// extremely near a midpoint between two singles).
#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/area/EnclosedAreaNumbers.h"
#include "geometry/area/EnclosedAreaSweep.h"
#include "geometry/area/MonotoneOutline.h"

#include <optional>

namespace sweep_alone {

template <typename Sum> void Sweep(enclosed_area::OutlineSweep& sweep, Sum& sum, const PolygonVertices& outline)
{
    WorkProgress nobody;
    nobody.setTotal(static_cast<int64_t>(outline.x.size()));
    sweep.run(sum, nobody, 0);
}

// True when the outline has at least three vertices and no two of its edges meet, except neighbours
// at their shared vertex; decided as EnclosedArea decides it: the monotone proof, else the sweep.
inline bool OutlineIsSimple(const PolygonVertices& outline)
{
    if (outline.x.size() < 3)
        return false;
    if (IsSeparatedMonotoneOutline(outline, ExtentsOf(outline.x, outline.y)))
        return true;
    enclosed_area::OutlineSweep sweep(outline, ExtentsOf(outline.x, outline.y));
    enclosed_area::FilteredSum sum;
    Sweep(sweep, sum, outline);
    return sweep.simple();
}

// Each piece to `bits` bits after the point: nothing when that cannot decide the single.
inline std::optional<float> FixedPointEnclosedArea(const PolygonVertices& outline, unsigned bits)
{
    enclosed_area::OutlineSweep sweep(outline, ExtentsOf(outline.x, outline.y));
    enclosed_area::FixedPointSum sum(bits);
    Sweep(sweep, sum, outline);
    return sum.decided();
}

inline float ExactEnclosedArea(const PolygonVertices& outline)
{
    enclosed_area::OutlineSweep sweep(outline, ExtentsOf(outline.x, outline.y));
    enclosed_area::ExactSum sum;
    Sweep(sweep, sum, outline);
    return sum.rounded();
}

}  // namespace sweep_alone
