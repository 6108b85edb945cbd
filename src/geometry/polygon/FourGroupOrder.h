#pragma once
// The ordering on numbers already read: four groups around the centre of the bounding box,
//   1. right-lower (x > cx, y <= cy)  x ascending, ties y ascending
//   2. right-upper (x > cx, y >  cy)  x descending, ties y ascending
//   3. left-upper  (x <= cx, y > cy)  x descending, ties y descending
//   4. left-lower  (x <= cx, y <= cy) x ascending, ties y descending
// and remaining ties in list order. The step-by-step rule sorts each half by y and then each group by
// x, all stably; one stable sort of each group on the pair (x, y) with those directions gives the
// same order.
#include "geometry/polygon/Extents.h"

#include <cstdint>
#include <vector>

struct CentreAxes {
    int32_t minX, maxX, minY, maxY;
    Centre centre;
};

// MinCoordinate and MaxCoordinate of both axes (the maxima from 0) and BoxCentre, of a list's extents.
CentreAxes AxesOf(const Extents& extents);

// Strictly beyond a centre coordinate, compared exactly: `int > float` would round the int to float
// above 2^24, while a double holds both.
bool Beyond(int32_t coordinate, float centre);

// The line indices in the four-group order.
std::vector<uint32_t> FourGroupOrder(const std::vector<int32_t>& x, const std::vector<int32_t>& y,
                                     const Centre& centre);
