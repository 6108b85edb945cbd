// The simplicity test (SimpleOutline.h) against the all-pairs reference, and the notice's rule
// (ReorderedOutline.h) on named lists.
#include "geometry/simplicity/SimpleOutline.h"
#include "geometry/PolygonLists.h"
#include "geometry/ReferenceSimplicity.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/simplicity/EdgeSweep.h"
#include "geometry/simplicity/ReorderedOutline.h"
#include "geometry/simplicity/StarShapedOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Widens the int32 columns to the 64-bit pairs of the reference, where the difference of two
// coordinates cannot overflow. y must be at least as long as x.
std::vector<RefPoint> PointsOf(const std::vector<int32_t>& x, const std::vector<int32_t>& y)
{
    std::vector<RefPoint> points;
    for (size_t i = 0; i < x.size(); ++i)
        points.emplace_back(x[i], y[i]);
    return points;
}

// OutlineOf narrows to int32, so the points must lie in that range. The extents must come from the
// same columns as the vertices.
bool Simple(const std::vector<RefPoint>& points)
{
    const Outline o = OutlineOf(points);
    const PolygonVertices v(o.x, o.y);
    return IsSimpleOutline(v, ExtentsOf(o.x, o.y));
}

// The sweep alone, without the quick ways in front of it (the closing vertex dropped as they do).
bool SweptSimple(const std::vector<RefPoint>& points)
{
    const Outline o = OutlineOf(points);
    const PolygonVertices v = WithoutClosingVertex(PolygonVertices(o.x, o.y));
    WorkProgress never;
    // The count is tested first because dropping a closing vertex can leave two, as in
    // two-and-closing. value() needs an answer, which is there as long as the sweep is not
    // stopped.
    return v.x.size() >= 3 && SweepFindsNoMeeting(v, never).value();
}

std::string Text(const std::vector<RefPoint>& points)
{
    std::string text;
    for (const auto& [x, y] : points)
        text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return text;
}

struct Case {
    const char* tag;
    std::vector<RefPoint> points;
    bool simple;
};

// Pentagon-ordered is the automatic order of pentagon-entered: its edge from (60,0) to (90,40)
// crosses the one from (100,10) to (40,100). In int32-near-miss the edges at the first vertex run
// along (M, M-1) and (M-1, M) with M = 4294967295. Their cross product, M*M - (M-1)*(M-1) =
// 8589934589, is the difference of two products too large for a signed 64-bit integer.
const Case kCases[] = {
    {"triangle", {{0, 0}, {4, 0}, {0, 3}}, true},
    {"pentagon-entered", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}}, true},
    {"pentagon-ordered", {{60, 0}, {90, 40}, {100, 10}, {40, 100}, {0, 50}}, false},
    {"pentagon-closed", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}, {60, 0}}, true},
    {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
    {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
    {"square-closed", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true},
    {"closed-twice", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}}, false},
    {"two-and-closing", {{0, 0}, {10, 0}, {0, 0}}, false},
    {"repeated-vertex", {{0, 0}, {10, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
    {"repeated-neighbour", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}, false},
    {"collinear-triangle", {{0, 0}, {5, 0}, {10, 0}}, false},
    {"fold-back", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, false},
    {"vertex-on-edge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, false},
    {"touching-vertices", {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}}, false},
    {"collinear-overlap", {{0, 0}, {6, 0}, {6, 2}, {4, 2}, {4, 0}, {2, 0}, {2, 4}, {0, 4}}, false},
    {"collinear-apart", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 0}, {6, 0}, {6, 4}, {0, 4}}, true},
    {"upright-edges", {{0, 0}, {0, 10}, {1, 10}, {1, 1}, {2, 1}, {2, 10}, {3, 10}, {3, 0}}, true},
    {"upright-touch", {{0, 0}, {0, 10}, {1, 10}, {1, 1}, {2, 1}, {0, 5}, {3, 10}, {3, 0}}, false},
    {"int32-corners",
     {{-2147483648, -2147483648}, {2147483647, -2147483648}, {2147483647, 2147483647}, {-2147483648, 2147483647}},
     true},
    {"int32-crossing",
     {{-2147483648, -2147483648}, {2147483647, 2147483647}, {2147483647, -2147483648}, {-2147483648, 2147483647}},
     false},
    {"int32-near-miss",
     {{-2147483648, -2147483648}, {2147483647, 2147483646}, {2147483647, 2147483647}, {2147483646, 2147483647}},
     true},
};

TEST(SimpleOutline, NamedOutlines)
{
    for (const Case& c : kCases) {
        // The reference is held to the hand-set answers too, since the random tests below take its
        // word as the truth.
        EXPECT_EQ(ReferenceIsSimple(c.points), c.simple) << c.tag << " (reference)";
        EXPECT_EQ(Simple(c.points), c.simple) << c.tag;
        EXPECT_EQ(SweptSimple(c.points), c.simple) << c.tag << " (sweep)";
    }
}

