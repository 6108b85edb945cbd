#pragma once
// Exact numbers for the enclosed area: points with rational coordinates, exact signs of products
// too wide for 128 bits, and the ways of summing twice the area: a fast sum with an error bound,
// then, only when that bound cannot tell which single the area rounds to, a sum to 512 bits after
// the point, and last an exact one for areas on a midpoint between two singles.
//
// The sweep works in local coordinates: every vertex minus the smallest x and the smallest y, so
// each coordinate lies in [0, 2^32). Then every edge direction fits 33 bits, the cross product of
// two directions (the denominator of a crossing) is below 2^65, and the numerators of a crossing
// point are below 2^98: all of them fit Int128, while products of two of them need 256 bits.
#include "platform/WideIntegers.h"
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace enclosed_area {

// (x / d, y / d) with d > 0; a point with whole coordinates has d = 1.
struct RationalPoint {
    Int128 x = 0, y = 0, d = 1;
};

// A point with its coordinates rounded to double, for quick decisions that fall back to the exact
// values only when the doubles are too close to tell.
struct SweepPoint {
    RationalPoint exact;
    double x = 0, y = 0;
};

SweepPoint WholePoint(int64_t x, int64_t y);

// The crossing point (x / d, y / d), in whole form when it is a whole point, so that it meets the
// vertices it coincides with in exact comparisons and in the exact part of the sum.
SweepPoint CrossingPoint(Int128 x, Int128 y, Int128 d);

// Sign of a * b - c * d, exact for any values of magnitude below 2^127.
int SignOfDifference(Int128 a, Int128 b, Int128 c, Int128 d);

// Sign of a / da - b / db for da, db > 0.
inline int CompareFractions(Int128 a, Int128 da, Int128 b, Int128 db)
{
    if (da == 1 && db == 1)
        return (a > b) - (a < b);
    return SignOfDifference(a, db, b, da);
}

// Lexicographic order (x, then y) of two points given with their doubles: -1, 0 or 1. Each double
// is within 3 units in the last place of its exact value, so a difference of more than 8 such
// units decides; closer ones are compared exactly.
inline int ComparePoints(double ax, double ay, const RationalPoint& a, double bx, double by, const RationalPoint& b)
{
    const double dx = ax - bx;
    if (__builtin_fabs(dx) > 0x1p-50 * (__builtin_fabs(ax) + __builtin_fabs(bx)))
        return dx < 0 ? -1 : 1;
    if (const int c = CompareFractions(a.x, a.d, b.x, b.d))
        return c;
    const double dy = ay - by;
    if (__builtin_fabs(dy) > 0x1p-50 * (__builtin_fabs(ay) + __builtin_fabs(by)))
        return dy < 0 ? -1 : 1;
    return CompareFractions(a.y, a.d, b.y, b.d);
}

inline int ComparePoints(const SweepPoint& a, const SweepPoint& b)
{
    return ComparePoints(a.x, a.y, a.exact, b.x, b.y, b.exact);
}

// Twice the area, summed piece by piece. A piece is part of an edge between two consecutive
// points where the sweep meets it, from `from` to `to` (to the right of `from`), counted `net`
// times: its term is net * (to.x - from.x) * (from.y + to.y), twice the signed area under it.
// Pieces between whole points are summed exactly in integers, here, by every sum alike; each sum
// differs only in how it adds the rational pieces.
class WholePieces {
protected:
    // Takes the piece when both its ends are whole points; false leaves it to the sum.
    bool addWhole(int64_t net, const RationalPoint& from, const RationalPoint& to)
    {
        if (from.d != 1 || to.d != 1)
            return false;
        // Below 2^32 * 2^33 * 2^31: exact.
        whole_ += Int128{net} * ((to.x - from.x) * (from.y + to.y));
        return true;
    }

    Int128 whole_ = 0;
};

// The rational pieces in extended precision, with a bound on their error.
class FilteredSum : private WholePieces {
public:
    void piece(int64_t net, const RationalPoint& from, const RationalPoint& to);

    // The area rounded to single, when the error bound leaves a single answer; nullopt otherwise.
    std::optional<float> decided() const;

private:
    long double part_ = 0, bound_ = 0;
    bool anyPart_ = false;
};

// Each rational piece rounded down to a multiple of 2^-bits, summed exactly: the true sum lies
// within the count of those pieces times 2^-bits above. Only an area on (or extremely near) a
// midpoint between two singles is left undecided, and the numbers stay about `bits` long however
// many pieces there are, while an exact sum of fractions grows with their denominators.
class FixedPointSum : private WholePieces {
public:
    explicit FixedPointSum(unsigned bits) : bits_(bits) {}

    void piece(int64_t net, const RationalPoint& from, const RationalPoint& to);

    std::optional<float> decided() const;

private:
    unsigned bits_;
    uint64_t rounded_ = 0;  // pieces rounded down
    mpz_class sum_, numerator_, denominator_;
};

class ExactSum : private WholePieces {
public:
    void piece(int64_t net, const RationalPoint& from, const RationalPoint& to);

    // The area, correctly rounded to single (nearest, ties to even).
    float rounded() const;

private:
    void add(mpq_class term);

    // Partial sums of 1, 2, 4, ... terms, added like a binary counter, so that each addition
    // meets a partner of about its own size.
    std::vector<std::optional<mpq_class>> levels_;
};

// A non-negative rational rounded to the nearest single, ties to even; subnormals included.
float RoundToSingle(const mpq_class& value);

}  // namespace enclosed_area
