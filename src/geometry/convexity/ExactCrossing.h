#pragma once
// While every coordinate and every coordinate difference stays below 2^24 in magnitude, each step
// of the crossing test before its division is exact, and rounding the quotients to single keeps
// them on their side of 0 and of 1. A pair that the test calls crossing then really crosses: the
// two diagonals meet at a point strictly inside both, so the endpoints of each lie strictly on
// either side of the other's line. Checking that side in integers rules pairs out cheaply, and
// never rules out a pair that the test would call crossing; the test itself still decides the rest.
#include "geometry/Orientation.h"
#include "geometry/convexity/DiagonalCrossing.h"
#include "geometry/polygon/Extents.h"

#include <cstdint>

// True when the coordinates are small enough for the side checks: every coordinate and every
// span of an axis below 2^24 in magnitude. Sides are then Orientation<int64_t>, whose products stay
// below 2^49.
bool CrossingIsExact(const Extents& extents);

// Strictly one above 0 and the other below.
inline bool OnEitherSide(int64_t a, int64_t b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

// The crossing test itself, decided in integers for coordinates that CrossingIsExact admits. Each
// position is s0 / (s0 - s1), from the exact sides s0 and s1 of a diagonal's endpoints 0 and 1 to
// the other's line. It is above 0 exactly when the sides are of opposite signs; rounded to extended
// and then to single it stays below 1 exactly while |s1| * 2^65 > (|s0| + |s1|) * (2^40 + 1), that is
// while the quotient is below 1 - 2^-25 - 2^-65, the midpoint under the largest extended value that
// the single rounding still takes below 1 (ties go to the even neighbour, upward at both steps).
bool CrossesExactly(const Segment& p, const Segment& q);

// A quick sufficient form of CrossesExactly on coordinates held as doubles, where the sides (below
// 2^49) are exact: true only where CrossesExactly is, false also for the positions within about
// 2^-25 of 1 that only the full comparison settles. A position s0 / (s0 - s1) is clear of them when
// the sides are of opposite signs and |s0| < (2^25 - 2) |s1|, that is when (s0 - 2 s1) + 2^25 s1
// has the sign of s1: the bracket is exact, and the one rounding of the sum keeps its sign. No
// branches: T is double, or a vector of doubles (GCC's vector extension) to check several pairs at
// once, true lanes all ones. NeighbourCheck.cpp has the same test in AVX2.
template <typename T> auto SurelyCross(T p0x, T p0y, T p1x, T p1y, T q0x, T q0y, T q1x, T q1y)
{
    const auto inside = [](T s0, T s1) { return (s0 * s1 < 0) & (((s0 - 2 * s1) + s1 * 0x1p25) * s1 > 0); };
    const T qx = q1x - q0x, qy = q1y - q0y, px = p1x - p0x, py = p1y - p0y;
    const T t0 = qx * (p0y - q0y) - qy * (p0x - q0x), t1 = qx * (p1y - q0y) - qy * (p1x - q0x);
    const T u0 = px * (q0y - p0y) - py * (q0x - p0x), u1 = px * (q1y - p0y) - py * (q1x - p0x);
    return inside(t0, t1) & inside(u0, u1);
}
