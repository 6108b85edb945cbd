// The shortcuts the convexity test takes on a strictly convex outline and beyond 2^24, each against
// the crossing test it stands for: the certificate's claim pair by pair, the rounded quick check
// never calling crossing what the test does not, and the whole test against the plain rule on every
// outline of a few vertices on small grids, at the origin, across 2^24 and at the int32 limits.
#include "geometry/convexity/ConvexCertificate.h"
#include "geometry/ExtentsMeasuredHere.h"

#include "NeighbourLanesHere.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceConvexity.h"
#include "geometry/convexity/CrosserSearch.h"
#include "geometry/convexity/DiagonalCrossing.h"
#include "geometry/convexity/ExactCrossing.h"
#include "geometry/convexity/NeighbourCheck.h"
#include "geometry/convexity/RoundedCrossing.h"
#include "support/ConvexLatticePolygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

Vertices Clamped(const std::vector<std::pair<int64_t, int64_t>>& points)
{
    Vertices v;
    for (const auto& [x, y] : points) {
        v.x.push_back(static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)));
        v.y.push_back(static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)));
    }
    return v;
}

// Strictly convex outlines and near misses, below 2^24: round an ellipse (round, flat or a sliver),
// with vertices nudged by a unit or bunched at one end, or the lattice polygons of the benchmarks,
// scaled and shifted.
Vertices ConvexShape(RandomVertexText& random, int kind)
{
    std::vector<std::pair<int64_t, int64_t>> points;
    if (kind == 0) {
        const Vertices lattice = NumbersOf(ConvexLatticePolygon(4 * random.uniform(2, 60)));
        const int64_t scale = random.uniform(1, 100), shift = random.uniform(-1000000, 1000000);
        for (int i = 0; i < lattice.count(); ++i)
            points.emplace_back(lattice.x[static_cast<size_t>(i)] * scale + shift,
                                lattice.y[static_cast<size_t>(i)] * scale - shift);
        return Clamped(points);
    }
    const int n = random.uniform(4, 120);
    const double radii[] = {20, 3000, 1000000, 8388607};
    const double a = radii[random.uniform(0, 3)], b = a / (kind == 1 ? 1 : kind == 2 ? 40 : 100000);
    const double turn = std::uniform_real_distribution<double>(0, 1)(random.engine());
    for (int i = 0; i < n; ++i) {
        // Bunched: the angles crowd towards 0, so neighbouring sides differ greatly in length.
        const double f = (i + turn) / n, at = random.chance(30) ? f * f * f : f;
        const double angle = 2 * std::numbers::pi * at;
        const int nudge = random.chance(20) ? random.uniform(-1, 1) : 0;
        points.emplace_back(std::llround(a * std::cos(angle)) + nudge, std::llround(b * std::sin(angle)) - nudge);
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // Back into order round the centre.
    const double cx = (points.front().first + points.back().first) / 2.0;
    std::sort(points.begin(), points.end(), [&](const auto& p, const auto& q) {
        return std::atan2(static_cast<double>(p.second), p.first - cx) <
               std::atan2(static_cast<double>(q.second), q.first - cx);
    });
    return Clamped(points);
}

std::string Shown(const Vertices& v)
{
    std::string shown;
    for (int i = 0; i < v.count(); ++i)
        shown += "[" + std::to_string(v.x[static_cast<size_t>(i)]) + ";" + std::to_string(v.y[static_cast<size_t>(i)]) +
                 "] ";
    return shown;
}

Segment SegmentBetween(const PolygonVertices& v, int i, int j)
{
    const auto a = static_cast<size_t>(std::min(i, j)), b = static_cast<size_t>(std::max(i, j));
    return {v.x[a], v.y[a], v.x[b], v.y[b]};
}

TEST(ConvexCertificate, EveryPairItProvesIsCrossedByItsNextUnderTheTest)
{
    RandomVertexText random(7);
    int certified = 0, shortened = 0, refused = 0;
    for (int round = 0; round < 1500; ++round) {
        const Vertices v = ConvexShape(random, round % 4);
        const PolygonVertices ordered = v.view();
        const int n = ordered.count();
        WorkProgress nobody;
        const std::optional<int> k = CertifiedFromLength(ordered, ExtentsOf(ordered.x, ordered.y), nobody);
        if (!k) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(StrictlyConvexInOrder(ordered));
        ASSERT_GE(*k, 2);
        ++certified;
        shortened += *k > 2;
        for (int d = *k; d <= n / 2; ++d)
            for (int i = 0; i < n; ++i) {
                const int j = (i + d) % n;
                const Segment p = SegmentBetween(ordered, i, j), q = SegmentBetween(ordered, (i + 1) % n, (j + 1) % n);
                ASSERT_TRUE(Cross(CrossingParameters(TermsOf(p), TermsOf(q))))
                    << "round " << round << ", n " << n << ", K " << *k << ": pair (" << i << ", " << j << ")";
            }
        // The plain rule is quartic in the vertices.
        if (n <= 40) {
            ASSERT_EQ(IsConvex(ordered), std::optional<bool>(reference::IsConvexOnNumbers(ordered).convex))
                << "round " << round << ": " << Shown(v);
        }
    }
    EXPECT_GT(certified, 300);
    EXPECT_GT(shortened, 50);
    EXPECT_GT(refused, 50);
}

TEST(ConvexCertificate, RefusesWhatIsNotStrictlyConvexInOrderOrNotExact)
{
    struct Case {
        const char* tag;
        Vertices v;
        bool strictlyConvex;
    };
    const Case cases[] = {
        {"square", {{0, 10, 10, 0}, {0, 0, 10, 10}}, true},
        {"square clockwise", {{0, 0, 10, 10}, {0, 10, 10, 0}}, true},
        {"a vertex on a side", {{0, 5, 10, 10, 0}, {0, 0, 0, 10, 10}}, false},
        {"a notch", {{0, 10, 10, 5, 0}, {0, 0, 10, 8, 10}}, false},
        {"two rounds of a pentagon (a star)", {{0, 10, 6, 3, 12}, {0, 7, 12, 0, 4}}, false},
        {"a repeated vertex", {{0, 10, 10, 10, 0}, {0, 0, 10, 10, 10}}, false},
        {"a square beyond 2^24", {{0, 20000000, 20000000, 0}, {0, 0, 20000000, 20000000}}, true},
    };
    for (const Case& c : cases) {
        const PolygonVertices ordered = c.v.view();
        EXPECT_EQ(StrictlyConvexInOrder(ordered), c.strictlyConvex) << c.tag;
        WorkProgress nobody;
        const Extents extents = ExtentsOf(ordered.x, ordered.y);
        if (!c.strictlyConvex || !CrossingIsExact(extents)) {
            EXPECT_EQ(CertifiedFromLength(ordered, extents, nobody), std::nullopt) << c.tag;
        }
    }
}

// Random pairs of segments at scales round 2^24 and up to the int32 limits, many of them nearly
// parallel, sharing a place or meeting near an end: where the quick check says crossing, the test does.
TEST(RoundedCrossing, CallsCrossingOnlyWhatTheTestCallsCrossing)
{
    RandomVertexText random(11);
    int sure = 0, crossingLeftOpen = 0;
    for (int round = 0; round < 400000; ++round) {
        const int64_t scales[] = {1000, (int64_t{1} << 24) - 2, int64_t{1} << 24, 40000000, 1 << 30, INT32_MAX};
        const int64_t scale = scales[random.uniform(0, 5)];
        const auto coordinate = [&] {
            const int64_t v =
                static_cast<int64_t>(std::uniform_int_distribution<int64_t>(-scale, scale)(random.engine()));
            return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        };
        Segment p{coordinate(), coordinate(), coordinate(), coordinate()};
        Segment q{coordinate(), coordinate(), coordinate(), coordinate()};
        const bool anywhere = random.chance(60);
        if (!anywhere) {  // Q close to P's end, or nearly parallel to it
            const int spread = random.uniform(0, 300);
            q.x0 = static_cast<int32_t>(
                std::clamp<int64_t>(int64_t{p.x1} + random.uniform(-spread, spread), INT32_MIN, INT32_MAX));
            q.y0 = static_cast<int32_t>(
                std::clamp<int64_t>(int64_t{p.y1} + random.uniform(-spread, spread), INT32_MIN, INT32_MAX));
        }
        if (!anywhere && random.chance(30)) {  // a place shared
            q.x1 = p.x0;
            q.y1 = p.y0;
        }
        const int64_t lo = std::min({int64_t{p.x0}, int64_t{p.x1}, int64_t{q.x0}, int64_t{q.x1}, int64_t{p.y0},
                                     int64_t{p.y1}, int64_t{q.y0}, int64_t{q.y1}});
        const int64_t hi = std::max({int64_t{p.x0}, int64_t{p.x1}, int64_t{q.x0}, int64_t{q.x1}, int64_t{p.y0},
                                     int64_t{p.y1}, int64_t{q.y0}, int64_t{q.y1}});
        const Extents extents{static_cast<int32_t>(lo), static_cast<int32_t>(hi), static_cast<int32_t>(lo),
                              static_cast<int32_t>(hi)};
        const bool quick =
            SurelyCrossRounded(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0, q.x1, q.y1, RoundedSideError(extents));
        const bool test = Cross(CrossingParameters(TermsOf(p), TermsOf(q)));
        ASSERT_TRUE(!quick || test) << "round " << round << ": [" << p.x0 << ";" << p.y0 << "],[" << p.x1 << ";" << p.y1
                                    << "] against [" << q.x0 << ";" << q.y0 << "],[" << q.x1 << ";" << q.y1 << "]";
        // Away from the ends, where positions are not within 2^-22 of 1, nearly every crossing is sure.
        sure += quick;
        crossingLeftOpen += anywhere && test && !quick;
    }
    EXPECT_GT(sure, 10000);
    EXPECT_LT(crossingLeftOpen, sure / 100);
}

// Each form of the rounded quick check against SurelyCrossRounded pair by pair, on runs round a
// circle beyond 2^24 and on scattered points, with other bits already set, which must stay.
TEST(RoundedCrossing, EveryFormMarksWhatSurelyCrossRoundedSaysPairByPair)
{
    RandomVertexText random(2025);
    int marked = 0, unmarked = 0;
    for (int round = 0; round < 2000; ++round) {
        const int n = random.uniform(3, 700);
        const double radii[] = {1000, 16777215, 30000000, 1073741823};
        const double radius = radii[random.uniform(0, 3)];
        std::vector<double> x, y;
        for (int i = 0; i < n; ++i) {
            if (round % 2 == 0) {
                const double angle = 2 * std::numbers::pi * i / n;
                x.push_back(std::round(radius * std::cos(angle)) + random.uniform(-2, 2));
                y.push_back(std::round(radius * std::sin(angle)));
            } else {
                x.push_back(std::round(radius * std::uniform_real_distribution<double>(-1, 1)(random.engine())));
                y.push_back(std::round(radius * std::uniform_real_distribution<double>(-1, 1)(random.engine())));
            }
        }
        const auto lowest = static_cast<int32_t>(
            std::min(*std::min_element(x.begin(), x.end()), *std::min_element(y.begin(), y.end())));
        const auto highest = static_cast<int32_t>(
            std::max(*std::max_element(x.begin(), x.end()), *std::max_element(y.begin(), y.end())));
        const double error = RoundedSideError({lowest, highest, lowest, highest});
        const PairRun run = RandomPairRun(random, n);
        const auto& [a, b, from, to, firstBit, before] = run;
        const std::vector<uint64_t> expected = ExpectedMarks(
            run,
            [&](int i) {
                return SurelyCrossRounded(x[i + a], y[i + a], x[i + b], y[i + b], x[i + 1 + a], y[i + 1 + a],
                                          x[i + 1 + b], y[i + 1 + b], error);
            },
            marked, unmarked);
        for (const NeighbourLanes lanes : NeighbourLanesHere()) {
            std::vector<uint64_t> bits = before;
            MarkSurelyCrossingNextRounded(lanes, x.data(), y.data(), {from, to, a, b}, error, firstBit, bits.data());
            ASSERT_EQ(bits, expected) << NameOf(lanes) << ", round " << round << ": n " << n << ", pairs " << from
                                      << " ... " << to << " of (i+" << a << ", i+" << b << "), bits from " << firstBit;
        }
    }
    EXPECT_GT(marked, 10000);
    EXPECT_GT(unmarked, 10000);
}

// Every outline of 4 and 5 vertices on a 3 x 3 grid (and of 4 on a 4 x 4 one), taken in the order
// given: at the origin, with a spacing that crosses 2^24, and at each int32 limit.
TEST(ConvexityOnSmallGrids, MatchesThePlainRuleOnEveryOutline)
{
    struct Placement {
        const char* tag;
        int64_t originX, originY, spacing;
    };
    const Placement placements[] = {
        {"at the origin", 0, 0, 1},
        {"a spacing of 3 round 2^24", (int64_t{1} << 24) - 4, -(int64_t{1} << 24) + 1, 3},
        {"round 2^24 from one side", (int64_t{1} << 24) - 8388608, (int64_t{1} << 24) - 8388608, 8388607},
        {"at the upper int32 limit", INT32_MAX - 2, INT32_MAX - 2, 1},
        {"at the lower int32 limit", INT32_MIN, INT32_MIN, 1},
        {"across the whole int32 range", INT32_MIN, INT32_MIN, 2147483647},
    };
    int convex = 0, outlines = 0;
    for (const Placement& place : placements) {
        for (const auto& [n, side] : {std::pair(4, 3), std::pair(5, 3), std::pair(4, 4)}) {
            std::vector<int> cell(static_cast<size_t>(n), 0);
            const int cells = side * side;
            for (;;) {
                std::vector<std::pair<int64_t, int64_t>> points;
                for (const int c : cell)
                    points.emplace_back(place.originX + (c % side) * place.spacing,
                                        place.originY + (c / side) * place.spacing);
                const Vertices v = Clamped(points);
                const PolygonVertices ordered = v.view();
                const bool plain = reference::IsConvexOnNumbers(ordered).convex;
                ASSERT_EQ(IsConvex(ordered), std::optional<bool>(plain)) << place.tag << ": " << Shown(v);
                convex += plain;
                ++outlines;
                int k = 0;
                while (k < n && ++cell[static_cast<size_t>(k)] == cells)
                    cell[static_cast<size_t>(k++)] = 0;
                if (k == n)
                    break;
            }
        }
    }
    EXPECT_GT(convex, 1000);
    EXPECT_GT(outlines, 400000);
}

}  // namespace
