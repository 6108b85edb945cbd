#pragma once
// A quick sufficient form of the crossing test (DiagonalCrossing.h) for any coordinates, also where
// CrossingIsExact does not hold and the test's arithmetic is not the exact geometry.
//
// What the test computes there: a diagonal's start is its endpoint 0 rounded to single, its
// direction the difference rounded to single, and its end the start plus that direction; all of
// these are whole numbers. Every product before the division is exact in extended precision (a whole
// single times a whole number below 2^33), each sum of two products is rounded once, keeping its sign,
// and t is that quotient, s0 / (s0 - s1), of the exact sides s0 and s1 of P's rounded ends to Q's
// rounded line, rounded three times (two sums and the quotient, each to 64 bits) and then to single.
// So t lies in (0, 1) as a single whenever the sides are of opposite signs and |s0| <= 2^23 |s1|: the
// quotient is then at most 1 - 2^-23, far below the 1 - 2^-25 where the single rounding reaches 1.
//
// Here the sides are taken in doubles: the rounded terms and their differences are exact (below
// 2^35), each product and the difference of two is rounded. Every rounded term lies within 384 of
// what it rounds (half a unit in the last place of 2^31 and of 2^32), so every difference a side
// takes is below M = the larger span of the two axes + 1024, and a side's error below
// 2^-52 (1 + 2^-52) 2 M^2 < 2^-50 M^2 = RoundedSideError. A pair is
// called crossing only when that bound fixes both sides' signs and the ratio with room to spare;
// anything else is left to the test itself.
//
// No branches: T is double, or two doubles in GCC's vector extension, true lanes all ones.
#include "geometry/polygon/Extents.h"

#include <algorithm>
#include <cstdint>

inline double RoundedSideError(const Extents& extents)
{
    const auto m = static_cast<double>(
        std::max(int64_t{extents.maxX} - extents.minX, int64_t{extents.maxY} - extents.minY) + 1024);
    return m * m * 0x1p-50;
}

// A whole number held as a double, rounded to single precision (to the nearest, ties to even, as an
// integer's conversion does) and held as a double again.
inline double RoundedToSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

using TwoDoubles = double __attribute__((vector_size(16)));

inline TwoDoubles RoundedToSingle(TwoDoubles value)
{
    using TwoSingles = float __attribute__((vector_size(8)));
    return __builtin_convertvector(__builtin_convertvector(value, TwoSingles), TwoDoubles);
}

// True where the crossing test surely finds P and Q crossing, given their rounded terms: starts
// (psx, psy) and (qsx, qsy), directions (pdx, pdy) and (qdx, qdy), as the test rounds them, and
// `error` from RoundedSideError.
template <typename T>
[[gnu::always_inline]] inline auto RoundedTermsSurelyCross(T psx, T psy, T pdx, T pdy, T qsx, T qsy, T qdx, T qdy,
                                                           double error)
{
    // The side of the point a from the line through s in the direction d; then whether the position
    // s0 / (s0 - s1) surely lies inside: |s1| > error follows from the last comparison.
    const auto side = [](T dx, T dy, T sx, T sy, T ax, T ay) { return dx * (ay - sy) - dy * (ax - sx); };
    const auto inside = [error](T s0, T s1) {
        const T m0 = s0 < 0 ? -s0 : s0, m1 = s1 < 0 ? -s1 : s1;
        return (s0 * s1 < 0) & (m0 > error) & ((m0 + error) <= (m1 - error) * 0x1p22);
    };
    const T pex = psx + pdx, pey = psy + pdy, qex = qsx + qdx, qey = qsy + qdy;
    return inside(side(qdx, qdy, qsx, qsy, psx, psy), side(qdx, qdy, qsx, qsy, pex, pey)) &
           inside(side(pdx, pdy, psx, psy, qsx, qsy), side(pdx, pdy, psx, psy, qex, qey));
}

// True where the crossing test of P = (p0, p1) against Q = (q0, q1), each from its endpoint 0 to its
// endpoint 1, surely finds them crossing; false also where only the test itself can tell. The
// coordinates are whole numbers within the extents that gave `error`.
inline bool SurelyCrossRounded(double p0x, double p0y, double p1x, double p1y, double q0x, double q0y, double q1x,
                               double q1y, double error)
{
    return RoundedTermsSurelyCross(RoundedToSingle(p0x), RoundedToSingle(p0y), RoundedToSingle(p1x - p0x),
                                   RoundedToSingle(p1y - p0y), RoundedToSingle(q0x), RoundedToSingle(q0y),
                                   RoundedToSingle(q1x - q0x), RoundedToSingle(q1y - q0y), error);
}
