#pragma once
// A strictly convex polygon of n vertices (n divisible by 4) on whole numbers, anticlockwise from its
// lowest vertex: its edges are distinct primitive steps sorted by angle, so no three vertices are
// collinear and the coordinates stay small. Each quarter is the first turned by 90 degrees, so the
// box centre is the centre of symmetry and the four-group ordering follows the boundary: the
// convexity test has to decide every diagonal of it.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::string> ConvexLatticePolygon(int n)
{
    std::vector<std::pair<int, int>> steps;
    if ((n / 4) % 2 == 1)
        steps.emplace_back(1, 1);
    for (int m = 2; static_cast<int>(steps.size()) < n / 4; ++m)
        for (int a = 1; a < m && static_cast<int>(steps.size()) < n / 4; ++a)
            if (std::gcd(a, m) == 1) {
                steps.emplace_back(a, m);
                steps.emplace_back(m, a);
            }
    std::sort(steps.begin(), steps.end(),
              [](auto p, auto q) { return std::atan2(p.second, p.first) < std::atan2(q.second, q.first); });
    std::vector<std::pair<long long, long long>> points;
    long long x = 0, y = 0;
    for (int quarter = 0; quarter < 4; ++quarter)
        for (const auto& [a, b] : steps) {
            points.emplace_back(x, y);
            const int dx[] = {a, -b, -a, b}, dy[] = {b, a, -b, -a};
            x += dx[quarter];
            y += dy[quarter];
        }
    long long shift = 0;
    for (const auto& point : points)
        shift = std::min(shift, point.first);
    std::vector<std::string> lines;
    lines.reserve(points.size());
    for (const auto& [px, py] : points)
        lines.push_back("[" + std::to_string(px - shift) + ";" + std::to_string(py) + "]");
    return lines;
}
