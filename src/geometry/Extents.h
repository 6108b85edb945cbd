#pragma once
// The centre of a bounding box, in whole numbers on both axes.
#include <cstdint>

struct Centre {
    float cx;
    float cy;
};

// (hi - lo) div 2 + lo: an odd extent loses its half on the minimum's side. `hi` is the largest of 0
// and every value, so it is never below `lo`.
float CentreBetween(int32_t lo, int32_t hi);
