#pragma once
// One sweep from left to right over the edges of a closed outline (Bentley-Ottmann with exact
// predicates), meeting every vertex and every point where edges cross or touch. It tells whether
// the outline is simple, and hands each piece of an edge between two such points, with how often
// it bounds the region of non-zero winding, to a sum of twice the enclosed area.
//
// Twice the area is the sum over the boundary of the non-zero region of y dx, taken along the
// edges left to right: upright edges add nothing to it, they only change the winding numbers of
// the edges that cross them (and make the outline not simple). Between two points where the sweep
// meets it, an edge keeps the winding numbers on its two sides; the piece counts +1 when only the
// side below winds, -1 when only the side above does. Edges along one line that cross the sweep
// line at once overlap there and are kept as one entry, counted together: an edge and its reverse
// cancel exactly, and a run of overlapping edges costs a step where it changes, not one for each
// edge through every point of it. So the sweep takes O((n + k) log n) for n vertices and k points
// where edges of different lines cross or touch, and O(n) memory.
#include "geometry/WorkProgress.h"
#include "geometry/area/EnclosedAreaNumbers.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <cstdint>
#include <memory>

namespace enclosed_area {

enum class SweepOutcome { Finished, Stopped };

class OutlineSweep {
public:
    // The outline needs at least three vertices; `extents` are its own.
    OutlineSweep(const PolygonVertices& outline, const Extents& extents);
    ~OutlineSweep();
    OutlineSweep(const OutlineSweep&) = delete;
    OutlineSweep& operator=(const OutlineSweep&) = delete;

    // Sweeps the whole outline, counting on `progress` the vertices behind, from `offset` on. Call once.
    template <typename Sum> SweepOutcome run(Sum& sum, WorkProgress& progress, int64_t offset);

    // No two edges met except neighbours at their shared vertex: a repeated vertex, an edge folding
    // back onto its neighbour or an outline that only touches itself is not simple.
    bool simple() const;

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace enclosed_area
