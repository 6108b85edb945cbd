#pragma once
// Exact numbers for the enclosed area: points with rational coordinates, exact signs of products
// too wide for 128 bits, and the two ways of summing twice the area (a fast sum with an error
// bound, and an exact one for when the bound cannot tell which single the area rounds to).
//
// The sweep works in local coordinates: every vertex minus the smallest x and the smallest y, so
// each coordinate lies in [0, 2^32). Then every edge direction fits 33 bits, the cross product of
// two directions (the denominator of a crossing) is below 2^65, and the numerators of a crossing
// point are below 2^98: all of them fit __int128, while products of two of them need 256 bits.
#include <gmp.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace enclosed_area {

using Int128 = __int128;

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

// Lexicographic order (x, then y): -1, 0 or 1.
int ComparePoints(const SweepPoint& a, const SweepPoint& b);

// Twice the area, summed piece by piece. A piece is part of an edge between two consecutive
// points where the sweep meets it, from `from` to `to` (to the right of `from`), counted `net`
// times: its term is net * (to.x - from.x) * (from.y + to.y), twice the signed area under it.
// Pieces between whole points are summed exactly in integers.
class FilteredSum {
public:
    void piece(int64_t net, const RationalPoint& from, const RationalPoint& to);

    // The area rounded to single, when the error bound leaves a single answer; nullopt otherwise.
    std::optional<float> decided() const;

private:
    Int128 whole_ = 0;
    long double part_ = 0, bound_ = 0;
    bool anyPart_ = false;
};

class ExactSum {
public:
    ExactSum();
    ~ExactSum();
    ExactSum(const ExactSum&) = delete;
    ExactSum& operator=(const ExactSum&) = delete;

    void piece(int64_t net, const RationalPoint& from, const RationalPoint& to);

    // The area, correctly rounded to single (nearest, ties to even).
    float rounded();

private:
    void add(mpq_t term);

    Int128 whole_ = 0;
    // Partial sums of 1, 2, 4, ... terms, added like a binary counter, so that each addition
    // meets a partner of about its own size.
    std::vector<mpq_t*> levels_;
    mpz_t a_, b_, c_;
    mpq_t term_;
};

// A non-negative rational rounded to the nearest single, ties to even; subnormals included.
float RoundToSingle(const mpq_t value);

}  // namespace enclosed_area
