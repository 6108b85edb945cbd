#include "geometry/EnclosedArea.h"

#include "geometry/EnclosedAreaNumbers.h"
#include "geometry/EnclosedAreaSweep.h"
#include "geometry/OutlineArea.h"

using namespace enclosed_area;

bool OutlineIsSimple(const PolygonVertices& outline)
{
    if (outline.x.size() < 3)
        return false;
    OutlineSweep sweep(outline);
    NoSum nothing;
    const AreaProgress nobody;
    SweepProgress progress(nobody, 0, static_cast<int64_t>(outline.x.size()));
    sweep.run(nothing, progress, true);
    return sweep.simple();
}

float enclosed_area::ExactEnclosedArea(const PolygonVertices& outline)
{
    OutlineSweep sweep(outline);
    ExactSum sum;
    const AreaProgress nobody;
    SweepProgress progress(nobody, 0, static_cast<int64_t>(outline.x.size()));
    sweep.run(sum, progress);
    return sum.rounded();
}

std::optional<float> EnclosedArea(const PolygonVertices& outline, const AreaProgress& keepGoing)
{
    const auto n = static_cast<int64_t>(outline.x.size());
    if (n < 3)
        return 0.0f;
    {
        // One sweep finds out whether the outline is simple and sums the area with an error bound.
        OutlineSweep sweep(outline);
        FilteredSum sum;
        SweepProgress progress(keepGoing, 0, n);
        if (sweep.run(sum, progress) == SweepOutcome::Stopped)
            return std::nullopt;
        if (sweep.simple())
            return OutlineArea(outline);
        if (const std::optional<float> area = sum.decided())
            return area;
    }
    // The area lies too close to a midpoint between two singles (or on one) for the bound: sum
    // it again exactly.
    OutlineSweep sweep(outline);
    ExactSum sum;
    SweepProgress progress(keepGoing, n, 2 * n);
    if (sweep.run(sum, progress) == SweepOutcome::Stopped)
        return std::nullopt;
    return sum.rounded();
}