// Random outlines on a small grid (so vertices touch edges, edges overlap along lines and vertices
// repeat), on a wide one, and at the int32 limits; each with and without a closing vertex.
std::vector<RefPoint> RandomOutline(std::mt19937& rng, int kind)
{
    // Seven values, the same number as the modulus in the last branch below; the two must change
    // together.
    static const int64_t kLimits[] = {
        std::numeric_limits<int32_t>::min(),     std::numeric_limits<int32_t>::min() + 1, -1, 0, 1,
        std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max()};
    const size_t n = 3 + rng() % 9;
    std::vector<RefPoint> points;
    for (size_t i = 0; i < n; ++i) {
        // Kind 0 has 16 places for up to 11 vertices, so repeats are frequent. In kind 1 the cast
        // comes before the subtraction, because rng() is unsigned and would wrap below zero; the
        // range is -1000 to 999.
        if (kind == 0)
            points.emplace_back(rng() % 4, rng() % 4);
        else if (kind == 1)
            points.emplace_back(static_cast<int64_t>(rng() % 2000) - 1000, static_cast<int64_t>(rng() % 2000) - 1000);
        else
            points.emplace_back(kLimits[rng() % 7], kLimits[rng() % 7]);
    }
    if (rng() % 4 == 0)
        points.push_back(points.front());
    return points;
}

// Simple polygons on purpose, so the sweep runs to the end: a star around a point with the angles
// sorted, then perhaps one vertex nudged onto a grid place that may touch another edge.
std::vector<RefPoint> RandomStar(std::mt19937& rng)
{
    const size_t n = 3 + rng() % 14;
    std::vector<std::pair<double, RefPoint>> byAngle;
    for (size_t i = 0; i < n; ++i) {
        const RefPoint p{static_cast<int64_t>(rng() % 21) - 10, static_cast<int64_t>(rng() % 21) - 10};
        // The origin has no direction, so it is left out. The result can therefore have fewer
        // points than n, even fewer than three, and callers must skip those.
        if (p != RefPoint{0, 0})
            byAngle.emplace_back(std::atan2(double(p.second), double(p.first)), p);
    }
    std::sort(byAngle.begin(), byAngle.end());
    std::vector<RefPoint> points;
    for (const auto& [angle, p] : byAngle)
        points.push_back(p);
    // The empty list is kept away from the modulus, which would divide by zero. The moved vertex
    // can land on another vertex or edge, so the result need not be simple.
    if (!points.empty() && rng() % 2 == 0)
        points[rng() % points.size()] = {static_cast<int64_t>(rng() % 21) - 10, static_cast<int64_t>(rng() % 21) - 10};
    return points;
}

TEST(SimpleOutline, AgreesWithEveryPairOfEdges)
{
    // The fixed seed repeats the same outlines from run to run; one draw more or less changes the
    // outlines after it.
    std::mt19937 rng(30);
    int simple = 0, compared = 0;
    for (int round = 0; round < 25000; ++round) {
        // Every fourth round is a star and the others take round % 3 as their kind, which gives
        // 6250 stars and 6250 outlines of each kind in 25000 rounds.
        const std::vector<RefPoint> points = round % 4 == 3 ? RandomStar(rng) : RandomOutline(rng, round % 3);
        if (points.size() < 3)
            continue;
        const bool expected = ReferenceIsSimple(points);
        ASSERT_EQ(Simple(points), expected) << Text(points);
        ASSERT_EQ(SweptSimple(points), expected) << Text(points) << " (sweep)";
        simple += expected ? 1 : 0;
        ++compared;
    }
    // Both answers must have come up often, or the comparison proves little.
    EXPECT_GT(simple, compared / 10);
    // The product comes first, since 9 / 10 in integers is 0. With 20000 compared, simple must lie
    // between 2001 and 17999.
    EXPECT_LT(simple, compared * 9 / 10);
}

