#include "geometry/convexity/NeighbourCheck.h"

#include "geometry/convexity/ExactCrossing.h"
#include "geometry/convexity/RoundedCrossing.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PLOCHAR_HAS_AVX2_FORM 1
#endif

namespace {

void SetBit(uint64_t* bits, int k) { bits[k >> 6] |= uint64_t{1} << (k & 63); }

// One pair, for the ends of a run that the vectors do not cover.
bool NextSurelyCrosses(const double* x, const double* y, const NeighbourRun& run, int i)
{
    const int p0 = i + run.a, p1 = i + run.b, q0 = p0 + 1, q1 = p1 + 1;
    return SurelyCross(x[p0], y[p0], x[p1], y[p1], x[q0], y[q0], x[q1], y[q1]);
}

void MarkTwo(const double* x, const double* y, const NeighbourRun& run, int firstBit, uint64_t* bits)
{
    using Doubles = double __attribute__((vector_size(16)));
    const auto load = [](const double* at) {
        Doubles lanes;
        std::memcpy(&lanes, at, sizeof lanes);
        return lanes;
    };
    int i = run.from;
    // From an even bit on, the two bits of a step share a word.
    for (; i < run.to && ((i - firstBit) & 1) != 0; ++i)
        if (NextSurelyCrosses(x, y, run, i))
            SetBit(bits, i - firstBit);
    // The bits gather in a register: or-ing each step into memory would chain the steps through it.
    uint64_t word = 0;
    for (; i + 2 <= run.to; i += 2) {
        const int p0 = i + run.a, p1 = i + run.b;
        const auto lanes = SurelyCross(load(x + p0), load(y + p0), load(x + p1), load(y + p1), load(x + p0 + 1),
                                       load(y + p0 + 1), load(x + p1 + 1), load(y + p1 + 1));
        const uint64_t mask = uint64_t{lanes[0] != 0} | uint64_t{lanes[1] != 0} << 1;
        const int k = i - firstBit;
        word |= mask << (k & 63);
        if ((k & 63) == 62) {
            bits[k >> 6] |= word;
            word = 0;
        }
    }
    if (word != 0)
        bits[(i - 2 - firstBit) >> 6] |= word;
    for (; i < run.to; ++i)
        if (NextSurelyCrosses(x, y, run, i))
            SetBit(bits, i - firstBit);
}

// The rounded check's pairs from ... to-1 of a run, at most kRoundedChunk of them: each pair's rounded
// terms are those of the next pair's other diagonal too, so they are rounded once into `terms`
// (start x, start y, direction x, direction y, each for pairs from ... to), then checked.
constexpr int kRoundedChunk = 256;

struct RoundedTerms {
    double sx[kRoundedChunk + 1], sy[kRoundedChunk + 1], dx[kRoundedChunk + 1], dy[kRoundedChunk + 1];
};

void RoundTerms(const double* x, const double* y, const NeighbourRun& run, int from, int to, RoundedTerms& terms)
{
    for (int k = 0; k <= to - from; ++k) {
        const int p0 = from + k + run.a, p1 = from + k + run.b;
        terms.sx[k] = RoundedToSingle(x[p0]);
        terms.sy[k] = RoundedToSingle(y[p0]);
        terms.dx[k] = RoundedToSingle(x[p1] - x[p0]);
        terms.dy[k] = RoundedToSingle(y[p1] - y[p0]);
    }
}

bool RoundedPairSurelyCrosses(const RoundedTerms& t, int k, double error)
{
    return RoundedTermsSurelyCross(t.sx[k], t.sy[k], t.dx[k], t.dy[k], t.sx[k + 1], t.sy[k + 1], t.dx[k + 1],
                                   t.dy[k + 1], error);
}

void MarkRoundedTwo(const RoundedTerms& t, int from, int to, double error, int firstBit, uint64_t* bits)
{
    using Doubles = double __attribute__((vector_size(16)));
    const auto load = [](const double* at) {
        Doubles lanes;
        std::memcpy(&lanes, at, sizeof lanes);
        return lanes;
    };
    int k = 0;
    for (; k + 2 <= to - from; k += 2) {
        const auto lanes =
            RoundedTermsSurelyCross(load(t.sx + k), load(t.sy + k), load(t.dx + k), load(t.dy + k), load(t.sx + k + 1),
                                    load(t.sy + k + 1), load(t.dx + k + 1), load(t.dy + k + 1), error);
        for (int lane = 0; lane < 2; ++lane)
            if (lanes[lane] != 0)
                SetBit(bits, from + k + lane - firstBit);
    }
    for (; k < to - from; ++k)
        if (RoundedPairSurelyCrosses(t, k, error))
            SetBit(bits, from + k - firstBit);
}

#ifdef PLOCHAR_HAS_AVX2_FORM

#define PLOCHAR_AVX2 __attribute__((target("avx2,fma")))

// SurelyCross's test of one diagonal's sides s0 and s1, given as r0 = s0 and r1 = -s1 (or both
// negated, which the test does not see): r0 * r1 > 0, and (r0 + 2 r1) - 2^25 r1 of the sign
// opposite r1's. Every value is a whole number, so a product is above 0 exactly when it is above
// 1/2: the sign bits of 1/2 - r0 r1 and of ((r0 + 2 r1) - 2^25 r1) r1 + 1/2 tell, from a single
// rounding each, which keeps the sign. Only the sign bits of the result count.
PLOCHAR_AVX2 inline __m256d Inside(__m256d r0, __m256d r1)
{
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d apart = _mm256_fnmadd_pd(r0, r1, half);
    const __m256d below = _mm256_fnmadd_pd(r1, _mm256_set1_pd(0x1p25), _mm256_add_pd(r0, _mm256_add_pd(r1, r1)));
    return _mm256_and_pd(apart, _mm256_fmadd_pd(below, r1, half));
}

// Px Py' - Py Px', exact below 2^49 (each product below 2^48).
PLOCHAR_AVX2 inline __m256d Cross(__m256d px, __m256d py, __m256d qx, __m256d qy)
{
    return _mm256_fmsub_pd(px, qy, _mm256_mul_pd(py, qx));
}

// SurelyCross's sides through p = (v, w), its vector d = w - v and the edges from its ends to q's:
// e from v to the next point v' (q's start), f from w to w' (q's end). With a = e x d, b = d x f and
// c = e x f: t0 = e x (w' - v) = a + c, t1 = -(f x (v' - w)) = -(b - c), u0 = -(e x (w - v)) = -a,
// u1 = f x (v - w) = b, each exact. Three cross products instead of four sides.
PLOCHAR_AVX2 void MarkFourAvx2(const double* x, const double* y, const NeighbourRun& run, int firstBit, uint64_t* bits)
{
    int i = run.from;
    // From a bit that is a multiple of four on, the four bits of a step share a word.
    for (; i < run.to && ((i - firstBit) & 3) != 0; ++i)
        if (NextSurelyCrosses(x, y, run, i))
            SetBit(bits, i - firstBit);
    uint64_t word = 0;  // as in MarkTwo
    for (; i + 4 <= run.to; i += 4) {
        const double *xv = x + i + run.a, *yv = y + i + run.a, *xw = x + i + run.b, *yw = y + i + run.b;
        const __m256d vx = _mm256_loadu_pd(xv), vy = _mm256_loadu_pd(yv), wx = _mm256_loadu_pd(xw),
                      wy = _mm256_loadu_pd(yw);
        const __m256d nextVx = _mm256_loadu_pd(xv + 1), nextVy = _mm256_loadu_pd(yv + 1);
        const __m256d nextWx = _mm256_loadu_pd(xw + 1), nextWy = _mm256_loadu_pd(yw + 1);
        const __m256d ex = _mm256_sub_pd(nextVx, vx), ey = _mm256_sub_pd(nextVy, vy);
        const __m256d fx = _mm256_sub_pd(nextWx, wx), fy = _mm256_sub_pd(nextWy, wy);
        const __m256d dx = _mm256_sub_pd(wx, vx), dy = _mm256_sub_pd(wy, vy);
        const __m256d a = Cross(ex, ey, dx, dy), b = Cross(dx, dy, fx, fy), c = Cross(ex, ey, fx, fy);
        const __m256d t = Inside(_mm256_add_pd(a, c), _mm256_sub_pd(b, c));
        const __m256d u = Inside(a, b);
        const auto mask = static_cast<uint64_t>(_mm256_movemask_pd(_mm256_and_pd(t, u)));
        const int k = i - firstBit;
        word |= mask << (k & 63);
        if ((k & 63) == 60) {
            bits[k >> 6] |= word;
            word = 0;
        }
    }
    if (word != 0)
        bits[(i - 4 - firstBit) >> 6] |= word;
    // The pairs left go through code without AVX, which runs slowly while the upper halves of the
    // vector registers hold values, here and in whatever this thread runs next.
    _mm256_zeroupper();
    for (; i < run.to; ++i)
        if (NextSurelyCrosses(x, y, run, i))
            SetBit(bits, i - firstBit);
}

// The side of a from the line through s in the direction d, rounded as RoundedTermsSurelyCross
// rounds it (no fused step), so that both forms set the same bits.
PLOCHAR_AVX2 inline __m256d RoundedSide(__m256d dx, __m256d dy, __m256d sx, __m256d sy, __m256d ax, __m256d ay)
{
    return _mm256_sub_pd(_mm256_mul_pd(dx, _mm256_sub_pd(ay, sy)), _mm256_mul_pd(dy, _mm256_sub_pd(ax, sx)));
}

// RoundedTermsSurelyCross's test of the sides s0 and s1; true lanes all ones.
PLOCHAR_AVX2 inline __m256d RoundedInside(__m256d s0, __m256d s1, __m256d bound)
{
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d m0 = _mm256_andnot_pd(sign, s0), m1 = _mm256_andnot_pd(sign, s1);
    const __m256d apart = _mm256_cmp_pd(_mm256_mul_pd(s0, s1), _mm256_setzero_pd(), _CMP_LT_OQ);
    const __m256d clear = _mm256_cmp_pd(m0, bound, _CMP_GT_OQ);
    const __m256d below = _mm256_cmp_pd(_mm256_add_pd(m0, bound),
                                        _mm256_mul_pd(_mm256_sub_pd(m1, bound), _mm256_set1_pd(0x1p22)), _CMP_LE_OQ);
    return _mm256_and_pd(apart, _mm256_and_pd(clear, below));
}

// RoundedToSingle in four lanes.
PLOCHAR_AVX2 inline __m256d RoundedToSingleAvx2(__m256d v) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(v)); }

