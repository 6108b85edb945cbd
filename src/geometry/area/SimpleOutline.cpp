#include "geometry/area/SimpleOutline.h"

#include "geometry/area/EnclosedAreaNumbers.h"
#include "geometry/area/EnclosedAreaSweep.h"
#include "geometry/area/MonotoneOutline.h"

using namespace enclosed_area;

std::optional<bool> IsSimpleOutline(const PolygonVertices& outline, const Extents& extents, const KeepGoing& keepGoing)
{
    const auto n = static_cast<int64_t>(outline.x.size());
    if (n < 3 || IsSeparatedMonotoneOutline(outline, extents))
        return true;
    OutlineSweep sweep(outline, extents);
    // The sweep asks every few milliseconds: once it has met a crossing, the rest cannot undo it.
    const KeepGoing untilAMeeting = [&](int64_t done, int64_t total) {
        return sweep.simple() && (!keepGoing || keepGoing(done, total));
    };
    NoSum sum;
    SweepProgress progress(untilAMeeting, 0, n);
    if (sweep.run(sum, progress) == SweepOutcome::Stopped && sweep.simple())
        return std::nullopt;
    return sweep.simple();
}
