/*
 * Checks the arithmetic that decides whether two diagonals cross: the comparison of signs, the
 * positions t and u of the meeting point along each diagonal, and the yes or no drawn from them.
 * Segments are written as text, read by the reference code and turned into terms before the tested
 * functions get them. The last test joins the steps and counts, for each diagonal of an ordered
 * polygon, how many others cross it.
 */
#include "geometry/convexity/DiagonalCrossing.h"

#include "PolygonLists.h"
#include "ReferenceConvexity.h"

#include <gtest/gtest.h>

namespace {

// Zero belongs to neither side, so a pair with a zero in it never has the same sign. The minus
// zero row rules out comparing sign bits alone: -0.0f and -3 both have the bit set, yet the answer
// is false.
TEST(SameSign, BothAboveOrBothBelowZero)
{
    const struct {
        const char* tag;
        float a, b;
        bool same;
    } rows[] = {
        {"both positive", 1, 2, true}, {"both negative", -1, -2, true},  {"mixed", 1, -2, false},
        {"one zero", 0, 3, false},     {"minus zero", -0.0f, -3, false}, {"both zero", 0, 0, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SameSign(row.a, row.b), row.same) << row.tag;
}

TEST(CrossingParameters, PositionsAlongBothDiagonalsAsSingles)
{
    // In the first row P runs through (10-5t, 8t) and Q through (10-10u, 10-10u). Equal
    // coordinates give 10-5t = 8t, so t = 10/13 and u = 5/13. Parallel and collinear pairs have no
    // single meeting point and give 0, 0.
    const struct {
        const char* tag;
        const char* P;
        const char* Q;
        float t, u;
    } rows[] = {
        {"notched pentagon: [10;0],[5;8] over [10;10],[0;0]", "[10;0],[5;8]", "[10;10],[0;0]", 10.0f / 13, 5.0f / 13},
        {"the same pair the other way round", "[10;10],[0;0]", "[10;0],[5;8]", 5.0f / 13, 10.0f / 13},
        {"square diagonals", "[10;0],[0;10]", "[10;10],[0;0]", 0.5f, 0.5f},
        {"a shared endpoint", "[10;0],[5;8]", "[10;0],[0;10]", 0, 0},
        {"P ends on Q", "[10;10],[5;5]", "[10;0],[0;10]", 1, 0.5f},
        {"Q ends on P", "[10;0],[0;10]", "[10;10],[5;5]", 0.5f, 1},
        {"P starts on Q", "[6;4],[10;10]", "[10;0],[0;10]", 0, 0.4f},
        {"collinear", "[0;10],[5;5]", "[10;0],[0;10]", 0, 0},
        {"parallel", "[0;0],[10;10]", "[0;5],[10;15]", 0, 0},
        {"a 2147483647 difference rounds to 2^31 and keeps that size", "[2147483647;0],[0;2147483647]",
         "[2147483647;2147483647],[0;0]", 0.5f, 0.5f},
        {"a difference of 2^32 - 1 keeps its size", "[-2147483648;0],[2147483647;1]", "[0;-5],[0;5]", 0.5f, 11.0f / 20},
    };
    for (const auto& row : rows) {
        const TextList diagonals = Hidden({row.P, row.Q});
        const CrossingPosition position = CrossingParameters(TermsOf(reference::ReadSegment(diagonals, 0)),
                                                             TermsOf(reference::ReadSegment(diagonals, 1)));
        EXPECT_EQ(position.t, row.t) << row.tag;
        EXPECT_EQ(position.u, row.u) << row.tag;
    }
}

// For each diagonal in listing order, how many others it crosses.
std::string CrossingCounts(const LineList& ordered)
{
    const TextList diagonals = reference::Diagonals(ordered);
    std::string counts;
    for (int p = 0; p < diagonals.count(); ++p) {
        int count = 0;
        // Both orders of a pair are tried, so one crossing adds 1 to each of its two diagonals:
        // the square gives "1 1".
        for (int q = 0; q < diagonals.count(); ++q)
            count += q != p && Cross(CrossingParameters(TermsOf(reference::ReadSegment(diagonals, p)),
                                                        TermsOf(reference::ReadSegment(diagonals, q))));
        counts += (counts.empty() ? "" : " ") + std::to_string(count);
    }
    return counts;
}

// A count of 0 marks a diagonal that nothing crosses, which makes the polygon not convex. Meeting
// at an end point adds nothing to a count.
TEST(Cross, CountsOfTheExamplePolygons)
{
    const struct {
        const char* tag;
        Points LIST;
        const char* counts;
    } rows[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "1 1"},
        {"notched pentagon", {{0, 0}, {10, 0}, {10, 10}, {5, 8}, {0, 10}}, "1 2 0 2 1"},
        {"convex hexagon", {{2, 0}, {8, 0}, {10, 5}, {8, 10}, {2, 10}, {0, 5}}, "3 4 3 3 4 3 3 4 3"},
        {"pentagon out of boundary order", {{60, 0}, {100, 10}, {90, 40}, {40, 100}, {0, 50}}, "0 2 0 1 1"},
        {"notched square", {{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}, "2 0 2 1 1"},
        {"dart: the lines meet outside the second diagonal", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, "0 0"},
        {"a vertex on a diagonal: ending there is no crossing",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}},
         "1 0 1 0 0"},
        {"a vertex on a diagonal: starting there is no crossing",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {6, 4}},
         "0 1 1 0 2"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CrossingCounts(OrderedLines(PolygonFrom(row.LIST), VertexList(row.LIST))), row.counts) << row.tag;
}

}  // namespace
