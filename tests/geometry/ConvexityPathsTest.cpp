// The convexity test against the plain rule on polygons made to reach each way the answer can be
// settled: a place joined to itself, a hull side or the closing segment that nothing crosses, a
// diagonal found by the sweep, with exact and with rounded crossings, and a diagonal crossed only by
// one far from it. (Where the test is exact, a polygon that passes has its vertices in order round
// its hull, where a diagonal's neighbours all but always cross it, so that last way is reached with
// rounded crossings.)
#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/convexity/Convexity.h"

#include "NeighbourLanesHere.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceConvexity.h"
#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/convexity/ExactCrossing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <tuple>

namespace {

using Point = std::pair<int64_t, int64_t>;

Vertices VerticesOf(const std::vector<Point>& points)
{
    Vertices v;
    for (const auto& [x, y] : points) {
        v.x.push_back(static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)));
        v.y.push_back(static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)));
    }
    return v;
}

std::vector<Point> Circle(RandomVertexText& random, int n, double radius)
{
    const double turn = std::uniform_real_distribution<double>(0, 1)(random.engine());
    const int64_t cx = random.chance(50) ? 0 : random.uniform(-1000000, 1000000);
    const int64_t cy = random.chance(50) ? 0 : random.uniform(-1000000, 1000000);
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * (i + turn) / n;
        points.emplace_back(cx + std::llround(radius * std::cos(angle)), cy + std::llround(radius * std::sin(angle)));
    }
    return points;
}

double AnyRadius(RandomVertexText& random)
{
    const double radii[] = {40, 5000, 8000000, 8388608, 16777215, 30000000, 1000000000};
    return radii[random.uniform(0, 6)];
}

// Lattice points within a unit or so of the line from (0, 0) to (a, b), a and b coprime: where
// a*y - b*x = c, for c = 1, 2, 3, with 0 < x < a.
std::vector<Point> NearTheLine(int64_t a, int64_t b)
{
    // a*u + b*v = 1 by Euclid.
    int64_t r0 = a, r1 = b, u0 = 1, u1 = 0, v0 = 0, v1 = 1;
    while (r1 != 0) {
        const int64_t q = r0 / r1;
        std::tie(r0, r1) = std::pair(r1, r0 - q * r1);
        std::tie(u0, u1) = std::pair(u1, u0 - q * u1);
        std::tie(v0, v1) = std::pair(v1, v0 - q * v1);
    }
    std::vector<Point> near;
    for (int64_t c = 1; c <= 3; ++c) {
        const int64_t x = ((-v0 * c) % a + a) % a;
        if (x > 0 && (b * x + c) % a == 0)
            near.emplace_back(x, (b * x + c) / a);
    }
    return near;
}

// A convex polygon just inside 2^24 with the diagonal from A = (0, 0) to B = (a, b): below it an arc,
// above it one vertex a unit or so off AB, where every crossing position of AB rounds to 1, so that
// AB crosses nothing though no side of the hull is a diagonal. Sometimes two or three such vertices.
std::vector<Point> FlatCorner(RandomVertexText& random, int n)
{
    const int64_t top = (1 << 24) - 1;
    int64_t a = top - random.uniform(0, 1000), b = top - random.uniform(0, 3000000);
    while (std::gcd(a, b) != 1)
        --b;
    std::vector<Point> points = {{0, 0}};
    const int arc = std::max(2, n - 3);
    // A parabola's bulge of at most a quarter of a and b stays inside the box.
    const double bulge = random.uniform(1000, 3000000);
    for (int j = 1; j <= arc; ++j) {
        const double s = static_cast<double>(j) / (arc + 1);
        const double e = 4 * bulge * s * (1 - s);
        points.emplace_back(std::llround(s * a + e), std::llround(s * b - e));
    }
    points.emplace_back(a, b);
    std::vector<Point> near = NearTheLine(a, b);
    std::sort(near.begin(), near.end(), std::greater<>());
    if (random.chance(70))
        near.resize(std::min<size_t>(near.size(), 1));
    points.insert(points.end(), near.begin(), near.end());
    return points;
}