// Both orders, through the commands' pipeline: what `simple` answers for a list.
TEST(SimpleOutline, BothOrdersOfAList)
{
    std::mt19937 rng(31);
    for (int round = 0; round < 6000; ++round) {
        std::vector<RefPoint> points = round % 2 ? RandomStar(rng) : RandomOutline(rng, round % 3 == 2 ? 1 : 0);
        // Every fifth round moves the list to the upper int32 limit: an x of 5 becomes 2147483647
        // - 1, an x of -1 becomes 2147483647 - 3, an x of 0 stays, and a y below 0 becomes 0. No
        // coordinate is negative afterwards, so the span fits and no translation is needed.
        if (round % 5 == 0)
            for (RefPoint& p : points)
                p = {p.first == 0 ? 0 : std::numeric_limits<int32_t>::max() - (p.first & 3),
                     p.second < 0 ? 0 : std::numeric_limits<int32_t>::max() - (p.second & 3)};
        Points listed;
        for (const RefPoint& p : points)
            listed.emplace_back(p.first, p.second);
        for (const VertexOrder order : {VertexOrder::Automatic, VertexOrder::AsEntered}) {
            const PreparedPolygon prepared = PreparePolygon(VertexList(listed), order);
            if (prepared.preparation != Preparation::Ready)
                continue;
            const Polygon& polygon = prepared.polygon;
            const bool fast = IsSimpleOutline(PolygonVertices(polygon.x, polygon.y), polygon.extents);
            // The reference gets the prepared columns, not points, because the order under test is
            // the one the pipeline chose.
            ASSERT_EQ(fast, ReferenceIsSimple(PointsOf(polygon.x, polygon.y)))
                << Text(points) << (order == VertexOrder::Automatic ? " automatic" : " as entered");
        }
    }
}

// A large simple spiral strip, two turns around (1e7, 1e7), 200,000 vertices: neither star-shaped nor
// monotone, so only the sweep settles it.
std::pair<std::vector<int32_t>, std::vector<int32_t>> SpiralStrip()
{
    std::vector<int32_t> x, y;
    const int side = 100000;
    const auto at = [&](int i, double width) {
        // The radius grows by 2e5 a turn and the outer wall lies 1e5 outside the inner one, which
        // leaves a gap of 1e5 between the turns. The largest radius is 1.5e6, so the coordinates
        // stay positive. Neighbours on a wall are at least about 125 apart, far more than the
        // rounding can shift them.
        const double t = 4 * std::numbers::pi * i / (side - 1), r = 1e6 + 2e5 * t / (2 * std::numbers::pi) + width;
        x.push_back(static_cast<int32_t>(std::lround(1e7 + r * std::cos(t))));
        y.push_back(static_cast<int32_t>(std::lround(1e7 + r * std::sin(t))));
    };
    for (int i = 0; i < side; ++i)
        at(i, 1e5);
    // Back along the inner wall, so that both walls form one boundary; the closing edge joins them
    // at the start.
    for (int i = side - 1; i >= 0; --i)
        at(i, 0);
    return {x, y};
}

TEST(SimpleOutline, StopsWhenTold)
{
    // The sweep runs and asks; told to stop, it answers nothing.
    const auto [x, y] = SpiralStrip();
    const PolygonVertices v(x, y);
    int asked = 0;
    // The callback allows two asks and refuses the third. The exact count below needs asks that do
    // not depend on the clock, hence the zero duration.
    WorkProgress stopping([&](int64_t, int64_t) { return ++asked < 3; }, WorkProgress::Clock::duration::zero());
    EXPECT_EQ(IsSimpleOutline(v, ExtentsOf(x, y), stopping), std::nullopt);
    EXPECT_EQ(asked, 3);
    // Left to finish, the same outline is simple, so the empty answer above came from the stop.
    EXPECT_TRUE(IsSimpleOutline(v, ExtentsOf(x, y)));
    WorkProgress never;
    // The star proof fails on the spiral, so it cannot have settled the answer before the sweep.
    EXPECT_FALSE(IsProvedStarShaped(v, ExtentsOf(x, y), never));
}

TEST(SimpleOutline, StarProofStopsWhenTold)
{
    // A large star: the proof asks once it has read the edges; told to stop there, the whole test
    // answers nothing (the sweep behind it does not start).
    std::vector<int32_t> x, y;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        // The radius steps through seven values from 1e6 to 1.3e6, which makes the star jagged,
        // while the angle grows from vertex to vertex, so each edge is in view from the centre
        // (2e6, 2e6). At radius 1e6 one angle step is about 31 units, too wide for rounding to
        // swap neighbours.
        const double angle = 2 * std::numbers::pi * i / n, r = 1e6 + (i % 7) * 50000;
        x.push_back(static_cast<int32_t>(std::lround(2e6 + r * std::cos(angle))));
        y.push_back(static_cast<int32_t>(std::lround(2e6 + r * std::sin(angle))));
    }
    const PolygonVertices v(x, y);
    int asked = 0;
    WorkProgress stopping([&](int64_t, int64_t) { return ++asked < 1; }, WorkProgress::Clock::duration::zero());
    EXPECT_EQ(IsSimpleOutline(v, ExtentsOf(x, y), stopping), std::nullopt);
    EXPECT_EQ(asked, 1);
    WorkProgress never;
    EXPECT_TRUE(IsProvedStarShaped(v, ExtentsOf(x, y), never));
    EXPECT_TRUE(IsSimpleOutline(v, ExtentsOf(x, y)));
}

