#include "geometry/EnclosedAreaNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace enclosed_area {

namespace {

using UInt128 = unsigned __int128;

UInt128 Magnitude(Int128 v) { return v < 0 ? -static_cast<UInt128>(v) : static_cast<UInt128>(v); }

int Sign(Int128 v) { return (v > 0) - (v < 0); }

// The 256-bit product of two magnitudes, least significant word first.
struct Wide {
    uint64_t word[4];
};

Wide Product(UInt128 a, UInt128 b)
{
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const UInt128 p00 = UInt128{a0} * b0, p01 = UInt128{a0} * b1, p10 = UInt128{a1} * b0, p11 = UInt128{a1} * b1;
    Wide w{};
    w.word[0] = static_cast<uint64_t>(p00);
    const UInt128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    w.word[1] = static_cast<uint64_t>(middle);
    const UInt128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
    w.word[2] = static_cast<uint64_t>(high);
    w.word[3] = static_cast<uint64_t>((high >> 64) + (p11 >> 64));
    return w;
}

int Compare(const Wide& a, const Wide& b)
{
    for (int i = 3; i >= 0; --i)
        if (a.word[i] != b.word[i])
            return a.word[i] < b.word[i] ? -1 : 1;
    return 0;
}

// Doubles of a point's coordinates: each within 3 units of the last place of the exact value.
double Approximately(Int128 numerator, Int128 denominator)
{
    if (denominator == 1)
        return static_cast<double>(numerator);
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

// A double that is further from every whole number than its error bound allows is not whole.
bool MayBeWhole(double v) { return std::fabs(v - std::nearbyint(v)) <= 0x1p-48 * std::fabs(v); }

void SetInt128(mpz_t out, Int128 v)
{
    const UInt128 m = Magnitude(v);
    mpz_set_ui(out, static_cast<unsigned long>(static_cast<uint64_t>(m >> 64)));
    mpz_mul_2exp(out, out, 64);
    mpz_add_ui(out, out, static_cast<unsigned long>(static_cast<uint64_t>(m)));
    if (v < 0)
        mpz_neg(out, out);
}

constexpr long double kUnit = 0x1p-64L;  // unit roundoff of the x87 extended format

}  // namespace

SweepPoint WholePoint(int64_t x, int64_t y)
{
    return {{x, y, 1}, static_cast<double>(x), static_cast<double>(y)};
}

SweepPoint CrossingPoint(Int128 x, Int128 y, Int128 d)
{
    SweepPoint p{{x, y, d}, Approximately(x, d), Approximately(y, d)};
    if (MayBeWhole(p.x) && MayBeWhole(p.y) && x % d == 0 && y % d == 0)
        p.exact = {x / d, y / d, 1};
    return p;
}

int SignOfDifference(Int128 a, Int128 b, Int128 c, Int128 d)
{
    const int left = Sign(a) * Sign(b), right = Sign(c) * Sign(d);
    if (left != right)
        return left > right ? 1 : -1;
    if (left == 0)
        return 0;
    const int magnitudes = Compare(Product(Magnitude(a), Magnitude(b)), Product(Magnitude(c), Magnitude(d)));
    return left > 0 ? magnitudes : -magnitudes;
}

void FilteredSum::piece(int64_t net, const RationalPoint& from, const RationalPoint& to)
{
    if (from.d == 1 && to.d == 1) {
        // Below 2^32 * 2^33 * 2^31: exact.
        whole_ += Int128{net} * ((to.x - from.x) * (from.y + to.y));
        return;
    }
    // Each coordinate is within 3 units of roundoff; the difference, the sum and their product
    // add under 10 such units of the product of the magnitudes, the scaling by net and the
    // running sum one each: 17 covers all of them.
    const long double fx = static_cast<long double>(from.x) / static_cast<long double>(from.d);
    const long double fy = static_cast<long double>(from.y) / static_cast<long double>(from.d);
    const long double tx = static_cast<long double>(to.x) / static_cast<long double>(to.d);
    const long double ty = static_cast<long double>(to.y) / static_cast<long double>(to.d);
    const long double times = static_cast<long double>(net);
    part_ += times * ((tx - fx) * (fy + ty));
    const long double scale = (std::fabs(fx) + std::fabs(tx)) * (std::fabs(fy) + std::fabs(ty));
    bound_ += std::fabs(times) * scale * (17 * kUnit) + std::fabs(part_) * kUnit;
    anyPart_ = true;
}

std::optional<float> FilteredSum::decided() const
{
    if (!anyPart_) {
        if (whole_ < 0)
            return std::nullopt;
        // Halving a single is exact at these sizes: rounding twice the area and halving it rounds once.
        return static_cast<float>(static_cast<unsigned __int128>(whole_)) / 2.0f;
    }
    const long double whole = static_cast<long double>(whole_);
    const long double twice = whole + part_;
    // The conversion and the last addition round once each; the doubling covers the roundoff of
    // the bound's own sums.
    const long double twiceBound = 2 * (bound_ + std::fabs(whole) * kUnit + std::fabs(twice) * kUnit);
    const long double area = twice / 2, bound = twiceBound / 2;
    const float nearest = static_cast<float>(area);
    if (!(nearest >= 0))
        return std::nullopt;
    const float below = std::nextafter(nearest, -std::numeric_limits<float>::infinity());
    const float above = std::nextafter(nearest, std::numeric_limits<float>::infinity());
    // Midpoints of neighbouring singles are exact in extended precision.
    const long double lowMid = (static_cast<long double>(nearest) + below) / 2;
    const long double highMid = (static_cast<long double>(nearest) + above) / 2;
    if (area - lowMid > bound && highMid - area > bound)
        return nearest;
    return std::nullopt;
}

namespace {

// net * (to.x * from.d - from.x * to.d) * (from.y * to.d + to.y * from.d) over (from.d * to.d)^2:
// twice the signed area under the piece.
void PieceTerm(mpz_t numerator, mpz_t denominator, mpz_t scratch, int64_t net, const RationalPoint& from, const RationalPoint& to)
{
    mpz_t a, b;
    mpz_inits(a, b, nullptr);
    SetInt128(a, to.x);
    SetInt128(b, from.d);
    mpz_mul(numerator, a, b);
    SetInt128(a, from.x);
    SetInt128(scratch, to.d);
    mpz_submul(numerator, a, scratch);
    mpz_mul(denominator, b, scratch);  // from.d * to.d
    SetInt128(a, from.y);
    mpz_mul(a, a, scratch);
    SetInt128(scratch, to.y);
    mpz_addmul(a, scratch, b);
    mpz_mul(numerator, numerator, a);
    mpz_mul_si(numerator, numerator, static_cast<long>(net));
    mpz_mul(denominator, denominator, denominator);
    mpz_clears(a, b, nullptr);
}

}  // namespace

FixedPointSum::FixedPointSum(unsigned bits) : bits_(bits) { mpz_inits(sum_, numerator_, denominator_, factor_, nullptr); }

FixedPointSum::~FixedPointSum() { mpz_clears(sum_, numerator_, denominator_, factor_, nullptr); }

void FixedPointSum::piece(int64_t net, const RationalPoint& from, const RationalPoint& to)
{
    if (from.d == 1 && to.d == 1) {
        whole_ += Int128{net} * ((to.x - from.x) * (from.y + to.y));
        return;
    }
    PieceTerm(numerator_, denominator_, factor_, net, from, to);
    mpz_mul_2exp(numerator_, numerator_, bits_);
    mpz_fdiv_q(numerator_, numerator_, denominator_);
    mpz_add(sum_, sum_, numerator_);
    ++rounded_;
}

std::optional<float> FixedPointSum::decided()
{
    // Twice the area times 2^bits lies in [low, low + rounded]; the area is that over 2^(bits + 1).
    // Rounding to nearest is monotonic: when both ends round alike, so does everything between.
    mpq_t low, high;
    mpq_inits(low, high, nullptr);
    SetInt128(mpq_numref(low), whole_);
    mpz_mul_2exp(mpq_numref(low), mpq_numref(low), bits_);
    mpz_add(mpq_numref(low), mpq_numref(low), sum_);
    mpz_add_ui(mpq_numref(high), mpq_numref(low), static_cast<unsigned long>(rounded_));
    mpq_div_2exp(low, low, bits_ + 1);
    mpq_div_2exp(high, high, bits_ + 1);
    const float below = RoundToSingle(low), above = RoundToSingle(high);
    mpq_clears(low, high, nullptr);
    if (below == above)
        return below;
    return std::nullopt;
}

ExactSum::ExactSum()
{
    mpz_init(scratch_);
    mpq_init(term_);
}

ExactSum::~ExactSum()
{
    for (mpq_t* level : levels_)
        if (level) {
            mpq_clear(*level);
            delete[] level;
        }
    mpz_clear(scratch_);
    mpq_clear(term_);
}

void ExactSum::piece(int64_t net, const RationalPoint& from, const RationalPoint& to)
{
    if (from.d == 1 && to.d == 1) {
        whole_ += Int128{net} * ((to.x - from.x) * (from.y + to.y));
        return;
    }
    PieceTerm(mpq_numref(term_), mpq_denref(term_), scratch_, net, from, to);
    mpq_canonicalize(term_);
    add(term_);
}

void ExactSum::add(mpq_t term)
{
    auto* carry = new mpq_t[1];
    mpq_init(*carry);
    mpq_set(*carry, term);
    for (size_t i = 0;; ++i) {
        if (i == levels_.size()) {
            levels_.push_back(carry);
            return;
        }
        if (!levels_[i]) {
            levels_[i] = carry;
            return;
        }
        mpq_add(*carry, *carry, *levels_[i]);
        mpq_clear(*levels_[i]);
        delete[] levels_[i];
        levels_[i] = nullptr;
    }
}

float ExactSum::rounded()
{
    mpq_t total;
    mpq_init(total);
    SetInt128(mpq_numref(total), whole_);
    for (mpq_t* level : levels_)
        if (level)
            mpq_add(total, total, *level);
    mpq_div_2exp(total, total, 1);
    const float area = RoundToSingle(total);
    mpq_clear(total);
    return area;
}

float RoundToSingle(const mpq_t value)
{
    if (mpq_sgn(value) <= 0)
        return 0.0f;
    mpz_srcptr numerator = mpq_numref(value), denominator = mpq_denref(value);
    mpz_t n, d, k, r;
    mpz_inits(n, d, k, r, nullptr);
    // 2^e <= value < 2^(e + 1)
    long e = static_cast<long>(mpz_sizeinbase(numerator, 2)) - static_cast<long>(mpz_sizeinbase(denominator, 2));
    const auto scaled = [&](long exponent) {  // n / d = value / 2^exponent, both whole
        mpz_set(n, numerator);
        mpz_set(d, denominator);
        if (exponent >= 0)
            mpz_mul_2exp(d, d, static_cast<mp_bitcnt_t>(exponent));
        else
            mpz_mul_2exp(n, n, static_cast<mp_bitcnt_t>(-exponent));
    };
    scaled(e);
    if (mpz_cmp(n, d) < 0)
        --e;
    // 24 significant bits, fewer among the subnormals.
    const long quantum = std::max(e - 23, -149L);
    scaled(quantum);
    mpz_fdiv_qr(k, r, n, d);
    mpz_mul_2exp(r, r, 1);
    const int half = mpz_cmp(r, d);
    if (half > 0 || (half == 0 && mpz_odd_p(k)))
        mpz_add_ui(k, k, 1);
    const float area = std::ldexp(static_cast<float>(mpz_get_ui(k)), static_cast<int>(quantum));
    mpz_clears(n, d, k, r, nullptr);
    return area;
}

}  // namespace enclosed_area
