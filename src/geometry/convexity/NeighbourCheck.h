#pragma once
// The quick neighbour check of the sweep over every diagonal (DiagonalSweep.h): a run of pairs of
// one length, each against the next pair, by SurelyCross (ExactCrossing.h) on coordinates held as
// doubles, many pairs at once; where crossings are not exact, by SurelyCrossRounded
// // (RoundedCrossing.h) instead. Two forms set the same bits: four lanes with AVX2 and FMA, on x86-64
// processors that have them, and two lanes on any processor.
#include <cstdint>

enum class NeighbourLanes {
    Two,       // 16-byte vectors, what every target has
    FourAvx2,  // 32-byte vectors and fused multiply-adds; only where WidestNeighbourLanes gives it
};

// The widest form this processor runs.
NeighbourLanes WidestNeighbourLanes();

// Pairs i = from ... to-1: the segment from point i+a to point i+b, against the one from i+1+a to
// i+1+b.
struct NeighbourRun {
    int from, to;
    int a, b;
};

// Sets bit i - firstBit of `bits` (bit k is bit k % 64 of word k / 64) for every pair of the run
// that surely crosses its next one, and leaves every other bit as it is. The coordinates are whole
// numbers that CrossingIsExact admits; every point the run names lies in x and y.
void MarkSurelyCrossingNext(NeighbourLanes lanes, const double* x, const double* y, const NeighbourRun& run,
                            int firstBit, uint64_t* bits);

// The same with SurelyCrossRounded (RoundedCrossing.h) and its `error`, for whole coordinates of any
// size within the extents that gave it; both forms set the same bits.
void MarkSurelyCrossingNextRounded(NeighbourLanes lanes, const double* x, const double* y, const NeighbourRun& run,
                                   double error, int firstBit, uint64_t* bits);
