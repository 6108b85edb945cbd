#pragma once
// While every coordinate and every coordinate difference stays below 2^24 in magnitude, each step
// of the crossing test before its division is exact, and rounding the quotients to single keeps
// them on their side of 0 and of 1. A pair that the test calls crossing then really crosses: the
// two diagonals meet at a point strictly inside both, so the endpoints of each lie strictly on
// either side of the other's line. Checking that side in integers rules pairs out cheaply, and
// never rules out a pair that the test would call crossing; the test itself still decides the rest.
#include "geometry/DiagonalCrossing.h"
#include "geometry/PolygonVertices.h"

#include <cstdint>

// True when the coordinates are small enough for the side checks: every coordinate and every
// span of an axis below 2^24 in magnitude.
bool CrossingIsExact(const PolygonVertices& vertices);

// Which side of the line from a to b the point c lies on: > 0 left, < 0 right, 0 on the line.
// Only for coordinates that CrossingIsExact admits, where its products stay below 2^49.
int64_t Turn(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy);

// Strictly one above 0 and the other below.
inline bool OnEitherSide(int64_t a, int64_t b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

// False only for pairs that cannot cross: some endpoint on the other's line or both on one side.
bool MayCross(const Segment& p, const Segment& q);
