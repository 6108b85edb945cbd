/*
 * Checks the area enclosed by an outline that may cross, touch or retrace itself, together with
 * the two ways of telling that an outline is simple. Points are turned into int32 arrays for the
 * tested code and into a separate outline for a slow reference, and the resulting singles are
 * compared bit by bit. Tables written by hand fix what counts as enclosed, while seeded random
 * outlines cover degenerate and extreme shapes. Further tests take the fallback sums, the rounding
 * to a single, the progress callback and the linear proof of simplicity on their own.
 */
#include "geometry/area/EnclosedArea.h"
#include "geometry/ExtentsMeasuredHere.h"

#include "geometry/ReferenceEnclosedArea.h"
#include "geometry/SweepAlone.h"
#include "geometry/area/EnclosedAreaNumbers.h"
#include "geometry/area/EnclosedAreaSweep.h"
#include "geometry/area/MonotoneOutline.h"
#include "geometry/area/OutlineArea.h"
#include "geometry/polygon/FourGroupOrder.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int64_t, int64_t>>;

// The two arrays run in parallel: entry i of x and of y make vertex i, so both must grow together.
// Take a new view after adding a vertex, because growing a vector can move its elements.
struct Vertices {
    std::vector<int32_t> x, y;
    PolygonVertices view() const { return PolygonVertices(x, y); }
};

Vertices VerticesOf(const Points& points)
{
    // The casts narrow from 64 bits without a check, so each coordinate must already lie in the
    // int32 range. The generators below choose their shifts and sizes to keep to that.
    Vertices v;
    for (const auto& [x, y] : points) {
        v.x.push_back(static_cast<int32_t>(x));
        v.y.push_back(static_cast<int32_t>(y));
    }
    return v;
}

reference::Outline OutlineOf(const Points& points)
{
    // The reference gets the 64-bit values directly, with no cast through int32 on the way.
    reference::Outline o;
    for (const auto& [x, y] : points) {
        o.x.push_back(x);
        o.y.push_back(y);
    }
    return o;
}

// The order the program measures entered points in (they are non-negative here, as after translation).
Points AutomaticOrder(const Points& entered)
{
    const Vertices v = VerticesOf(entered);
    const CentreAxes axes = AxesOf(ExtentsOf(v.x, v.y));
    Points ordered;
    // FourGroupOrder yields indices into the entered points, so the result holds the same points
    // in another order, with repeated ones kept.
    for (const uint32_t i : FourGroupOrder(v.x, v.y, axes.centre))
        ordered.push_back(entered[i]);
    return ordered;
}

// Used in failure messages, so that a random outline that fails can be copied into a table as a
// case of its own.
std::string Text(const Points& points)
{
    std::string text;
    for (const auto& [x, y] : points) {
        text += '(';
        text += std::to_string(x);
        text += ',';
        text += std::to_string(y);
        text += ')';
    }
    return text;
}

uint32_t Bits(float f)
{
    uint32_t bits;
    // Copying the bytes is the defined way to read a float's representation. Comparing bits is
    // stricter than ==, since it tells -0.0f from 0.0f and accepts no neighbouring single.
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float Area(const Points& points)
{
    const Vertices v = VerticesOf(points);
    const std::optional<float> area = EnclosedArea(v.view());
    EXPECT_TRUE(area.has_value()) << Text(points);
    // EXPECT_TRUE does not end the test, so a value is still needed here. No area is negative, so
    // -1 makes the caller's comparison fail as well.
    return area.value_or(-1.0f);
}

const Points kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// These are the same five points as in kTiltedPentagon with the second and third exchanged. That
// makes the outline cross itself, and the area drops from 5050 to 71050/17.
const Points kTiltedPentagonOrdered = {{60, 0}, {90, 40}, {100, 10}, {40, 100}, {0, 50}};
const Points kTiltedPentagon = {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}};
const Points kBowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};