// RoundTerms in four lanes.
PLOCHAR_AVX2 void RoundTermsAvx2(const double* x, const double* y, const NeighbourRun& run, int from, int to,
                                 RoundedTerms& terms)
{
    int k = 0;
    for (; k + 4 <= to - from + 1; k += 4) {
        const int p0 = from + k + run.a, p1 = from + k + run.b;
        const __m256d x0 = _mm256_loadu_pd(x + p0), y0 = _mm256_loadu_pd(y + p0);
        _mm256_storeu_pd(terms.sx + k, RoundedToSingleAvx2(x0));
        _mm256_storeu_pd(terms.sy + k, RoundedToSingleAvx2(y0));
        _mm256_storeu_pd(terms.dx + k, RoundedToSingleAvx2(_mm256_sub_pd(_mm256_loadu_pd(x + p1), x0)));
        _mm256_storeu_pd(terms.dy + k, RoundedToSingleAvx2(_mm256_sub_pd(_mm256_loadu_pd(y + p1), y0)));
    }
    _mm256_zeroupper();
    for (; k <= to - from; ++k) {
        const int p0 = from + k + run.a, p1 = from + k + run.b;
        terms.sx[k] = RoundedToSingle(x[p0]);
        terms.sy[k] = RoundedToSingle(y[p0]);
        terms.dx[k] = RoundedToSingle(x[p1] - x[p0]);
        terms.dy[k] = RoundedToSingle(y[p1] - y[p0]);
    }
}

