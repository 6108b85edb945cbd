#include "geometry/area/EnclosedArea.h"

#include "geometry/area/EnclosedAreaNumbers.h"
#include "geometry/area/EnclosedAreaSweep.h"
#include "geometry/area/MonotoneOutline.h"
#include "geometry/area/OutlineArea.h"

using namespace enclosed_area;

float EnclosedArea(const PolygonVertices& outline, const Extents& extents)
{
    WorkProgress nobody;
    return *EnclosedArea(outline, extents, nobody);
}

std::optional<float> EnclosedArea(const PolygonVertices& outline, const Extents& extents, WorkProgress& progress,
                                  bool* provedSimple)
{
    bool simple = false;
    if (!provedSimple)
        provedSimple = &simple;
    *provedSimple = false;
    const auto n = static_cast<int64_t>(outline.x.size());
    if (n < 3)
        return 0.0f;
    // Which way, decided here: the four-group order of vertices mostly gives two chains apart, which
    // a linear look proves simple; anything else is swept exactly, and only a sum too close to a
    // rounding boundary is summed again without error.
    if (IsSeparatedMonotoneOutline(outline, extents)) {
        *provedSimple = true;
        return OutlineArea(outline);
    }
    {
        // One sweep finds out whether the outline is simple and sums the area with an error bound.
        OutlineSweep sweep(outline, extents);
        FilteredSum sum;
        progress.setTotal(n);
        if (sweep.run(sum, progress, 0) == SweepOutcome::Stopped)
            return std::nullopt;
        if (sweep.simple()) {
            *provedSimple = true;
            return OutlineArea(outline);
        }
        if (const std::optional<float> area = sum.decided())
            return area;
    }
    {
        // The area lies too close to a midpoint between two singles for that bound: sum again,
        // each piece to 512 bits after the point.
        OutlineSweep sweep(outline, extents);
        FixedPointSum sum(512);
        progress.setTotal(2 * n);
        if (sweep.run(sum, progress, n) == SweepOutcome::Stopped)
            return std::nullopt;
        if (const std::optional<float> area = sum.decided())
            return area;
    }
    // On a midpoint, or within 2^-500 of one: only the exact sum can tell.
    OutlineSweep sweep(outline, extents);
    ExactSum sum;
    progress.setTotal(3 * n);
    if (sweep.run(sum, progress, 2 * n) == SweepOutcome::Stopped)
        return std::nullopt;
    return sum.rounded();
}