// A region counts once wherever its winding is not zero, whatever the sign or size. The bow-tie is
// two triangles of 25 turning opposite ways and gives 50, where a signed sum would give 0. The
// square wound twice stays at 100. An inner loop turning against the outer one cancels it and
// leaves a hole: 900 - 100 = 800.
TEST(EnclosedArea, OutlinesInTheGivenOrder)
{
    const struct {
        const char* name;
        Points points;
        const char* text;  // FloatToStr of the area
        float area;
    } rows[] = {
        {"tilted pentagon as ordered, two loops (71050/17)", kTiltedPentagonOrdered, "4179.41162109375",
         4179.41162109375f},
        {"tilted pentagon along its boundary", kTiltedPentagon, "5050", 5050},
        {"bow-tie", kBowTie, "50", 50},
        {"square", kSquare, "100", 100},
        {"pentagram, its centre counted once",
         {{0, 38}, {100, 38}, {19, -21}, {50, 74}, {81, -21}},
         "3106.16235351562",
         3106.16235351562f},
        {"square wound twice", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, "100", 100},
        {"edge folding back onto its neighbour", {{0, 0}, {20, 0}, {10, 0}, {10, 10}}, "50", 50},
        {"figure eight through a vertex, loops turning opposite ways",
         {{0, 0}, {10, 0}, {5, 5}, {0, 10}, {10, 10}, {5, 5}},
         "50",
         50},
        {"two loops through a vertex turning the same way",
         {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}},
         "50",
         50},
        {"square wound clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "100", 100},
        {"square with a repeated vertex", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, "100", 100},
        {"square with a zero-length closing edge", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, "100", 100},
        {"triangle with a spike back along its base", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, "12.5", 12.5f},
        {"segment traced there and back", {{0, 0}, {7, 3}, {0, 0}}, "0", 0},
        {"all on one line", {{0, 0}, {3, 1}, {9, 3}, {6, 2}}, "0", 0},
        {"loop inside a loop winding twice",
         {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}},
         "900",
         900},
        {"hole: inner loop against the outer",
         {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}, {10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}},
         "800",
         800},
        {"upright edge crossed by a flat one, loops turning opposite ways",
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, -5}, {0, -5}},
         "75",
         75},
        {"three edges crossing at one point", {{0, 0}, {6, 6}, {6, 0}, {0, 6}, {0, 3}, {6, 3}}, "16.5", 16.5f},
        {"collinear overlap in the same direction",
         {{0, 0}, {20, 0}, {20, 10}, {10, 0}, {30, 0}, {30, -10}},
         "200",
         200},
    };
    // Failures are reported by name alone, so two rows with the same name could not be told apart.
    std::set<std::string> names;
    for (const auto& row : rows) {
        ASSERT_TRUE(names.insert(row.name).second) << row.name;
        const float area = Area(row.points);
        // The text and the bits are checked separately because the text can be shorter than the
        // value: the pentagram's single is 3106.162353515625, while its text stops after fifteen
        // digits.
        EXPECT_EQ(FloatToStr(area), row.text) << row.name;
        EXPECT_EQ(Bits(area), Bits(row.area)) << row.name;
        EXPECT_EQ(Bits(area), Bits(reference::EnclosedArea(OutlineOf(row.points)))) << row.name;
    }
}

// The order decides the area. Entered as a bow-tie, the four points would enclose 50, but their
// automatic order goes round the square and gives 100. For the tilted pentagon it works the other
// way: the boundary order would give 5050, the automatic one about 4179.41.
TEST(EnclosedArea, OutlinesInTheAutomaticOrder)
{
    const struct {
        const char* name;
        Points entered;
        Points measured;
        float area;
    } rows[] = {
        {"bow-tie entered, measured as the square", kBowTie, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}, 100},
        {"tilted pentagon entered along its boundary", kTiltedPentagon, kTiltedPentagonOrdered, 4179.41162109375f},
    };
    // The order is compared before the area, so a failure shows whether the ordering or the
    // measuring went wrong.
    for (const auto& row : rows) {
        const Points ordered = AutomaticOrder(row.entered);
        EXPECT_EQ(ordered, row.measured) << row.name;
        EXPECT_EQ(Bits(Area(ordered)), Bits(row.area)) << row.name;
    }
}

TEST(EnclosedArea, FewerThanThreeVerticesEncloseNothing)
{
    const struct {
        const char* name;
        Points points;
    } rows[] = {{"none", {}}, {"one vertex", {{5, 5}}}, {"two vertices", {{0, 0}, {10, 10}}}};
    for (const auto& row : rows) {
        // The comparison of bits asks for plus zero, so a result of -0.0f would fail here.
        EXPECT_EQ(Bits(Area(row.points)), Bits(0.0f)) << row.name;
        EXPECT_FALSE(sweep_alone::OutlineIsSimple(VerticesOf(row.points).view())) << row.name;
    }
}

TEST(OutlineIsSimple, Outlines)
{
    // Simple means that edges meet only where one ends and the next begins. Vertices in a row
    // along a straight edge are allowed; a repeated vertex, an edge folding back, or a vertex that
    // merely touches another edge is not.
    const struct {
        const char* name;
        Points points;
        bool simple;
    } rows[] = {
        {"square", kSquare, true},
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, true},
        {"notched square", {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}, true},
        {"tilted pentagon along its boundary", kTiltedPentagon, true},
        {"L-shape with upright edges", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, true},
        {"collinear vertices in a row along an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"upright edges in a row", {{0, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}}, true},
        {"comb of upright teeth",
         {{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {6, 2}, {6, 10}, {4, 10}, {4, 2}, {2, 2}, {2, 10}, {0, 10}},
         true},
        {"bow-tie", kBowTie, false},
        {"tilted pentagon as ordered", kTiltedPentagonOrdered, false},
        {"repeated vertex", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
        {"vertex repeated apart", {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}, false},
        {"edge folding back", {{0, 0}, {20, 0}, {10, 0}, {10, 10}}, false},
        {"upright edge folding back", {{0, 0}, {10, 0}, {10, 20}, {10, 10}, {0, 10}}, false},
        {"vertex touching an edge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, false},
        {"vertex touching an upright edge", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {10, 5}, {0, 5}}, false},
        {"flat edge through an upright one", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, -5}, {0, -5}}, false},
        {"upright edges overlapping", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}, {5, 20}, {0, 20}}, false},
        {"all on one line", {{0, 0}, {3, 1}, {9, 3}}, false},
        {"square wound twice", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
        {"vertex on the closing edge", {{0, 0}, {10, 0}, {0, 5}, {10, 10}, {0, 10}}, false},
    };
    std::set<std::string> names;
    for (const auto& row : rows) {
        ASSERT_TRUE(names.insert(row.name).second) << row.name;
        // The reference is held against the row before the sweep is, so a wrong entry in the table
        // is not mistaken for a fault in the sweep.
        ASSERT_EQ(reference::IsSimple(OutlineOf(row.points)), row.simple) << row.name;
        EXPECT_EQ(sweep_alone::OutlineIsSimple(VerticesOf(row.points).view()), row.simple) << row.name;
        if (row.simple) {
            // Without crossings the region is wound once throughout, so the general area must
            // agree to the last bit with the plain outline formula.
            EXPECT_EQ(Bits(Area(row.points)), Bits(OutlineArea(VerticesOf(row.points).view()))) << row.name;
        }
    }
}