// MarkRoundedTwo in four lanes.
PLOCHAR_AVX2 void MarkRoundedFourAvx2(const RoundedTerms& t, int from, int to, double error, int firstBit,
                                      uint64_t* bits)
{
    const __m256d bound = _mm256_set1_pd(error);
    int k = 0;
    for (; k + 4 <= to - from; k += 4) {
        const __m256d psx = _mm256_loadu_pd(t.sx + k), psy = _mm256_loadu_pd(t.sy + k);
        const __m256d pdx = _mm256_loadu_pd(t.dx + k), pdy = _mm256_loadu_pd(t.dy + k);
        const __m256d qsx = _mm256_loadu_pd(t.sx + k + 1), qsy = _mm256_loadu_pd(t.sy + k + 1);
        const __m256d qdx = _mm256_loadu_pd(t.dx + k + 1), qdy = _mm256_loadu_pd(t.dy + k + 1);
        const __m256d pex = _mm256_add_pd(psx, pdx), pey = _mm256_add_pd(psy, pdy);
        const __m256d qex = _mm256_add_pd(qsx, qdx), qey = _mm256_add_pd(qsy, qdy);
        const __m256d alongP =
            RoundedInside(RoundedSide(qdx, qdy, qsx, qsy, psx, psy), RoundedSide(qdx, qdy, qsx, qsy, pex, pey), bound);
        const __m256d alongQ =
            RoundedInside(RoundedSide(pdx, pdy, psx, psy, qsx, qsy), RoundedSide(pdx, pdy, psx, psy, qex, qey), bound);
        const auto mask = static_cast<uint64_t>(_mm256_movemask_pd(_mm256_and_pd(alongP, alongQ)));
        const int bit = from + k - firstBit;
        bits[bit >> 6] |= mask << (bit & 63);
        if ((bit & 63) > 60)
            bits[(bit >> 6) + 1] |= mask >> (64 - (bit & 63));
    }
    _mm256_zeroupper();  // as in MarkFourAvx2
    for (; k < to - from; ++k)
        if (RoundedPairSurelyCrosses(t, k, error))
            SetBit(bits, from + k - firstBit);
}

