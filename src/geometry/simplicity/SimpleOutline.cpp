#include "geometry/simplicity/SimpleOutline.h"

#include "geometry/area/MonotoneOutline.h"
#include "geometry/simplicity/EdgeMeeting.h"
#include "geometry/simplicity/EdgeSweep.h"
#include "geometry/simplicity/StarShapedOutline.h"

#include <cstdint>

namespace {

constexpr uint32_t kFirstNearEdges = 1024;

// Edges close to each other in the outline that meet: a fold back along a neighbour, or an edge
// meeting the next but one or the next but two. An outline entered at random meets itself so near
// almost at once; finding it takes a few steps instead of sorting every vertex for the sweep. Looks
// from the first `first` edges only (all of them by default).
bool NearEdgesMeet(const OutlineEdges& edges, uint32_t first = UINT32_MAX)
{
    const uint32_t n = edges.n;
    for (uint32_t i = 0; i < n && i < first; ++i) {
        const uint32_t next = edges.next(i);
        if (EdgesMeet(edges, i, next))
            return true;
        // With four edges the next but two is the previous one, a neighbour checked already.
        if (n >= 4 && EdgesMeet(edges, i, edges.next(next)))
            return true;
        if (n >= 6 && EdgesMeet(edges, i, edges.next(edges.next(next))))
            return true;
    }
    return false;
}

}  // namespace

PolygonVertices WithoutClosingVertex(const PolygonVertices& outline)
{
    PolygonVertices open = outline;
    const size_t n = outline.x.size();
    if (n > 1 && outline.x[n - 1] == outline.x[0] && outline.y[n - 1] == outline.y[0]) {
        open.x = outline.x.first(n - 1);
        open.y = outline.y.first(n - 1);
    }
    return open;
}

std::optional<bool> IsSimpleOutline(const PolygonVertices& whole, const Extents& extents, WorkProgress& progress)
{
    // The closing vertex equals the first, so the extents stay those of the rest.
    const PolygonVertices outline = WithoutClosingVertex(whole);
    if (outline.x.size() < 3)
        return false;
    if (IsSeparatedMonotoneOutline(outline, extents))
        return true;
    // EdgesMeet takes the vertices as distinct; where one repeats the outline is not simple anyway,
    // so a meeting found here is never a wrong answer. The first few edges settle an outline entered
    // at random; all of them are compared only after the star-shaped proof, which a simple outline
    // often passes for less.
    const OutlineEdges edges{outline, static_cast<uint32_t>(outline.x.size())};
    if (NearEdgesMeet(edges, kFirstNearEdges))
        return false;
    if (IsProvedStarShaped(outline, extents, progress))
        return true;
    if (NearEdgesMeet(edges))
        return false;
    return SweepFindsNoMeeting(outline, progress);
}

bool IsSimpleOutline(const PolygonVertices& outline, const Extents& extents)
{
    WorkProgress never;
    return *IsSimpleOutline(outline, extents, never);
}