// Points of random outlines, fixed seeds.
class RandomOutlines {
public:
    // The engine's number sequence is fixed by the C++ standard, but the way the distributions map
    // it to values is not, so one seed can give other outlines with another standard library.
    explicit RandomOutlines(uint64_t seed) : engine_(seed) {}

    // Both ends are included, and lo must not exceed hi.
    int64_t uniform(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(engine_); }

    // n points on the grid [0, size]^2 (repeats and collinear runs are frequent), shifted.
    Points onGrid(int n, int64_t size, int64_t shiftX = 0, int64_t shiftY = 0)
    {
        // A grid of this size has size + 1 values on each axis. With size 1 there are only four
        // places, so five or more points must repeat one.
        Points points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(uniform(0, size) + shiftX, uniform(0, size) + shiftY);
        return points;
    }

    // n points drawn from a few values: the int32 limits and values next to them, and some
    // multiples of a large step in between.
    Points nearLimits(int n)
    {
        // The indices drawn below run from 0 to 9 and must match the length of this array. Two
        // values can lie 2^32 - 1 apart, so even one coordinate difference does not fit 32 bits.
        static const int64_t values[] = {-2147483648LL, -2147483647LL, -2147483646LL, -1073741824LL, 0, 1,
                                         1073741824LL,  2147483645LL,  2147483646LL,  2147483647LL};
        Points points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(values[uniform(0, 9)], values[uniform(0, 9)]);
        return points;
    }

    // Points drawn this widely seldom coincide or line up, so these outlines test large products
    // and crossings at fractions rather than overlaps.
    Points fullRange(int n)
    {
        Points points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(uniform(INT32_MIN, INT32_MAX), uniform(INT32_MIN, INT32_MAX));
        return points;
    }

    // n points snapped onto one to three lines (flat, upright or slanted, through grid points),
    // visited in random order so that edges along a line overlap there and back; with `loose`, each
    // point also has one chance in four to lie anywhere on the grid, making edges that cross the runs.
    Points onLines(int n, int64_t size, bool loose)
    {
        // The draw from 0 to 5 below must match the number of directions. No component exceeds 5
        // in size, which bounds how far a point can lie from its line's start.
        static const std::pair<int64_t, int64_t> directions[] = {{1, 0}, {0, 1}, {1, 1}, {3, 5}, {-2, 1}, {5, -3}};
        struct Line {
            int64_t x, y, dx, dy;
        };
        std::vector<Line> lines(static_cast<size_t>(uniform(1, 3)));
        for (Line& line : lines) {
            const auto [dx, dy] = directions[uniform(0, 5)];
            line = {uniform(0, size), uniform(0, size), dx, dy};
        }
        Points points;
        for (int i = 0; i < n; ++i) {
            // When loose is false the chance is not drawn at all, so the two settings use the
            // random sequence differently from the first point on.
            if (loose && uniform(0, 3) == 0) {
                points.emplace_back(uniform(-size, 2 * size), uniform(-size, 2 * size));
                continue;
            }
            const Line& line = lines[static_cast<size_t>(uniform(0, static_cast<int64_t>(lines.size()) - 1))];
            // With t between -size and size and steps of at most 5, coordinates stay between -5
            // and 6 times size. Even the largest size used here, 100000, remains far inside int32.
            const int64_t t = uniform(-size, size);
            points.emplace_back(line.x + t * line.dx, line.y + t * line.dy);
        }
        return points;
    }

    // A star-shaped outline around (0, 0): angles sorted, radii random. Simple unless the
    // rounding to whole coordinates makes two vertices meet; the reference tells.
    Points star(int n, double radius)
    {
        std::vector<double> angles;
        for (int i = 0; i < n; ++i)
            angles.push_back(std::uniform_real_distribution<double>(0, 6.283185307179586)(engine_));
        // Sorted angles make the vertices go round the origin in one direction; in the order
        // drawn, the edges would jump back and forth across it.
        std::sort(angles.begin(), angles.end());
        Points points;
        for (const double a : angles) {
            // The radius never falls below a fifth of the full one, which keeps vertices away from
            // the origin, where rounding would bring many of them together.
            const double r = radius * std::uniform_real_distribution<double>(0.2, 1.0)(engine_);
            points.emplace_back(std::llround(r * std::cos(a)), std::llround(r * std::sin(a)));
        }
        return points;
    }

private:
    // Each draw advances this state, so adding or removing one changes all the outlines that
    // follow in the same test, and the counts those tests expect.
    std::mt19937_64 engine_;
};

