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
// side below winds, -1 when only the side above does. Overlapping pieces of collinear edges are
// counted together, so an edge and its reverse cancel exactly.
#include "geometry/EnclosedArea.h"
#include "geometry/EnclosedAreaNumbers.h"
#include "geometry/PolygonVertices.h"

#include <cstdint>
#include <memory>

namespace enclosed_area {

// Counts the sweep's steps and asks keepGoing about every few milliseconds.
class SweepProgress {
public:
    SweepProgress(const AreaProgress& keepGoing, int64_t offset, int64_t total)
        : keepGoing_(keepGoing), offset_(offset), total_(total)
    {
    }

    // One step with `done` vertices behind; false once keepGoing has answered false.
    bool step(int64_t done)
    {
        if (++steps_ % kStepsBetweenAsks != 0 || !keepGoing_)
            return true;
        return keepGoing_(offset_ + done, total_);
    }

    bool ask(int64_t done) const { return !keepGoing_ || keepGoing_(offset_ + done, total_); }

private:
    // A step takes from a fraction of a microsecond to a few: some 4096 of them are a few milliseconds.
    static constexpr int64_t kStepsBetweenAsks = 4096;
    const AreaProgress& keepGoing_;
    int64_t offset_, total_;
    int64_t steps_ = 0;
};

class NoSum {
public:
    void piece(int64_t, const RationalPoint&, const RationalPoint&) {}
};

enum class SweepOutcome { Finished, Stopped };

class OutlineSweep {
public:
    // The outline needs at least three vertices.
    explicit OutlineSweep(const PolygonVertices& outline);
    ~OutlineSweep();
    OutlineSweep(const OutlineSweep&) = delete;
    OutlineSweep& operator=(const OutlineSweep&) = delete;

    // Sweeps the whole outline, or up to the first sign that it is not simple when
    // `untilNotSimple`. Call once.
    template <typename Sum>
    SweepOutcome run(Sum& sum, SweepProgress& progress, bool untilNotSimple = false);

    bool simple() const;

    // Points swept so far: distinct vertex points, and points where edges cross or touch away
    // from every vertex.
    int64_t vertexPoints() const;
    int64_t crossingPoints() const;

private:
    class State;
    std::unique_ptr<State> state_;
};

// The sums EnclosedArea falls back on, each on its own (at least three vertices): to `bits` bits
// after the point (nullopt when that cannot decide the single), and exactly.
std::optional<float> FixedPointEnclosedArea(const PolygonVertices& outline, unsigned bits);
float ExactEnclosedArea(const PolygonVertices& outline);

}  // namespace enclosed_area