std::vector<Point> Shape(RandomVertexText& random, int n, int kind)
{
    std::vector<Point> points;
    switch (kind) {
    case 0: {  // scattered, in an order that crosses itself
        const auto scale = random.scale();
        for (int i = 0; i < n; ++i)
            points.emplace_back(random.coordinate(scale), random.coordinate(scale));
        break;
    }
    case 1: {  // round a circle, maybe a vertex pushed in or two vertices swapped
        points = Circle(random, n, AnyRadius(random));
        if (random.chance(30)) {
            auto& [x, y] = points[static_cast<size_t>(random.uniform(0, n - 1))];
            x = x * random.uniform(5, 9) / 10;
            y = y * random.uniform(5, 9) / 10;
        }
        if (random.chance(20))
            std::swap(points[static_cast<size_t>(random.uniform(0, n - 1))],
                      points[static_cast<size_t>(random.uniform(0, n - 1))]);
        break;
    }
    case 2: {  // a sliver: along a line, a unit or two off it
        const int64_t ax = random.uniform(1, 1000), ay = random.uniform(-1000, 1000);
        const int64_t scale = random.chance(50) ? 1 : random.uniform(1000, 2000000);
        for (int i = 0; i < n; ++i) {
            const int64_t along = i < n / 2 ? i : n - i;
            points.emplace_back(along * ax * scale, along * ay * scale + (i < n / 2 ? 0 : random.uniform(-2, 2)));
        }
        break;
    }
    case 3: {  // runs of collinear vertices: sides of a square cut into equal steps
        const int64_t side = int64_t{random.uniform(1, 4)} * (random.chance(50) ? 6 : 6000000);
        const int perSide = std::max(1, n / 4);
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < perSide; ++i) {
                const int64_t step = side * i / perSide;
                const Point corners[] = {{step, 0}, {side, step}, {side - step, side}, {0, side - step}};
                points.push_back(corners[s]);
            }
        break;
    }
    case 4: {  // repeats: twins in place, the first vertex again at the end, or one far away
        points = Circle(random, n, AnyRadius(random));
        const int how = random.uniform(0, 2);
        if (how == 0)
            for (int twins = random.uniform(1, 3); twins > 0; --twins) {
                const auto at = static_cast<size_t>(random.uniform(0, static_cast<int>(points.size()) - 1));
                points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), points[at]);
            }
        else if (how == 1)
            points.push_back(points.front());
        else
            points.push_back(points[static_cast<size_t>(random.uniform(1, n - 2))]);
        break;
    }
    case 5: {  // a parabola, exact at its foot and rounded further up
        const int64_t from = random.chance(50) ? 0 : random.uniform(3000, 40000);
        for (int i = 0; i < n; ++i)
            points.emplace_back(from + i, (from + i) * (from + i));
        if (random.chance(30))
            std::reverse(points.begin(), points.end());
        std::rotate(points.begin(), points.begin() + random.uniform(0, n - 1), points.end());
        break;
    }
    case 6: {  // a circle visited in steps of s: a star whose every side crosses others
        const std::vector<Point> circle = Circle(random, n, AnyRadius(random));
        int s = random.uniform(2, std::max(2, n / 2));
        while (std::gcd(s, n) != 1)
            --s;
        for (int i = 0; i < n; ++i)
            points.push_back(circle[static_cast<size_t>(int64_t{i} * s % n)]);
        break;
    }
    default:
        points = FlatCorner(random, n);
        break;
    }
    return points;
}

using PlacePairs = std::map<std::pair<Point, Point>, int>;

std::vector<std::string> LinesOf(const Vertices& v)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < v.x.size(); ++i)
        lines.push_back(VertexLine(std::to_string(v.x[i]), std::to_string(v.y[i])));
    return lines;
}

TEST(IsConvexOnNumbers, AgreesWithTheLineByLineRule)
{
    RandomVertexText random(31);
    for (int round = 0; round < 300; ++round) {
        const Vertices v = VerticesOf(Shape(random, random.uniform(4, 9), round % 8));
        const std::vector<std::string> lines = LinesOf(v);
        ASSERT_EQ(reference::IsConvexOnNumbers(v.view()).convex, reference::IsConvex(ListBox(lines))) << Joined(lines);
    }
}