// The area against the slab reference, the simplicity against the pairwise reference (as the
// sweep alone and as the area's work tells it), and a simple outline's area against OutlineArea.
void ExpectMatchesReference(const Points& points)
{
    // An ASSERT in this helper leaves only the helper. The calling loop goes on with its next
    // outline, so one run can report several failures.
    const reference::Outline outline = OutlineOf(points);
    const Vertices v = VerticesOf(points);
    const bool simple = reference::IsSimple(outline);
    ASSERT_EQ(sweep_alone::OutlineIsSimple(v.view()), simple) << Text(points);
    WorkProgress progress;
    // The flag starts as the wrong answer, so the check below fails if EnclosedArea leaves it
    // untouched.
    bool provedSimple = !simple;
    const std::optional<float> area = EnclosedArea(v.view(), ExtentsOf(v.x, v.y), progress, &provedSimple);
    ASSERT_EQ(provedSimple, simple) << Text(points);  // the area's work always finds out
    ASSERT_TRUE(area.has_value());
    ASSERT_EQ(Bits(*area), Bits(reference::EnclosedArea(outline))) << Text(points);
    if (simple) {
        ASSERT_EQ(Bits(*area), Bits(OutlineArea(v.view()))) << Text(points);
    }
}

TEST(EnclosedArea, MatchesTheReferenceOnSmallGrids)
{
    RandomOutlines random(20261215);
    // The sizes take turns by round. The small ones make repeats and overlaps the rule, while 40
    // leaves room for ordinary crossings.
    const int64_t sizes[] = {1, 2, 3, 4, 6, 10, 40};
    int notSimple = 0;
    for (int round = 0; round < 3000; ++round) {
        const Points points = random.onGrid(static_cast<int>(random.uniform(3, 12)), sizes[round % 7]);
        notSimple += !reference::IsSimple(OutlineOf(points));
        ExpectMatchesReference(points);
    }
    EXPECT_GT(notSimple, 2000) << "small grids should force repeats, touches and overlaps";
}

TEST(EnclosedArea, MatchesTheReferenceOnSmallGridsAtTheInt32Limits)
{
    RandomOutlines random(31);
    // The grid is 6 wide, so the second shift makes its far edge land exactly on 2147483647, the
    // first starts at the lowest int32, and -3 lays the grid across zero.
    const int64_t shifts[] = {-2147483648LL, 2147483647LL - 6, -3};
    for (int round = 0; round < 600; ++round) {
        // Taking the remainder for x and the quotient for y goes through all nine pairs of shifts
        // in every nine rounds.
        const int64_t sx = shifts[round % 3], sy = shifts[(round / 3) % 3];
        ExpectMatchesReference(random.onGrid(static_cast<int>(random.uniform(3, 10)), 6, sx, sy));
    }
}

TEST(EnclosedArea, MatchesTheReferenceOnTheFullInt32Range)
{
    // Differences between these coordinates can reach 2^32 - 1, so their products need more than
    // 64 bits.
    RandomOutlines random(32);
    for (int round = 0; round < 400; ++round)
        ExpectMatchesReference(random.fullRange(static_cast<int>(random.uniform(3, 10))));
}

TEST(EnclosedArea, MatchesTheReferenceOnHugeDegenerateOutlines)
{
    // With ten values per axis, many edges are upright, flat or shared, so the degenerate cases
    // occur at full size.
    RandomOutlines random(33);
    for (int round = 0; round < 600; ++round)
        ExpectMatchesReference(random.nearLimits(static_cast<int>(random.uniform(3, 9))));
}

TEST(EnclosedArea, MatchesTheReferenceOnTinyOutlinesFarOut)
{
    // A few units across, a long way from the origin: the error bound must not drown the area.
    RandomOutlines random(34);
    for (int round = 0; round < 400; ++round) {
        // The upper end is lowered by 3, the size of the grid, so that shift plus offset still
        // fits int32.
        const int64_t sx = random.uniform(INT32_MIN, INT32_MAX - 3), sy = random.uniform(INT32_MIN, INT32_MAX - 3);
        ExpectMatchesReference(random.onGrid(static_cast<int>(random.uniform(3, 8)), 3, sx, sy));
    }
}

TEST(EnclosedArea, SimpleStarsGiveOutlineArea)
{
    RandomOutlines random(35);
    int simple = 0;
    for (int round = 0; round < 300; ++round) {
        // The rounds alternate between a radius of 1000, where rounding to whole coordinates
        // matters, and 1e9, where the products are large.
        const Points points = random.star(static_cast<int>(random.uniform(3, 40)), round % 2 ? 1e9 : 1000);
        simple += reference::IsSimple(OutlineOf(points));
        ExpectMatchesReference(points);
    }
    // Unless most stars are simple, the comparison with OutlineArea inside the helper would seldom
    // run.
    EXPECT_GT(simple, 250);
}