// The notice's rule on named lists, in the automatic order.
struct RuleCase {
    const char* tag;
    Points points;
    bool applies;
    // Compared where the rule applies; in the other rows it has no effect.
    bool measuredSimple;
};

TEST(ReorderedOutline, Rule)
{
    // Three vertices form the same cycle in whatever order, so the triangle cannot be reordered.
    // The bow-tie and the repeated vertex are not simple as entered, which rules them out.
    // Notch-moved becomes (10,0), (10,10), (0,10), (0,0), (5,2): the notch at (5,2) passes from
    // the top side to the bottom one.
    const RuleCase cases[] = {
        {"pentagon", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}}, true, false},
        {"pentagon-closed", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}, {60, 0}}, true, false},
        {"triangle", {{0, 0}, {40, 0}, {0, 30}}, false, false},
        {"square-in-order", {{10, 0}, {10, 10}, {0, 10}, {0, 0}}, false, false},
        {"square-reversed", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, false, false},
        {"square-closed", {{10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}, false, false},
        {"bow-tie-entered", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false, false},
        {"repeated-vertex", {{0, 0}, {10, 0}, {10, 10}, {10, 0}, {0, 10}}, false, false},
        // A simple polygon whose automatic order is another simple one.
        {"notch-moved", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, true, true},
    };
    for (const RuleCase& c : cases) {
        const PreparedPolygon prepared = PreparePolygon(VertexList(c.points));
        ASSERT_EQ(prepared.preparation, Preparation::Ready) << c.tag;
        // Starts as true so that the check below shows whether the call writes it.
        bool stopped = true;
        WorkProgress never;
        const std::optional<ReorderedOutline> found = FindReorderedOutline(prepared.polygon, never, stopped);
        EXPECT_FALSE(stopped) << c.tag;
        EXPECT_EQ(found.has_value(), c.applies) << c.tag;
        // A failed check above does not end the test, so a missing answer must be kept from being
        // read here.
        if (found && c.applies) {
            EXPECT_EQ(found->measuredIsSimple, c.measuredSimple) << c.tag;
        }
    }
}

TEST(ReorderedOutline, StoppedWhileTestingGivesNothing)
{
    // The spiral entered along its boundary: only the sweep settles the entered order. Stopped there,
    // the rule answers nothing and says so.
    const auto [x, y] = SpiralStrip();
    Points listed;
    for (size_t i = 0; i < x.size(); ++i)
        listed.emplace_back(x[i], y[i]);
    const PreparedPolygon prepared = PreparePolygon(VertexList(listed));
    ASSERT_EQ(prepared.preparation, Preparation::Ready);
    bool stopped = true;
    WorkProgress never;
    EXPECT_TRUE(FindReorderedOutline(prepared.polygon, never, stopped).has_value());
    EXPECT_FALSE(stopped);
    int asked = 0;
    WorkProgress stopping([&](int64_t, int64_t) { return ++asked < 3; }, WorkProgress::Clock::duration::zero());
    EXPECT_EQ(FindReorderedOutline(prepared.polygon, stopping, stopped), std::nullopt);
    // It was false after the run before, so this call must have set it.
    EXPECT_TRUE(stopped);
    EXPECT_EQ(asked, 3);
}

TEST(ReorderedOutline, SameCycleFromAnyStartEitherWay)
{
    const std::vector<int32_t> ex{0, 10, 10, 0}, ey{0, 0, 10, 10};
    const PolygonVertices entered(ex, ey);
    // Rotated starts at (10,10) and keeps the direction. Closing-beside-first holds (0,0) twice in
    // a row, where sorting can put a closing vertex, and still counts as the same cycle. Swapped
    // has the same four vertices but goes from (10,0) to (0,10), across the square.
    const struct {
        const char* tag;
        std::vector<int32_t> x, y;
        bool other;
    } rows[] = {
        {"same", {0, 10, 10, 0}, {0, 0, 10, 10}, false},
        {"rotated", {10, 0, 0, 10}, {10, 10, 0, 0}, false},
        {"reversed", {10, 10, 0, 0}, {10, 0, 0, 10}, false},
        {"closing-beside-first", {0, 0, 10, 10, 0}, {0, 0, 0, 10, 10}, false},
        {"swapped", {0, 10, 0, 10}, {0, 0, 10, 10}, true},
        {"fewer", {0, 10, 10}, {0, 0, 10}, true},
        {"start-missing", {1, 10, 10, 0}, {0, 0, 10, 10}, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AreOtherCycles(PolygonVertices(row.x, row.y), entered), row.other) << row.tag;
}

}  // namespace
