#include "geometry/convexity/DiagonalCrossing.h"

#include <cstdlib>

namespace {

// DX truncated toward zero and made non-negative. A single made from an integer difference is
// already whole, so the truncation changes nothing. But such a difference can round up to 2^31
// (2147483647 does), and a span across zero reaches 2^32: a 32-bit integer would wrap there, so the
// truncation goes through 64 bits and the magnitude keeps its size. It is a whole single, exactly.
float Magnitude(float direction) { return static_cast<float>(std::llabs(static_cast<long long>(direction))); }

// The position of the meeting point along P, written with Q's direction for its sign pattern:
//   same sign:  (AYQ*(XP - XQ) + AXQ*(YQ - YP)) / (AXQ*DYP - AYQ*DXP)
//   otherwise:  (AYQ*(XQ - XP) + AXQ*(YQ - YP)) / (AYQ*DXP + AXQ*DYP)
// and 0 when the divisor is 0. The u of a pair is this with P and Q exchanged.
float PositionAlong(const DiagonalTerms& P, const DiagonalTerms& Q)
{
    const long double XP = P.X, YP = P.Y, DXP = P.DX, DYP = P.DY;
    const long double XQ = Q.X, YQ = Q.Y, AXQ = Q.AX, AYQ = Q.AY;
    if (SameSign(Q.DX, Q.DY)) {
        const long double first = AXQ * DYP;
        const long double second = AYQ * DXP;
        const long double divisor = first - second;
        if (divisor == 0)
            return 0;
        const long double left = AYQ * (XP - XQ);
        const long double right = AXQ * (YQ - YP);
        return static_cast<float>((left + right) / divisor);
    }
    const long double first = AYQ * DXP;
    const long double second = AXQ * DYP;
    const long double divisor = first + second;
    if (divisor == 0)
        return 0;
    const long double left = AYQ * (XQ - XP);
    const long double right = AXQ * (YQ - YP);
    return static_cast<float>((left + right) / divisor);
}

}  // namespace

bool SameSign(float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

DiagonalTerms TermsOf(const Segment& diagonal)
{
    DiagonalTerms terms{};
    terms.X = static_cast<float>(diagonal.x0);
    terms.Y = static_cast<float>(diagonal.y0);
    // The differences of two int32 values are exact in 64 bits before they are rounded to single.
    terms.DX = static_cast<float>(int64_t{diagonal.x1} - diagonal.x0);
    terms.DY = static_cast<float>(int64_t{diagonal.y1} - diagonal.y0);
    terms.AX = Magnitude(terms.DX);
    terms.AY = Magnitude(terms.DY);
    return terms;
}

CrossingPosition CrossingParameters(const DiagonalTerms& P, const DiagonalTerms& Q)
{
    return {PositionAlong(P, Q), PositionAlong(Q, P)};
}

bool Cross(const CrossingPosition& position)
{
    return position.t > 0 && position.t < 1 && position.u > 0 && position.u < 1;
}
