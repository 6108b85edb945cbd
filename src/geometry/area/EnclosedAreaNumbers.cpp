#include "geometry/area/EnclosedAreaNumbers.h"
#include "platform/WideIntegers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace enclosed_area {

namespace {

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

mpz_class Big(Int128 v)
{
    const UInt128 m = Magnitude(v);
    mpz_class big = static_cast<unsigned long>(static_cast<uint64_t>(m >> 64));
    big <<= 64;
    big += static_cast<unsigned long>(static_cast<uint64_t>(m));
    return v < 0 ? mpz_class(-big) : big;
}

constexpr long double kUnit = 0x1p-64L;  // unit roundoff of the x87 extended format

}  // namespace

SweepPoint WholePoint(int64_t x, int64_t y) { return {{x, y, 1}, static_cast<double>(x), static_cast<double>(y)}; }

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
    if (addWhole(net, from, to))
        return;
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
        return static_cast<float>(static_cast<UInt128>(whole_)) / 2.0f;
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
void PieceTerm(mpz_class& numerator, mpz_class& denominator, int64_t net, const RationalPoint& from,
               const RationalPoint& to)
{
    const mpz_class fromD = Big(from.d), toD = Big(to.d);
    numerator = (Big(to.x) * fromD - Big(from.x) * toD) * (Big(from.y) * toD + Big(to.y) * fromD);
    numerator *= static_cast<long>(net);
    denominator = fromD * toD;
    denominator *= denominator;
}

}  // namespace

void FixedPointSum::piece(int64_t net, const RationalPoint& from, const RationalPoint& to)
{
    if (addWhole(net, from, to))
        return;
    PieceTerm(numerator_, denominator_, net, from, to);
    numerator_ <<= bits_;
    // Rounded down, toward minus infinity, whatever the sign.
    mpz_fdiv_q(numerator_.get_mpz_t(), numerator_.get_mpz_t(), denominator_.get_mpz_t());
    sum_ += numerator_;
    ++rounded_;
}

std::optional<float> FixedPointSum::decided() const
{
    // Twice the area times 2^bits lies in [low, low + rounded]; the area is that over 2^(bits + 1).
    // Rounding to nearest is monotonic: when both ends round alike, so does everything between.
    const mpz_class low = (Big(whole_) << bits_) + sum_;
    const mpz_class high = low + static_cast<unsigned long>(rounded_);
    const mpz_class scale = mpz_class(1) << (bits_ + 1);
    mpq_class lowArea(low, scale), highArea(high, scale);
    lowArea.canonicalize();
    highArea.canonicalize();
    const float below = RoundToSingle(lowArea), above = RoundToSingle(highArea);
    if (below == above)
        return below;
    return std::nullopt;
}

void ExactSum::piece(int64_t net, const RationalPoint& from, const RationalPoint& to)
{
    if (addWhole(net, from, to))
        return;
    mpq_class term;
    PieceTerm(term.get_num(), term.get_den(), net, from, to);
    term.canonicalize();
    add(std::move(term));
}

void ExactSum::add(mpq_class term)
{
    for (std::optional<mpq_class>& level : levels_) {
        if (!level) {
            level = std::move(term);
            return;
        }
        term += *level;
        level.reset();
    }
    levels_.push_back(std::move(term));
}

float ExactSum::rounded() const
{
    mpq_class total(Big(whole_));
    for (const std::optional<mpq_class>& level : levels_)
        if (level)
            total += *level;
    total /= 2;
    return RoundToSingle(total);
}

float RoundToSingle(const mpq_class& value)
{
    if (sgn(value) <= 0)
        return 0.0f;
    const mpz_class &numerator = value.get_num(), &denominator = value.get_den();
    mpz_class n, d;
    const auto scale = [&](long exponent) {  // n / d = value / 2^exponent, both whole
        n = numerator;
        d = denominator;
        if (exponent >= 0)
            d <<= static_cast<mp_bitcnt_t>(exponent);
        else
            n <<= static_cast<mp_bitcnt_t>(-exponent);
    };
    // 2^e <= value < 2^(e + 1)
    long e = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    scale(e);
    if (n < d)
        --e;
    // 24 significant bits, fewer among the subnormals.
    const long quantum = std::max(e - 23, -149L);
    scale(quantum);
    // Both positive: the quotient truncated is the one rounded down.
    mpz_class k = n / d;
    const mpz_class twiceRest = (n - k * d) << 1;
    const int half = cmp(twiceRest, d);
    if (half > 0 || (half == 0 && mpz_tstbit(k.get_mpz_t(), 0)))
        ++k;
    return std::ldexp(static_cast<float>(k.get_ui()), static_cast<int>(quantum));
}

}  // namespace enclosed_area
