#pragma once
// A segment from endpoint 0 (x0, y0) to endpoint 1 (x1, y1): the convexity test's diagonals in the
// list's own int32 coordinates, the area sweep's edges (left end first) in its 64-bit local ones.
#include <cstdint>

template <typename Coordinate> struct SegmentOf {
    Coordinate x0, y0, x1, y1;

    int64_t dx() const { return int64_t{x1} - x0; }
    int64_t dy() const { return int64_t{y1} - y0; }
    friend bool operator==(const SegmentOf&, const SegmentOf&) = default;
};

using Segment = SegmentOf<int32_t>;
