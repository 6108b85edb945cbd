// The sweep over every diagonal on polygons large enough for both threads and for whole vectors of
// pairs, through each form of the quick neighbour check and through the general check alone: a
// strictly convex polygon, and the same with a dent that leaves one chosen diagonal crossed by
// nothing, placed where the quick check's words, blocks, groups of lengths and the wrap-round meet.
#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/convexity/DiagonalSweep.h"

#include "NeighbourLanesHere.h"
#include "PolygonLists.h"
#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/convexity/ExactCrossing.h"
#include "support/ConvexLatticePolygon.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int kVertices = 1600;  // 1,278,400 diagonals: two threads

// The vertices strictly between k and k+d, round the order, replaced by their images through the
// midpoint of the diagonal (k, k+d), in reverse: a dent, so that every vertex lies on one side of
// that diagonal and nothing crosses it, while the dent's own diagonals cross as the arc's did.
Vertices Dented(const Vertices& convex, int k, int d)
{
    Vertices dented = convex;
    const int n = convex.count();
    const auto at = [&](int i) { return static_cast<size_t>(i % n); };
    for (int m = 1; m < d; ++m) {
        dented.x[at(k + m)] = convex.x[at(k)] + convex.x[at(k + d)] - convex.x[at(k + d - m)];
        dented.y[at(k + m)] = convex.y[at(k)] + convex.y[at(k + d)] - convex.y[at(k + d - m)];
    }
    return dented;
}

bool CrossedByNothing(const Vertices& v, int a, int b)
{
    const PolygonVertices ordered = v.view();
    const DiagonalListing listing(ordered);
    const auto segment = [&](const Diagonal& d) {
        const auto from = static_cast<size_t>(d.from), to = static_cast<size_t>(d.to);
        return Segment{v.x[from], v.y[from], v.x[to], v.y[to]};
    };
    const Segment p = segment(*listing.between(a, b));
    for (int i = 0; i < v.count(); ++i)
        for (int j = i + 2; j < v.count(); ++j)
            if (const std::optional<Diagonal> q = listing.between(i, j); q && CrossesExactly(p, segment(*q)))
                return false;
    return true;
}

// Nothing for the general check of every pair.
std::vector<std::optional<NeighbourLanes>> EveryCheck()
{
    std::vector<std::optional<NeighbourLanes>> checks = {std::nullopt};
    for (const NeighbourLanes lanes : NeighbourLanesHere())
        checks.emplace_back(lanes);
    return checks;
}

std::string NameOf(const std::optional<NeighbourLanes>& check) { return check ? NameOf(*check) : "the general check"; }

std::optional<bool> Sweep(const Vertices& v, const std::optional<NeighbourLanes>& check)
{
    const PolygonVertices ordered = v.view();
    const DiagonalListing listing(ordered);
    const Extents extents = ExtentsOf(ordered.x, ordered.y);
    EXPECT_TRUE(CrossingIsExact(extents));
    EXPECT_FALSE(listing.hasTwins() || listing.joinsAPlaceToItself());
    WorkProgress nobody;
    return EveryDiagonalCrossed(ordered, listing, {extents, true, check, true, INT_MAX}, nobody);
}

TEST(EveryDiagonalCrossed, FindsTheOneDiagonalCrossedByNothingWhereverItLies)
{
    const Vertices convex = NumbersOf(ConvexLatticePolygon(kVertices));
    for (const auto& check : EveryCheck())
        EXPECT_EQ(Sweep(convex, check), std::optional<bool>(true)) << NameOf(check);
    for (const NeighbourLanes lanes : NeighbourLanesHere())
        EXPECT_EQ(IsConvexWithLanes(convex.view(), {}, lanes), std::optional<bool>(true)) << NameOf(lanes);

    // Pair i of length d is (i, i+d) round the order; from i = n-d on it wraps round.
    const struct {
        const char* tag;
        int i, d;
    } rows[] = {
        {"the first pair of the first length", 0, 2},
        {"the last bit of a word", 63, 5},
        {"the first bit of a word", 64, 7},
        {"the last pair of a block, of a length taken alone", 1023, 17},
        {"the first pair of a block, in the first lengths taken together", 1024, 18},
        {"the last pair before the length wraps round", kVertices - 41, 40},
        {"the first pair that wraps round", kVertices - 40, 40},
        {"the last pair of the last length taken with others", kVertices - 1, 33},
        {"a long diagonal", 777, 301},
    };
    for (const auto& row : rows) {
        const Vertices dented = Dented(convex, row.i, row.d);
        ASSERT_TRUE(CrossedByNothing(dented, row.i, (row.i + row.d) % kVertices)) << row.tag;
        for (const auto& check : EveryCheck())
            EXPECT_EQ(Sweep(dented, check), std::optional<bool>(false)) << row.tag << ", " << NameOf(check);
        for (const NeighbourLanes lanes : NeighbourLanesHere())
            EXPECT_EQ(IsConvexWithLanes(dented.view(), {}, lanes), std::optional<bool>(false))
                << row.tag << ", " << NameOf(lanes);
    }
}

}  // namespace