TEST(EnclosedArea, OutlinesTracedBackEncloseNothing)
{
    // Every edge is followed later by its reverse: the windings cancel everywhere, crossings and all.
    RandomOutlines random(36);
    for (int round = 0; round < 300; ++round) {
        Points points = round % 2 ? random.onGrid(static_cast<int>(random.uniform(3, 8)), 50)
                                  : random.fullRange(static_cast<int>(random.uniform(3, 8)));
        // The test compares i before lowering it, so the body sees size - 2 down to 1. Points p0
        // p1 p2 p3 become p0 p1 p2 p3 p2 p1, and the closing edge from p1 to p0 completes the way
        // back. The last and first points are not repeated.
        for (size_t i = points.size() - 1; i-- > 1;)
            points.push_back(points[i]);
        EXPECT_EQ(Bits(Area(points)), Bits(0.0f)) << Text(points);
    }
}

// Edges that overlap along a line are swept as one bundle: runs there and back, runs that grow,
// shrink, end where another starts, wind twice, and runs crossed by other edges or by other runs.
TEST(EnclosedArea, CollinearRunsMatchTheReference)
{
    // In the row with the apex, only the run's vertices beside (0,40) matter. They are (12,20) and
    // (9,15), and the triangle of the three has area 60. The rest of the run goes there and back
    // along one line and adds nothing.
    const struct {
        const char* name;
        Points points;
        const char* text;  // FloatToStr of the area
    } rows[] = {
        {"slanted run there and back", {{0, 0}, {3, 5}, {9, 15}, {6, 10}}, "0"},
        {"slanted run shuffled", {{9, 15}, {0, 0}, {21, 35}, {6, 10}, {15, 25}, {3, 5}, {18, 30}, {12, 20}}, "0"},
        {"flat run nested back and forth", {{0, 0}, {8, 0}, {1, 0}, {7, 0}, {2, 0}, {6, 0}, {3, 0}, {5, 0}}, "0"},
        {"upright run nested back and forth", {{0, 0}, {0, 8}, {0, 1}, {0, 7}, {0, 2}, {0, 6}}, "0"},
        {"slanted run shuffled under an apex",
         {{9, 15}, {0, 0}, {21, 35}, {6, 10}, {15, 25}, {3, 5}, {18, 30}, {12, 20}, {0, 40}},
         "60"},
        {"square whose base runs there and back", {{0, 0}, {8, 0}, {2, 0}, {10, 0}, {10, 10}, {0, 10}}, "100"},
        {"square whose base runs back beyond its corner",
         {{0, 0}, {10, 0}, {-5, 0}, {15, 0}, {10, 0}, {10, 10}, {0, 10}},
         "100"},
        {"square whose slanted side is traced three times",
         {{0, 0}, {6, 0}, {6, 6}, {0, 0}, {6, 6}, {0, 0}, {0, 6}, {6, 6}, {0, 0}},
         "36"},
        {"run longer than the edge that started it", {{0, 0}, {4, 0}, {2, 0}, {9, 0}, {9, 4}, {5, 2}}, "17"},
        {"run grown by a longer edge, crossed beyond the first one's end",
         {{0, 0}, {4, 0}, {2, 0}, {9, 0}, {9, 4}, {6, -4}},
         "18"},
        {"run ending where another starts on its line", {{0, 0}, {6, 0}, {0, 0}, {6, 0}, {12, 0}, {6, 6}}, "36"},
        {"run crossed by an edge inside it", {{0, 0}, {10, 0}, {3, 0}, {7, 0}, {5, 4}, {5, -4}, {2, 0}}, "10"},
        {"run crossed by an upright edge", {{0, 0}, {10, 0}, {2, 0}, {8, 0}, {8, 5}, {5, 5}, {5, -5}, {0, -5}}, "40"},
        {"upright run crossed by a flat run",
         {{5, -5}, {5, 5}, {5, -3}, {5, 3}, {0, 3}, {10, 3}, {0, 3}, {0, -5}},
         "40"},
        {"two slanted runs crossing at a point inside both",
         {{0, 0}, {6, 6}, {2, 2}, {8, 8}, {8, 0}, {0, 8}, {6, 2}, {2, 6}},
         "24"},
        {"two runs crossing at a vertex of each, both traced back",
         {{0, 0}, {8, 8}, {4, 4}, {8, 0}, {0, 8}, {4, 4}},
         "0"},
        {"run along the closing edge", {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {7, 0}, {3, 0}}, "100"},
        {"run wound twice under a triangle", {{0, 0}, {12, 0}, {6, 6}, {0, 0}, {12, 0}, {6, 6}}, "36"},
        {"runs on parallel lines", {{0, 0}, {9, 3}, {3, 1}, {6, 2}, {6, 5}, {0, 3}, {9, 6}, {3, 4}}, "13.5"},
    };
    std::set<std::string> names;
    for (const auto& row : rows) {
        ASSERT_TRUE(names.insert(row.name).second) << row.name;
        const Vertices v = VerticesOf(row.points);
        const float expected = reference::EnclosedArea(OutlineOf(row.points));
        EXPECT_EQ(FloatToStr(expected), row.text) << row.name;
        EXPECT_EQ(Bits(Area(row.points)), Bits(expected)) << row.name;
        // Area may settle a row without the exact sum, so that sum is also run directly on the
        // same outline.
        EXPECT_EQ(Bits(sweep_alone::ExactEnclosedArea(v.view())), Bits(expected)) << row.name;
        EXPECT_EQ(sweep_alone::OutlineIsSimple(v.view()), reference::IsSimple(OutlineOf(row.points))) << row.name;
    }
}

