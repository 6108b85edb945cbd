/*
 * Compares the measured vertex order with the entered one and reports a result only when the two
 * are different cycles and the entered one is simple. The comparison collapses repeated neighbours
 * in the measured outline, aligns it with the entered start and walks it both ways. Only a
 * difference leads on to the costlier simplicity tests, which share one progress meter.
 */
#include "geometry/simplicity/ReorderedOutline.h"

#include "geometry/simplicity/SimpleOutline.h"

#include <vector>

namespace {

struct Place {
    int32_t x, y;
    friend bool operator==(const Place&, const Place&) = default;
};

// The outline's vertices with each run at one place (around the end too) kept once.
std::vector<Place> DistinctRuns(const PolygonVertices& outline)
{
    std::vector<Place> runs;
    runs.reserve(outline.x.size());
    for (size_t i = 0; i < outline.x.size(); ++i) {
        const Place place{outline.x[i], outline.y[i]};
        if (runs.empty() || !(runs.back() == place))
            runs.push_back(place);
    }
    // A run may span the end: A B C A A is A B C A by now and becomes A B C. The size check keeps
    // the last place from being removed.
    while (runs.size() > 1 && runs.back() == runs.front())
        runs.pop_back();
    return runs;
}

}  // namespace

bool AreOtherCycles(const PolygonVertices& ordered, const PolygonVertices& enteredWhole)
{
    const PolygonVertices entered = WithoutClosingVertex(enteredWhole);
    const std::vector<Place> a = DistinctRuns(ordered);
    const size_t n = entered.x.size();
    if (a.size() != n || n == 0)
        return true;
    const auto enteredAt = [&](size_t k) { return Place{entered.x[k % n], entered.y[k % n]}; };
    // The first place of the entered start is enough: where it comes again, the entered order repeats
    // a vertex and is not simple, so the rule does not apply whatever the answer.
    size_t start = 0;
    while (start < n && !(a[start] == enteredAt(0)))
        ++start;
    if (start == n)
        return true;
    bool forward = true, backward = true;
    // With n = 4 and start = 3, forward reads a[3], a[0], a[1], a[2] and backward a[3], a[2],
    // a[1], a[0]. Adding n before subtracting k keeps the unsigned index from wrapping.
    for (size_t k = 0; k < n && (forward || backward); ++k) {
        forward = forward && a[(start + k) % n] == enteredAt(k);
        backward = backward && a[(start + n - k) % n] == enteredAt(k);
    }
    return !forward && !backward;
}

PolygonVertices EnteredOutline(const Polygon& polygon)
{
    return PolygonVertices(polygon.workingCopy.x, polygon.workingCopy.y);
}

std::optional<ReorderedOutline> FindReorderedOutline(const Polygon& polygon, WorkProgress& progress, bool& stopped,
                                                     bool measuredProvedSimple)
{
    stopped = false;
    const PolygonVertices measured(polygon.x, polygon.y), entered = EnteredOutline(polygon);
    if (measured.x.size() < 3 || !AreOtherCycles(measured, entered))
        return std::nullopt;
    const std::optional<bool> enteredSimple = IsSimpleOutline(entered, polygon.extents, progress);
    // No answer means the progress stopped the test; `stopped` tells this apart from the rule not
    // applying, as both return nothing.
    if (!enteredSimple) {
        stopped = true;
        return std::nullopt;
    }
    if (!*enteredSimple)
        return std::nullopt;
    if (measuredProvedSimple)
        return ReorderedOutline{true};
    const std::optional<bool> measuredSimple = IsSimpleOutline(measured, polygon.extents, progress);
    if (!measuredSimple) {
        stopped = true;
        return std::nullopt;
    }
    return ReorderedOutline{*measuredSimple};
}
