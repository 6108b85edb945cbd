#pragma once
// The bounding box of a polygon's coordinates, measured once where a computation starts (the
// pipeline, the area, the convexity test) and handed on; and the centre of a box, in whole numbers
// on both axes.
#include <cstdint>
#include <span>

// The plain smallest and largest value of each axis.
struct Extents {
    int32_t minX, maxX, minY, maxY;
};

// Of a list of coordinates; all 0 for an empty one, which spans nothing.
Extents ExtentsOf(std::span<const int32_t> x, std::span<const int32_t> y);

struct Centre {
    float cx;
    float cy;
};

// (hi - lo) div 2 + lo: an odd extent loses its half on the minimum's side. `hi` is the largest of 0
// and every value, so it is never below `lo`.
float CentreBetween(int32_t lo, int32_t hi);