#endif

}  // namespace

NeighbourLanes WidestNeighbourLanes()
{
#ifdef PLOCHAR_HAS_AVX2_FORM
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        return NeighbourLanes::FourAvx2;
#endif
    return NeighbourLanes::Two;
}

void MarkSurelyCrossingNext(NeighbourLanes lanes, const double* x, const double* y, const NeighbourRun& run,
                            int firstBit, uint64_t* bits)
{
#ifdef PLOCHAR_HAS_AVX2_FORM
    if (lanes == NeighbourLanes::FourAvx2)
        return MarkFourAvx2(x, y, run, firstBit, bits);
#else
    (void)lanes;
#endif
    MarkTwo(x, y, run, firstBit, bits);
}

void MarkSurelyCrossingNextRounded(NeighbourLanes lanes, const double* x, const double* y, const NeighbourRun& run,
                                   double error, int firstBit, uint64_t* bits)
{
    RoundedTerms terms;
    for (int from = run.from; from < run.to; from += kRoundedChunk) {
        const int to = std::min(run.to, from + kRoundedChunk);
#ifdef PLOCHAR_HAS_AVX2_FORM
        if (lanes == NeighbourLanes::FourAvx2) {
            RoundTermsAvx2(x, y, run, from, to, terms);
            MarkRoundedFourAvx2(terms, from, to, error, firstBit, bits);
            continue;
        }
#else
        (void)lanes;
#endif
        RoundTerms(x, y, run, from, to, terms);
        MarkRoundedTwo(terms, from, to, error, firstBit, bits);
    }
}
