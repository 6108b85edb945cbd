#pragma once
// The one orientation predicate of the geometry: on which side of the line through a and b the
// point c lies, as the cross product (b - a) x (c - a) - twice the signed area of the triangle a, b,
// c: above 0 when c lies to the left (a, b, c turn anticlockwise), below 0 to the right, 0 on the
// line. Exact in the chosen product type: int64_t while every coordinate difference stays below 2^31
// in magnitude (so products stay below 2^62), Int128 for differences up to 2^63.
#include "platform/WideIntegers.h"

#include <cstdint>

template <typename Product = Int128> constexpr Product CrossProduct(int64_t ux, int64_t uy, int64_t vx, int64_t vy)
{
    return Product{ux} * vy - Product{uy} * vx;
}

template <typename Product = Int128>
constexpr Product Orientation(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    return CrossProduct<Product>(bx - ax, by - ay, cx - ax, cy - ay);
}
