#pragma once
// Outlines the benchmarks make themselves (fixed seeds, no input files), shared by the area and
// the simplicity benchmarks.
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/FourGroupOrder.h"
#include "geometry/polygon/PolygonVertices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

struct Outline {
    std::vector<int32_t> x, y;
    PolygonVertices view() const { return PolygonVertices(x, y); }
};

// Shifted so that the smallest coordinate of each axis is 0, as the program translates.
inline void TranslateToNonNegative(Outline& outline)
{
    const int32_t loX = *std::min_element(outline.x.begin(), outline.x.end());
    const int32_t loY = *std::min_element(outline.y.begin(), outline.y.end());
    for (int32_t& v : outline.x)
        v -= loX;
    for (int32_t& v : outline.y)
        v -= loY;
}

// The program's automatic order: the four groups around the centre of the bounding box.
inline Outline InFourGroupOrder(const Outline& points)
{
    const CentreAxes axes = AxesOf(ExtentsOf(points.x, points.y));
    Outline ordered;
    for (const uint32_t i : FourGroupOrder(points.x, points.y, axes.centre)) {
        ordered.x.push_back(points.x[i]);
        ordered.y.push_back(points.y[i]);
    }
    return ordered;
}

// n random points of [0, 1e6]², in the order drawn.
inline Outline RandomPoints(int n)
{
    std::mt19937_64 engine(2);
    std::uniform_int_distribution<int32_t> coordinate(0, 1'000'000);
    Outline points;
    for (int i = 0; i < n; ++i) {
        points.x.push_back(coordinate(engine));
        points.y.push_back(coordinate(engine));
    }
    return points;
}

// Vertices at evenly spaced angles with random radii, in boundary order: star-shaped, hence simple.
inline Outline SimpleStar(int n)
{
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> radius(5e8, 1e9);
    Outline points;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n, r = radius(engine);
        points.x.push_back(static_cast<int32_t>(std::llround(r * std::cos(t))));
        points.y.push_back(static_cast<int32_t>(std::llround(r * std::sin(t))));
    }
    TranslateToNonNegative(points);
    return points;
}
