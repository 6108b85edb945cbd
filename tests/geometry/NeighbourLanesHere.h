#pragma once
// Every form of the quick neighbour check this processor runs, the portable one first, for tests
// that want the same answers from each.
#include "geometry/convexity/NeighbourCheck.h"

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
