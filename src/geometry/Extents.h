#pragma once
// The extents of a list of vertex lines and the centre of its bounding box. Every value is read from
// the lines at the call; nothing is kept between calls.
#include "platform/LineList.h"

#include <cstdint>

// The smallest x or y (the axis letter is lower-cased first). It starts from line 0, so an empty
// list fails with its own error; any letter other than x and y selects nothing and gives 0.
int32_t MinCoordinate(const LineList& list, char axis);

// The largest of 0 and every x or y: it starts at 0, so an all-negative axis gives 0.
int32_t MaxCoordinate(const LineList& list, char axis);

// Whole numbers on both axes.
struct Centre {
    float cx;
    float cy;
};

// (hi - lo) div 2 + lo on each axis, x first, from MinCoordinate and MaxCoordinate: an odd extent
// loses its half on the minimum's side.
Centre BoxCentre(const LineList& list);

// The same centre of one axis, from extents already read.
float CentreBetween(int32_t lo, int32_t hi);
