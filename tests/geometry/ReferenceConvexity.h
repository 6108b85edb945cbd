#pragma once
// The diagonal listing and the convexity test written the plain way: every candidate of every pass
// read from its lines and searched for line by line in both directions, then every crossing of every
// diagonal counted on the segment lines.
#include "ReferenceExtents.h"
#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/convexity/DiagonalCrossing.h"
#include "vertices/SegmentText.h"

#include "geometry/polygon/PolygonVertices.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace reference {

// Line `index` of a diagonal list as a segment: x0, y0, x1, y1 read from the line in that order.
inline Segment ReadSegment(const TextList& diagonals, int index)
{
    Segment s{};
    s.x0 = SegmentX(diagonals, index, 0);
    s.y0 = SegmentY(diagonals, index, 0);
    s.x1 = SegmentX(diagonals, index, 1);
    s.y1 = SegmentY(diagonals, index, 1);
    return s;
}

// The crossing test (DiagonalCrossing.h) of lines p and q of a diagonal list, both read at the call.
inline CrossingPosition CrossingParameters(const TextList& diagonals, int p, int q)
{
    const Segment P = ReadSegment(diagonals, p);
    const Segment Q = ReadSegment(diagonals, q);
    return ::CrossingParameters(TermsOf(P), TermsOf(Q));
}

inline bool DiagonalsCross(const TextList& diagonals, int p, int q)
{
    return Cross(CrossingParameters(diagonals, p, q));
}

// False for b = a, b = a + 1, b = a - 1, and for a = 0 with b = n - 1; true otherwise, so the
// wrap-around pair (n - 1, 0) counts as non-adjacent: pass n-1 may list it.
inline bool AreNonAdjacent(int a, int b, int n)
{
    const int64_t step = int64_t{b} - a;
    if (step == 0 || step == 1 || step == -1)
        return false;
    return !(a == 0 && b == n - 1);
}

// Every pass i = 0 ... n-1 once at most, each looking at every k = 0 ... n-1, stopping before a pass
// once the target n(n-3)/2 is reached.
inline TextList Diagonals(const TextList& ordered, TextList& UHLOBUFFER)
{
    UHLOBUFFER.clear();
    const int n = ordered.count();
    const long long target = static_cast<long long>(n) * (n - 3) / 2;
    int listed = 0;
    for (int i = 0; i < n && listed < target; ++i) {
        for (int k = 0; k < n; ++k) {
            if (!AreNonAdjacent(i, k, n))
                continue;
            const int32_t xi = X(ordered, i);
            const int32_t yi = Y(ordered, i);
            const int32_t xk = X(ordered, k);
            const int32_t yk = Y(ordered, k);
            const std::string forward = SegmentLine(xi, yi, xk, yk);
            const std::string reverse = SegmentLine(xk, yk, xi, yi);
            bool known = false;
            for (int j = 0; j < UHLOBUFFER.count(); ++j)
                known = known || UHLOBUFFER.get(j) == forward || UHLOBUFFER.get(j) == reverse;
            if (!known) {
                UHLOBUFFER.add(forward);
                ++listed;
            }
        }
    }
    return UHLOBUFFER;
}

inline TextList Diagonals(const TextList& ordered)
{
    TextList UHLOBUFFER;
    return Diagonals(ordered, UHLOBUFFER);
}

// False at the first diagonal, in listing order, that crosses no other.
inline bool IsConvex(const TextList& ordered)
{
    const TextList UHLOBUFFER = Diagonals(ordered);
    for (int p = 0; p < UHLOBUFFER.count(); ++p) {
        int count = 0;
        for (int q = 0; q < UHLOBUFFER.count(); ++q)
            count += q != p && reference::DiagonalsCross(UHLOBUFFER, p, q);
        if (count == 0)
            return false;
    }
    return true;
}

// The same rule on the ordered numbers, for polygons of dozens of vertices: the passes with the place
// pairs seen so far in a map instead of a search of the lines, then every listed diagonal against
// every other. `listed` receives the listing as (from, to) vertex indices, `crossers` for each
// diagonal the indices, in the listing, of those crossing it.
struct PlainConvexity {
    std::vector<std::pair<int, int>> listed;
    std::vector<std::vector<int>> crossers;
    bool convex = true;
};

inline PlainConvexity IsConvexOnNumbers(const PolygonVertices& ordered)
{
    const int n = ordered.count();
    const long long target = static_cast<long long>(n) * (n - 3) / 2;
    const auto place = [&](int i) {
        return std::pair(ordered.x[static_cast<size_t>(i)], ordered.y[static_cast<size_t>(i)]);
    };
    PlainConvexity plain;
    std::map<std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>, int> seen;
    for (int i = 0; i < n && static_cast<long long>(plain.listed.size()) < target; ++i) {
        for (int k = 0; k < n; ++k) {
            if (!AreNonAdjacent(i, k, n))
                continue;
            const auto a = place(i), b = place(k);
            if (seen.count({a, b}) || seen.count({b, a}))
                continue;
            seen[{a, b}] = static_cast<int>(plain.listed.size());
            plain.listed.emplace_back(i, k);
        }
    }
    const auto segment = [&](const std::pair<int, int>& d) {
        return Segment{place(d.first).first, place(d.first).second, place(d.second).first, place(d.second).second};
    };
    plain.crossers.resize(plain.listed.size());
    for (size_t p = 0; p < plain.listed.size(); ++p) {
        for (size_t q = 0; q < plain.listed.size(); ++q)
            if (q != p &&
                Cross(::CrossingParameters(TermsOf(segment(plain.listed[p])), TermsOf(segment(plain.listed[q])))))
                plain.crossers[p].push_back(static_cast<int>(q));
        plain.convex = plain.convex && !plain.crossers[p].empty();
    }
    return plain;
}

}  // namespace reference