TEST(EnclosedArea, PointsOnFewLinesMatchTheReference)
{
    RandomOutlines random(40);
    int crossing = 0;
    for (int round = 0; round < 3000; ++round) {
        // Size 3 crowds the points until many coincide, 20 gives mostly distinct overlaps, and
        // 1000 gives long runs. The odd rounds add loose points that cross the runs.
        const int64_t size = round % 3 == 0 ? 3 : round % 3 == 1 ? 20 : 1000;
        const Points points = random.onLines(static_cast<int>(random.uniform(3, 16)), size, round % 2 == 1);
        ExpectMatchesReference(points);
        const Vertices v = VerticesOf(points);
        const float expected = reference::EnclosedArea(OutlineOf(points));
        // Outlines whose points all lie on one line enclose nothing. Counting the others shows
        // that the test is not mainly comparing zeros.
        crossing += expected != 0;
        ASSERT_EQ(Bits(sweep_alone::ExactEnclosedArea(v.view())), Bits(expected)) << Text(points);
        // An empty result means that this sum could not decide the rounding, which is allowed; a
        // value that is given must be the right one.
        if (const std::optional<float> fixed = sweep_alone::FixedPointEnclosedArea(v.view(), 512)) {
            ASSERT_EQ(Bits(*fixed), Bits(expected)) << Text(points);
        }
    }
    EXPECT_GT(crossing, 1000) << "the loose points should enclose something often";
}

TEST(EnclosedArea, MediumOutlinesOnFewLinesMatchTheReference)
{
    RandomOutlines random(41);
    // Few rounds are used because the reference is slow on outlines of this length. The two
    // remainders vary the size and the loose points independently.
    for (int round = 0; round < 12; ++round)
        ExpectMatchesReference(
            random.onLines(static_cast<int>(random.uniform(40, 80)), round % 2 ? 30 : 100000, round % 3 != 0));
}

TEST(EnclosedArea, LongShuffledRunsEncloseOnlyTheirApex)
{
    // Too long for the reference: along one line nothing is enclosed, and with one vertex off the
    // line the triangle over the run, which the signed sum gives exactly.
    std::mt19937_64 engine(42);
    for (const int n : {2000, 20000}) {
        std::vector<int32_t> a(static_cast<size_t>(n));
        // The values 0 to n-1 are all different, so shuffling gives edges that overlap heavily but
        // no repeated vertex.
        for (int i = 0; i < n; ++i)
            a[static_cast<size_t>(i)] = i;
        std::shuffle(a.begin(), a.end(), engine);
        Vertices v;
        for (const int32_t t : a) {
            v.x.push_back(3 * t);
            v.y.push_back(5 * t);
        }
        EXPECT_EQ(Bits(*EnclosedArea(v.view())), Bits(0.0f)) << n;
        // The apex (0, 5n) lies off the line through the run and is joined to the run's last and
        // first vertices. If these are s and f, the triangle's area is 7.5 * n * |f - s|, which is
        // above zero because s and f differ.
        v.x.push_back(0);
        v.y.push_back(5 * n);
        EXPECT_EQ(Bits(*EnclosedArea(v.view())), Bits(OutlineArea(v.view()))) << n;
        // Without this check, two results of zero would also satisfy the comparison above.
        EXPECT_GT(OutlineArea(v.view()), 0) << n;
    }
}

TEST(EnclosedArea, FallbackSumsMatchTheReference)
{
    // The fixed-point and the exact sums are what the quick one falls back on near ties; compare
    // each on its own (the fixed-point one may leave a sum undecided, never decide it wrongly).
    RandomOutlines random(37);
    for (int round = 0; round < 800; ++round) {
        // A quarter of the rounds use the full range, where terms are large. The rest use small
        // grids, where sums often come out at whole or half values.
        const Points points = round % 4 == 0
                                  ? random.fullRange(static_cast<int>(random.uniform(3, 9)))
                                  : random.onGrid(static_cast<int>(random.uniform(3, 10)), round % 3 ? 7 : 100);
        const Vertices v = VerticesOf(points);
        const float expected = reference::EnclosedArea(OutlineOf(points));
        ASSERT_EQ(Bits(sweep_alone::ExactEnclosedArea(v.view())), Bits(expected)) << Text(points);
        if (const std::optional<float> fixed = sweep_alone::FixedPointEnclosedArea(v.view(), 512)) {
            ASSERT_EQ(Bits(*fixed), Bits(expected)) << Text(points);
        }
    }
}

