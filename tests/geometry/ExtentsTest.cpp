/*
 * Checks how the least and greatest coordinates of a vertex list, and the centre of its box, are
 * derived. Two tables of hand-worked lists pin the rules, including the int32 limits and the
 * rounding of the centre to a single. A random comparison then holds the same steps to a plain
 * reference, errors included. In both, the text lines become columns of numbers first, ExtentsOf
 * measures those, and AxesOf turns the result into the axes.
 */
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/FourGroupOrder.h"
#include "geometry/polygon/PolygonPipeline.h"

#include "Outcome.h"
#include "PolygonLists.h"
#include "RandomVertexText.h"
#include "ReferenceExtents.h"

#include <gtest/gtest.h>

namespace {

CentreAxes AxesOfLines(const std::vector<std::string>& lines)
{
    const Vertices vertices = NumbersOf(lines);
    return AxesOf(ExtentsOf(vertices.x, vertices.y));
}

TEST(Extents, TheMinimumOfTheValuesAndTheMaximumFromZero)
{
    // Each maximum starts from 0, so x values -5 and -2 give minX -5 but maxX 0. The least int32
    // is written as a subtraction because 2147483648 alone does not fit an int.
    const struct {
        const char* tag;
        std::vector<std::string> lines;
        int32_t minX, maxX, minY, maxY;
    } rows[] = {
        {"an all-negative list: the maxima stay 0", {"[-5;-3]", "[-2;-8]"}, -5, 0, -8, 0},
        {"a positive list", {"[3;4]", "[1;9]"}, 1, 3, 4, 9},
        {"leading zeros and minus zero convert", {"[007;-0]", "[-0;12]"}, 0, 7, 0, 12},
        {"the int32 limits", {"[-2147483648;0]", "[2147483647;0]"}, -2147483647 - 1, 2147483647, 0, 0},
        {"one vertex", {"[5;-7]"}, 5, 5, -7, 0},
    };
    for (const auto& row : rows) {
        const CentreAxes axes = AxesOfLines(row.lines);
        EXPECT_EQ(axes.minX, row.minX) << row.tag;
        EXPECT_EQ(axes.maxX, row.maxX) << row.tag;
        EXPECT_EQ(axes.minY, row.minY) << row.tag;
        EXPECT_EQ(axes.maxY, row.maxY) << row.tag;
    }
}

TEST(Extents, BoxCentreHalvesTheExtentTowardTheMinimum)
{
    // The centre is the minimum plus half the extent, the half cut to a whole number: 101 to 200
    // has extent 99, half 49, centre 150. From -2147483648 to 2147483647 the extent is 2^32 - 1,
    // beyond int32; its half 2147483647 gives -1.
    const struct {
        const char* tag;
        Points points;
        float cx, cy;
    } rows[] = {
        {"rectangle: y from 0 to 3 gives 1, not 1.5", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 2, 1},
        {"odd extent 101 to 200 loses its half", {{101, 7}, {200, 7}, {150, 9}}, 150, 8},
        {"extent 100 to 200", {{100, 0}, {200, 0}, {150, 1}}, 150, 0},
        {"negative minimum against the maximum's 0", {{-10, -10}, {-4, -6}}, -5, -5},
        {"the whole int32 range, without overflow", {{-2147483648LL, -2147483648LL}, {2147483647, 2147483647}}, -1, -1},
        {"the centre 16777217 rounds to a single", {{0, 0}, {33554435, 0}}, 16777216, 0},
    };
    for (const auto& row : rows) {
        const Centre centre = AxesOfLines(LinesOf(VertexList(row.points))).centre;
        EXPECT_EQ(centre.cx, row.cx) << row.tag;
        EXPECT_EQ(centre.cy, row.cy) << row.tag;
    }
    EXPECT_EQ(CentreBetween(-2147483647 - 1, 2147483647), -1.0f);
    EXPECT_EQ(CentreBetween(3, 3), 3.0f);
}

}  // namespace

namespace {

// The numbers read once, every one required, against the extents reading every line at every use:
// the same axes, or the same first error.
TEST(Extents, MatchReadingEveryLineOnRandomLists)
{
    RandomVertexText random(41);
    int failed = 0;
    for (int round = 0; round < 4000; ++round) {
        const int n = random.uniform(1, 8);
        const LineList list(random.vertexLines(n, random.scale(), round % 3 == 0 ? 12 : 0));
        // The centre goes in as its bits, so even 0 and -0 would count as different.
        const auto describe = [](int32_t minX, int32_t maxX, int32_t minY, int32_t maxY, const Centre& c) {
            return std::to_string(minX) + " " + std::to_string(maxX) + " " + std::to_string(minY) + " " +
                   std::to_string(maxY) + " " + Bits(c.cx) + " " + Bits(c.cy);
        };
        const std::string outcome = Outcome([&] {
            const VertexTable table = ReadVertexTable(list);
            // Throws for a faulty number before anything is measured; Outcome turns the error into
            // text to compare.
            RequireEveryNumber(table);
            const CentreAxes a = AxesOf(ExtentsOf(table.x, table.y));
            return describe(a.minX, a.maxX, a.minY, a.maxY, a.centre);
        });
        // Separate declarations fix the reading order, x before y, and so which error comes first;
        // as arguments of one call their order would be unspecified.
        ASSERT_EQ(outcome, Outcome([&] {
                      const int32_t minX = reference::Min(list, 'x'), maxX = reference::Max(list, 'x');
                      const int32_t minY = reference::Min(list, 'y'), maxY = reference::Max(list, 'y');
                      return describe(minX, maxX, minY, maxY, reference::BoxCentre(list));
                  }))
            << Joined(list);
        failed += outcome.starts_with("error");
    }
    // Without enough failing lists the comparison of first errors would prove little.
    EXPECT_GT(failed, 200) << "the random lists should fail often";
}

}  // namespace
