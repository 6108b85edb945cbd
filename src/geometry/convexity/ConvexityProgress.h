#pragma once
// How far the convexity test has got, told now and then to whoever may want it stopped (the
// preview's progress dialog). The test counts its work and asks about every few milliseconds, so
// one diagonal that needs a long search is asked about too, not only the count of diagonals.
#include "geometry/KeepGoing.h"

#include <cstdint>

// Thrown when keepGoing answers false, to leave the nested searches at once.
struct ConvexityStopped {};

class ConvexityProgress {
public:
    // Work units, about a few nanoseconds each: a crossing test in extended precision, and a side
    // check in integers (ExactCrossing.h).
    static constexpr int64_t kCrossingTest = 16;
    static constexpr int64_t kSideCheck = 2;
    // A pair of the quick neighbour check (NeighbourCheck.h), many at once: well under a
    // nanosecond, but counted as a side check, which keeps the asks frequent on short runs.
    static constexpr int64_t kQuickPair = 2;

    ConvexityProgress(const KeepGoing& keepGoing, int64_t total) : keepGoing_(keepGoing), total_(total) {}

    void work(int64_t units)
    {
        spent_ += units;
        if (spent_ >= nextAsk_)
            ask();
    }

private:
    // About 65536 crossing tests, a few milliseconds.
    static constexpr int64_t kUnitsBetweenAsks = int64_t{1} << 20;

    void ask()
    {
        nextAsk_ = spent_ + kUnitsBetweenAsks;
        // Only the hull sides' searches ask with this count; the sweep over every diagonal counts
        // what it settled itself (DiagonalSweep.cpp), so none is counted here.
        if (keepGoing_ && !keepGoing_(0, total_))
            throw ConvexityStopped{};
    }

    const KeepGoing& keepGoing_;
    int64_t total_;
    int64_t spent_ = 0;
    int64_t nextAsk_ = kUnitsBetweenAsks;
};