// A bow-tie of width w and height h encloses w * h / 2. Width 1 and height 33554434 give 16777217,
// halfway between the singles 16777216 and 16777218, so it goes to 16777216, the even one. Height
// 33554435 gives 16777217.5, which is past the midpoint and rounds up to 16777218.
TEST(EnclosedArea, TiesBetweenSinglesRoundToEven)
{
    // Bow-ties whose crossing is not a whole point, scaled so that the area is a midpoint
    // between two singles or next to one.
    const struct {
        const char* name;
        Points points;
    } rows[] = {
        {"area 2^24 + 1, whole crossing", {{0, 0}, {4096, 4097}, {4096, 0}, {0, 4097}}},
        {"midpoint with a crossing at a half", {{0, 0}, {1, 33554434}, {1, 0}, {0, 33554434}}},
        {"just above a midpoint", {{0, 0}, {1, 33554435}, {1, 0}, {0, 33554435}}},
        {"rational loops near 2^30", {{0, 0}, {3, 715827883}, {3, 0}, {0, 715827883}}},
    };
    for (const auto& row : rows) {
        const Vertices v = VerticesOf(row.points);
        const float expected = reference::EnclosedArea(OutlineOf(row.points));
        EXPECT_EQ(Bits(Area(row.points)), Bits(expected)) << row.name;
        EXPECT_EQ(Bits(sweep_alone::ExactEnclosedArea(v.view())), Bits(expected)) << row.name;
    }
}

TEST(RoundToSingle, NearestTiesToEven)
{
    // The subnormal rows count in steps of 2^-149. The value 7/3 * 2^-148 is 4.67 steps and rounds
    // to 5, which is 0x1.4p-147. Exactly half a step lies between 0 and 1 and goes to 0, the even
    // one, while anything more goes to 1.
    const struct {
        const char* name;
        long numerator;
        long denominator;
        int shift;  // the value is numerator / denominator * 2^shift
        float expected;
    } rows[] = {
        {"zero", 0, 1, 0, 0.0f},
        {"one", 1, 1, 0, 1.0f},
        {"a third", 1, 3, 0, 1.0f / 3},
        {"2^24 + 1 ties down to even", 16777217, 1, 0, 16777216.0f},
        {"2^24 + 3 ties up to even", 16777219, 1, 0, 16777220.0f},
        {"just above a tie", 33554435, 2, 0, 16777218.0f},
        {"71050 / 17", 71050, 17, 0, 4179.41162109375f},
        {"smallest subnormal", 1, 1, -149, 0x1p-149f},
        {"half the smallest subnormal ties to zero", 1, 1, -150, 0.0f},
        {"just over half the smallest subnormal", 1000001, 1000000, -150, 0x1p-149f},
        {"a subnormal with a remainder", 7, 3, -148, 0x1.4p-147f},
        {"2^64", 1, 1, 64, 0x1p64f},
    };
    for (const auto& row : rows) {
        mpq_class value(row.numerator, row.denominator);
        // The constructor does not reduce the fraction, and GMP's rational functions expect it in
        // lowest terms.
        value.canonicalize();
        // The shift count is an unsigned type, so a negative shift has to be negated and applied
        // as a division.
        if (row.shift >= 0)
            mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(row.shift));
        else
            mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(-row.shift));
        EXPECT_EQ(Bits(enclosed_area::RoundToSingle(value)), Bits(row.expected)) << row.name;
        // The reference rounding is checked on the same rows, because the random test below relies
        // on it alone.
        EXPECT_EQ(Bits(reference::NearestSingle(value)), Bits(row.expected)) << row.name;
    }
}

TEST(RoundToSingle, MatchesTheReferenceOnRandomRationals)
{
    std::mt19937_64 engine(38);
    for (int round = 0; round < 2000; ++round) {
        // Shifting by a random 0 to 63 bits spreads the values over many magnitudes; unshifted
        // draws would nearly all be close to 2^64.
        mpz_class numerator(static_cast<unsigned long>(engine() >> (engine() % 64)));
        // Setting the lowest bit keeps the denominator from being zero.
        mpz_class denominator(static_cast<unsigned long>((engine() >> (engine() % 64)) | 1));
        mpq_class value(numerator, denominator);
        value.canonicalize();
        // The shift runs from -200 to 59. At the top, 2^64 * 2^59 = 2^123 stays below 2^128, where
        // singles end. At the bottom, values fall below 2^-149, so subnormals and results of zero
        // occur too. The cast comes before the subtraction, which would wrap in unsigned
        // arithmetic.
        const int shift = static_cast<int>(engine() % 260) - 200;  // within the range of singles
        if (shift >= 0)
            mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
        else
            mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
        ASSERT_EQ(Bits(enclosed_area::RoundToSingle(value)), Bits(reference::NearestSingle(value))) << value.get_str();
    }
}

