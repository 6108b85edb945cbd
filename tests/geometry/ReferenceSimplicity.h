#pragma once
// The plain reference of the simplicity test: every pair of edges compared, each with its own exact
// arithmetic (128-bit cross products), nothing shared with the program's code.
#include "platform/WideIntegers.h"
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using RefPoint = std::pair<int64_t, int64_t>;

inline int RefSide(RefPoint a, RefPoint b, RefPoint c)
{
    const Int128 cross =
        Int128{b.first - a.first} * (c.second - a.second) - Int128{b.second - a.second} * (c.first - a.first);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

// Whether c, on the line through a and b, lies on the closed segment a-b.
inline bool RefOnSegment(RefPoint a, RefPoint b, RefPoint c)
{
    return std::min(a.first, b.first) <= c.first && c.first <= std::max(a.first, b.first) &&
           std::min(a.second, b.second) <= c.second && c.second <= std::max(a.second, b.second);
}

inline bool RefClosedSegmentsMeet(RefPoint a, RefPoint b, RefPoint c, RefPoint d)
{
    const int s1 = RefSide(a, b, c), s2 = RefSide(a, b, d), s3 = RefSide(c, d, a), s4 = RefSide(c, d, b);
    if (s1 * s2 < 0 && s3 * s4 < 0)
        return true;
    return (s1 == 0 && RefOnSegment(a, b, c)) || (s2 == 0 && RefOnSegment(a, b, d)) ||
           (s3 == 0 && RefOnSegment(c, d, a)) || (s4 == 0 && RefOnSegment(c, d, b));
}

// Simple: at least three vertices once a last one equal to the first is dropped, no vertex twice, no
// two edges meeting except neighbours at their shared vertex.
inline bool ReferenceIsSimple(std::vector<RefPoint> p)
{
    if (p.size() > 1 && p.back() == p.front())
        p.pop_back();
    const size_t n = p.size();
    if (n < 3)
        return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (p[i] == p[j])
                return false;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const RefPoint a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
            if (j == i + 1 || (i == 0 && j == n - 1)) {
                // Neighbours share one vertex; beyond it they meet only along one line, on one side.
                const RefPoint shared = j == i + 1 ? b : a, u = j == i + 1 ? a : b, v = j == i + 1 ? d : c;
                const Int128 dot = Int128{u.first - shared.first} * (v.first - shared.first) +
                                   Int128{u.second - shared.second} * (v.second - shared.second);
                if (RefSide(shared, u, v) == 0 && dot > 0)
                    return false;
            } else if (RefClosedSegmentsMeet(a, b, c, d)) {
                return false;
            }
        }
    }
    return true;
}

// Reference points as the outline columns the program takes.
struct Outline {
    std::vector<int32_t> x, y;
};

inline Outline OutlineOf(const std::vector<RefPoint>& points)
{
    Outline o;
    for (const auto& [px, py] : points) {
        o.x.push_back(static_cast<int32_t>(px));
        o.y.push_back(static_cast<int32_t>(py));
    }
    return o;
}