TEST(IsConvex, MatchesThePlainRuleOnEveryPath)
{
    RandomVertexText random(4242);
    std::map<std::string, int> reached;
    for (int round = 0; round < 2400; ++round) {
        const int n = random.uniform(4, round % 20 == 0 ? 60 : 16);
        const Vertices v = VerticesOf(Shape(random, n, round % 8));
        const PolygonVertices ordered = v.view();
        const reference::PlainConvexity plain = reference::IsConvexOnNumbers(ordered);
        ASSERT_EQ(IsConvex(ordered), std::optional<bool>(plain.convex)) << Joined(LinesOf(v));
        for (const NeighbourLanes lanes : NeighbourLanesHere())
            ASSERT_EQ(IsConvexWithLanes(ordered, {}, lanes), std::optional<bool>(plain.convex))
                << NameOf(lanes) << ": " << Joined(LinesOf(v));

        // Which way the answer is settled.
        const DiagonalListing listing(ordered);
        const std::string scale = CrossingIsExact(ExtentsOf(ordered.x, ordered.y)) ? " (exact)" : " (rounded)";
        const auto at = [&](int i) { return Point{v.x[static_cast<size_t>(i)], v.y[static_cast<size_t>(i)]}; };
        PlacePairs listedAt;
        for (size_t d = 0; d < plain.listed.size(); ++d)
            listedAt[{at(plain.listed[d].first), at(plain.listed[d].second)}] = static_cast<int>(d);
        const auto listedBetween = [&](int a, int b) {
            const int m = ordered.count();
            a = (a + m) % m;
            b = (b + m) % m;
            for (const auto& key : {std::pair(at(a), at(b)), std::pair(at(b), at(a))})
                if (const auto found = listedAt.find(key); found != listedAt.end())
                    return found->second;
            return -1;
        };
        if (listing.joinsAPlaceToItself()) {
            ++reached["a place joined to itself"];
        } else if (!plain.convex) {
            bool hullSide = false;
            const std::vector<int>& corners = listing.hullCorners();
            for (size_t c = 0; corners.size() >= 3 && c < corners.size(); ++c) {
                const int d = listedBetween(corners[c], corners[(c + 1) % corners.size()]);
                hullSide = hullSide || (d >= 0 && plain.crossers[static_cast<size_t>(d)].empty());
            }
            const int closing = listing.listsClosingSegment() ? listedBetween(ordered.count() - 1, 0) : -1;
            hullSide = hullSide || (closing >= 0 && plain.crossers[static_cast<size_t>(closing)].empty());
            ++reached[(hullSide ? "a hull side or the closing segment crossed by nothing" : "found by the sweep") +
                      scale];
        } else {
            bool farOnly = false;
            for (size_t d = 0; d < plain.listed.size(); ++d) {
                const auto [i, k] = plain.listed[d];
                const auto& crossers = plain.crossers[d];
                const auto crossedBy = [&](int other) {
                    return std::find(crossers.begin(), crossers.end(), other) != crossers.end();
                };
                farOnly =
                    farOnly || (!crossedBy(listedBetween(i + 1, k + 1)) && !crossedBy(listedBetween(i - 1, k - 1)));
            }
            ++reached[farOnly ? "convex, some diagonal crossed only far away"
                              : "convex, crossed by neighbours" + scale];
        }
        reached["twins"] += listing.hasTwins() && !listing.joinsAPlaceToItself();
    }
    for (const char* way :
         {"a place joined to itself", "twins", "a hull side or the closing segment crossed by nothing (exact)",
          "a hull side or the closing segment crossed by nothing (rounded)", "found by the sweep (exact)",
          "found by the sweep (rounded)", "convex, crossed by neighbours (exact)",
          "convex, crossed by neighbours (rounded)", "convex, some diagonal crossed only far away"})
        EXPECT_GE(reached[way], 20) << way;
}

}  // namespace
