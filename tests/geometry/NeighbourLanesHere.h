#pragma once
// Every form of the quick neighbour check this processor runs, the portable one first, for tests
// that want the same answers from each.
#include "RandomVertexText.h"
#include "geometry/convexity/NeighbourCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<NeighbourLanes> NeighbourLanesHere()
{
    std::vector<NeighbourLanes> lanes = {NeighbourLanes::Two};
    if (WidestNeighbourLanes() != NeighbourLanes::Two)
        lanes.push_back(WidestNeighbourLanes());
    return lanes;
}

inline std::string NameOf(NeighbourLanes lanes)
{
    return lanes == NeighbourLanes::Two ? "two lanes" : "four lanes (AVX2)";
}

// A random run of neighbouring pairs (i+a, i+b) and (i+1+a, i+1+b) within n points, with random
// words of marks around it that the check must leave as they are outside the run.
struct PairRun {
    int a, b, from, to, firstBit;
    std::vector<uint64_t> before;
};

inline PairRun RandomPairRun(RandomVertexText& random, int n)
{
    PairRun run;
    run.a = random.uniform(0, n - 2);
    run.b = random.uniform(0, n - 2);
    const int lo = -std::min(run.a, run.b), hi = n - 1 - std::max(run.a, run.b);
    run.from = random.uniform(lo, hi);
    run.to = random.uniform(run.from, hi);
    run.firstBit = run.from - random.uniform(0, 70);
    run.before.resize((run.to - run.firstBit + 63) / 64 + 1);
    for (uint64_t& word : run.before)
        word = random.chance(50) ? 0 : (uint64_t{random.engine()()} << 32 | random.engine()());
    return run;
}

// The run's words with the mark of every pair i for which `surelyCross(i)` holds, counted.
template <typename SurelyCross>
std::vector<uint64_t> ExpectedMarks(const PairRun& run, SurelyCross surelyCross, int& marked, int& unmarked)
{
    std::vector<uint64_t> expected = run.before;
    for (int i = run.from; i < run.to; ++i)
        if (surelyCross(i)) {
            expected[(i - run.firstBit) / 64] |= uint64_t{1} << ((i - run.firstBit) % 64);
            ++marked;
        } else {
            ++unmarked;
        }
    return expected;
}
