#pragma once
// The coordinates of a polygon's vertices in order, viewed without a copy.
#include <cstdint>
#include <span>
#include <vector>

struct PolygonVertices {
    std::span<const int32_t> x, y;

    PolygonVertices(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys) : x(xs), y(ys) {}
    // A view of temporaries would outlive them.
    PolygonVertices(std::vector<int32_t>&&, const std::vector<int32_t>&) = delete;
    PolygonVertices(const std::vector<int32_t>&, std::vector<int32_t>&&) = delete;
    PolygonVertices(std::vector<int32_t>&&, std::vector<int32_t>&&) = delete;
    int count() const { return static_cast<int>(x.size()); }
};
