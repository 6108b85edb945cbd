#include "geometry/Ordering.h"

#include "geometry/VertexCoordinates.h"

#include <algorithm>
#include <vector>

namespace {

// Each line of the ordered list read once: every x in list order, then every y, the order in which
// the extents meet a faulty line.
struct Coordinates {
    std::vector<int32_t> x, y;
};

Coordinates ReadCoordinates(const LineList& list)
{
    if (list.empty())
        CoordinateX(list, 0);  // the extents start from line 0: the list's own error
    return {AxisValues(list, 'x'), AxisValues(list, 'y')};
}

// MinCoordinate and MaxCoordinate of one axis: the minimum from the first value, the maximum from 0.
void AxisExtents(const std::vector<int32_t>& values, int32_t& lo, int32_t& hi)
{
    lo = *std::min_element(values.begin(), values.end());
    hi = std::max(0, *std::max_element(values.begin(), values.end()));
}

CentreAxes Extents(const Coordinates& c)
{
    CentreAxes axes{};
    AxisExtents(c.x, axes.minX, axes.maxX);
    AxisExtents(c.y, axes.minY, axes.maxY);
    axes.centre = {CentreBetween(axes.minX, axes.maxX), CentreBetween(axes.minY, axes.maxY)};
    return axes;
}

// Strictly beyond the centre. `int > float` would round the int to float above 2^24; a double holds
// both exactly.
bool Beyond(int32_t coordinate, float centre) { return static_cast<double>(coordinate) > static_cast<double>(centre); }

using Indices = std::vector<int>;

// The four sorts of the ordering move a line only past a neighbour that is strictly out of order,
// so they are stable and a stable sort on the same key gives the same order.
void SortBy(Indices& lines, const std::vector<int32_t>& key, bool ascending)
{
    std::stable_sort(lines.begin(), lines.end(), [&](int a, int b) {
        const auto ka = key[static_cast<size_t>(a)];
        const auto kb = key[static_cast<size_t>(b)];
        return ascending ? ka < kb : ka > kb;
    });
}

void SplitByY(const Indices& half, const Coordinates& c, float cy, Indices& upper, Indices& lower)
{
    for (const int i : half)
        (Beyond(c.y[static_cast<size_t>(i)], cy) ? upper : lower).push_back(i);
}

// Groups 1 and 2: sorted by y ascending first, so equal x come out in ascending y.
Indices OrderRightHalf(Indices right, const Coordinates& c, float cy)
{
    SortBy(right, c.y, true);
    Indices upper, lower;
    SplitByY(right, c, cy, upper, lower);
    SortBy(lower, c.x, true);
    SortBy(upper, c.x, false);
    lower.insert(lower.end(), upper.begin(), upper.end());
    return lower;
}

// Groups 3 and 4: sorted by y descending first, so equal x come out in descending y.
Indices OrderLeftHalf(Indices left, const Coordinates& c, float cy)
{
    SortBy(left, c.y, false);
    Indices upper, lower;
    SplitByY(left, c, cy, upper, lower);
    SortBy(upper, c.x, false);
    SortBy(lower, c.x, true);
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

}  // namespace

void OrderVertices(const LineList& workingCopy, LineList& ordered, const std::function<void(const CentreAxes&)>& drawAxes)
{
    ordered.replaceAll(workingCopy);
    const Coordinates c = ReadCoordinates(ordered);
    const CentreAxes axes = Extents(c);
    if (drawAxes)
        drawAxes(axes);

    Indices right, left;
    for (int i = 0; i < ordered.count(); ++i)
        (Beyond(c.x[static_cast<size_t>(i)], axes.centre.cx) ? right : left).push_back(i);

    Indices order = OrderRightHalf(std::move(right), c, axes.centre.cy);
    const Indices leftOrder = OrderLeftHalf(std::move(left), c, axes.centre.cy);
    order.insert(order.end(), leftOrder.begin(), leftOrder.end());

    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (const int i : order)
        lines.push_back(ordered.get(i));
    ordered.replaceAll(std::move(lines));
}