TEST(EnclosedArea, StopsWhenToldTo)
{
    const Vertices v = VerticesOf(kTiltedPentagonOrdered);
    int asked = 0;
    const std::optional<float> area = EnclosedArea(v.view(), [&](int64_t, int64_t) {
        ++asked;
        return false;
    });
    EXPECT_FALSE(area.has_value());
    // Exactly one call means that even five vertices are enough to be asked about, and that a
    // refusal is not followed by a second question.
    EXPECT_EQ(asked, 1);
}

TEST(EnclosedArea, ProgressIsAskedAndChangesNothing)
{
    RandomOutlines random(39);
    const Points points = random.onGrid(3000, 1000);
    const Vertices v = VerticesOf(points);
    // Starting from -1 lets a first report of 0 pass the check that progress never goes back.
    int64_t asked = 0, lastDone = -1;
    bool inRange = true;
    const std::optional<float> area = EnclosedArea(v.view(), [&](int64_t done, int64_t total) {
        ++asked;
        // One flag gathers all three conditions over the calls, so a bad report gives a single
        // failure instead of one per call.
        inRange = inRange && done >= lastDone && done <= total && total >= static_cast<int64_t>(points.size());
        lastDone = done;
        return true;
    });
    ASSERT_TRUE(area.has_value());
    // The second run has no callback and must give the same bits, so asking for progress may not
    // influence the sum.
    EXPECT_EQ(Bits(*area), Bits(*EnclosedArea(v.view())));
    EXPECT_GT(asked, 10) << "a long sweep is asked about more than once";
    EXPECT_TRUE(inRange);
}

// The linear proof of simplicity takes the outlines the four-group order gives; it must never call an
// outline simple that is not, and it should take most of them. Small grids force equal x's, vertical
// runs at either end and chains that touch.
TEST(IsSeparatedMonotoneOutline, ProvesOnlySimpleOutlines)
{
    RandomOutlines random(20261216);
    // Coordinates start at 0 even for the largest size, because AutomaticOrder expects points that
    // are not negative.
    const int64_t sizes[] = {2, 3, 4, 6, 10, 40, 1000000, 2147483647};
    int proved = 0, simple = 0;
    for (int round = 0; round < 4000; ++round) {
        const Points points = AutomaticOrder(random.onGrid(static_cast<int>(random.uniform(3, 14)), sizes[round % 8]));
        const Vertices v = VerticesOf(points);
        const bool isSimple = reference::IsSimple(OutlineOf(points));
        const bool fast = IsSeparatedMonotoneOutline(v.view(), ExtentsOf(v.x, v.y));
        // Only one direction is required: a proof must be right, but a simple outline may go
        // unproved. How often that may happen is limited by the count after the loop.
        ASSERT_TRUE(!fast || isSimple) << Text(points);
        proved += fast;
        simple += isSimple;
        // These are the rounds that draw from the first size, the grid of side 2.
        if (round % 8 == 0)
            ExpectMatchesReference(points);  // the area too, on fewer: the slab reference is slow
    }
    EXPECT_GT(proved, simple * 3 / 4) << "the four-group order should mostly give two chains apart";
    EXPECT_LT(simple, 4000) << "and some outlines that are not simple";

    // A false here means not proved, which is weaker than not simple. The square is simple, but
    // all its vertices lie on the two outer x's, and such outlines are left to the sweep.
    const struct {
        const char* tag;
        Points outline;
        bool proved;
    } rows[] = {
        {"a house", {{0, 0}, {10, 0}, {10, 10}, {5, 14}, {0, 10}}, true},
        {"vertical runs at both ends", {{0, 0}, {5, -1}, {10, 0}, {10, 5}, {5, 6}, {0, 5}}, true},
        {"a vertical run in a chain", {{0, 0}, {4, 0}, {4, 2}, {8, 2}, {8, 9}, {0, 9}}, true},
        {"a run folding back", {{0, 0}, {4, 0}, {4, 3}, {4, 2}, {8, 2}, {8, 9}, {0, 9}}, false},
        {"a run at the left end folding back", {{0, 5}, {5, 4}, {10, 5}, {10, 9}, {5, 10}, {0, 9}, {0, 3}}, false},
        {"the upper chain's run at the left end going down",
         {{0, 5}, {5, 4}, {10, 5}, {10, 9}, {5, 10}, {0, 2}},
         false},
        {"chains touching at a vertex", {{0, 0}, {5, 5}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}, false},
        {"chains crossing", {{0, 0}, {5, 6}, {10, 0}, {10, 10}, {5, 4}, {0, 10}}, false},
        {"every vertex on the two outer x's: left to the sweep", kSquare, false},
        {"a bow-tie", kBowTie, false},
        {"all on one vertical line", {{0, 0}, {0, 5}, {0, 9}}, false},
        {"x turning back", {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}}, false},
    };
    for (const auto& row : rows) {
        const Vertices v = VerticesOf(row.outline);
        EXPECT_EQ(IsSeparatedMonotoneOutline(v.view(), ExtentsOf(v.x, v.y)), row.proved) << row.tag;
        // Rows marked as proved are also put to the reference, so the table cannot demand a proof
        // for an outline that crosses or touches itself.
        if (row.proved) {
            EXPECT_TRUE(reference::IsSimple(OutlineOf(row.outline))) << row.tag;
        }
    }
}

}  // namespace
