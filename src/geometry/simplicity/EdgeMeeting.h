#pragma once
// Whether two edges of a closed outline meet, exactly (integer orientation). Edge i runs from vertex
// i to vertex i + 1, the last one back to vertex 0. Neighbouring edges share a vertex and may meet
// there; they meet elsewhere only when one folds back along the other. The outline's vertices are
// taken to be distinct (a repeated vertex is found before edges are compared).
#include "geometry/polygon/PolygonVertices.h"

#include <cstdint>

struct OutlineEdges {
    const PolygonVertices& v;
    uint32_t n;

    uint32_t next(uint32_t i) const { return i + 1 == n ? 0 : i + 1; }
    int64_t x(uint32_t i) const { return v.x[i]; }
    int64_t y(uint32_t i) const { return v.y[i]; }
    // The orientation of vertex c against the line from vertex a to vertex b: its sign.
    int side(uint32_t a, uint32_t b, uint32_t c) const;
    // Whether vertex a comes before vertex b left to right (then bottom to top).
    bool before(uint32_t a, uint32_t b) const { return x(a) < x(b) || (x(a) == x(b) && y(a) < y(b)); }
};

// True when edges a and b (a != b) have a point in common other than the one vertex two neighbours share.
bool EdgesMeet(const OutlineEdges& edges, uint32_t a, uint32_t b);
