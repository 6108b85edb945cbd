#pragma once
// Which segments of the ordered polygon count as its diagonals, decided pair by pair.
//
// The listing runs passes i = 0 ... n-1: pass i pairs vertex i with every k that is not its
// neighbour (vertex 0 and vertex n-1 count as neighbours in pass 0 only, so pass n-1 meets
// (n-1, 0)), and lists the segment "[xi;yi],[xk;yk]" unless a segment joining the same two places
// is listed already. Passes stop before one starts once n(n-3)/2 segments are listed.
//
// With every place distinct that lists each non-neighbour pair (i, k), i < k, from i to k, and pass
// n-1 never runs. A place held by two vertices that are not neighbours lists a segment from that
// place to itself, which no segment crosses; `joinsAPlaceToItself` tells of it. Otherwise a place
// is held by one vertex or by two neighbours (its twins), so at most four index pairs join two
// places, and the first of them in pass order is the listed one: decided from the twins alone,
// with no table of pairs.
#include "geometry/polygon/PolygonVertices.h"

#include <cstdint>
#include <optional>
#include <vector>

// n*(n-3)/2 in 64 bits, dividing toward zero: 0 for n = 3, 2 for 4, 5 for 5, -1 for 1 and 2.
int64_t DiagonalTarget(int n);

struct Diagonal {
    int from;  // the vertex index of endpoint 0
    int to;    // the vertex index of endpoint 1
    friend bool operator==(const Diagonal&, const Diagonal&) = default;
};

class DiagonalListing {
public:
    // O(n log n) time, about 16 bytes a vertex while it sorts, 4 bytes a vertex kept.
    explicit DiagonalListing(const PolygonVertices& ordered);

    // Some listed segment joins a place to itself. The rest of this class assumes it does not.
    bool joinsAPlaceToItself() const { return joinsAPlaceToItself_; }

    // The listed diagonal joining the places of vertices a and b (in either order), or nothing when
    // the listing has none between those places: neighbours, twins, a place with itself.
    std::optional<Diagonal> between(int a, int b) const
    {
        if (twin_.empty())
            return betweenDistinct(a, b);
        return betweenWithTwins(a, b);
    }

    // True when the listed diagonal between the places of a and b is this very pair of vertices,
    // so that going over index pairs meets each listed diagonal once.
    bool listsPair(int a, int b) const
    {
        const std::optional<Diagonal> listed = between(a, b);
        return listed && ((listed->from == a && listed->to == b) || (listed->from == b && listed->to == a));
    }

    // Pass n-1 runs and lists the closing segment (n-1, 0): only with twins.
    bool listsClosingSegment() const { return listsClosingSegment_; }

    bool hasTwins() const { return !twin_.empty(); }

    // The places on the convex hull, each as one of its vertices, in order round it; places on a side
    // between two corners are left out.
    const std::vector<int>& hullCorners() const { return hullCorners_; }

private:
    std::optional<Diagonal> betweenDistinct(int a, int b) const
    {
        const int lo = a < b ? a : b, hi = a < b ? b : a;
        if (hi - lo >= 2 && !(lo == 0 && hi == n_ - 1))
            return Diagonal{lo, hi};
        return std::nullopt;
    }

    std::optional<Diagonal> betweenWithTwins(int a, int b) const;

    int n_;
    bool joinsAPlaceToItself_ = false;
    bool listsClosingSegment_ = false;
    std::vector<int> twin_;  // the other vertex at the same place, or -1; empty when no place repeats
    std::vector<int> hullCorners_;
};
