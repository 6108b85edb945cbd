#include "geometry/EnclosedArea.h"

#include "geometry/EnclosedAreaNumbers.h"
#include "geometry/EnclosedAreaSweep.h"
#include "geometry/MonotoneOutline.h"
#include "geometry/OutlineArea.h"

using namespace enclosed_area;

bool OutlineIsSimple(const PolygonVertices& outline)
{
    if (outline.x.size() < 3)
        return false;
    if (IsSeparatedMonotoneOutline(outline))
        return true;
    OutlineSweep sweep(outline);
    NoSum nothing;
    const AreaProgress nobody;
    SweepProgress progress(nobody, 0, static_cast<int64_t>(outline.x.size()));
    sweep.run(nothing, progress, true);
    return sweep.simple();
}

std::optional<float> enclosed_area::FixedPointEnclosedArea(const PolygonVertices& outline, unsigned bits)
{
    OutlineSweep sweep(outline);
    FixedPointSum sum(bits);
    const AreaProgress nobody;
    SweepProgress progress(nobody, 0, static_cast<int64_t>(outline.x.size()));
    sweep.run(sum, progress);
    return sum.decided();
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
    // Which way, decided here: the four-group order of vertices mostly gives two chains apart, which
    // a linear look proves simple; anything else is swept exactly, and only a sum too close to a
    // rounding boundary is summed again without error.
    if (IsSeparatedMonotoneOutline(outline))
        return OutlineArea(outline);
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
    {
        // The area lies too close to a midpoint between two singles for that bound: sum again,
        // each piece to 512 bits after the point.
        OutlineSweep sweep(outline);
        FixedPointSum sum(512);
        SweepProgress progress(keepGoing, n, 2 * n);
        if (sweep.run(sum, progress) == SweepOutcome::Stopped)
            return std::nullopt;
        if (const std::optional<float> area = sum.decided())
            return area;
    }
    // On a midpoint, or within 2^-500 of one: only the exact sum can tell.
    OutlineSweep sweep(outline);
    ExactSum sum;
    SweepProgress progress(keepGoing, 2 * n, 3 * n);
    if (sweep.run(sum, progress) == SweepOutcome::Stopped)
        return std::nullopt;
    return sum.rounded();
}
