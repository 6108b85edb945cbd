#pragma once
// A point proposed inside an outline's kernel: the points on the inner side of every edge's line,
// from where the whole outline is seen. Found in floating point by linear programming, so it is a
// proposal only; StarShapedOutline.h decides exactly whether the outline winds around it, and a
// wrong proposal costs a fast answer, never a wrong one.
//
// The kernel's extreme points in eight directions come from Seidel's randomized incremental method
// (expected linear time in the planes it is given) on a random sample of the edges; their average
// lies inside that sample's kernel, away from its boundary. The edges that the point is not clearly
// inside of join the sample and the program runs again, until there are none: a few passes over the
// edges in order and a small program, where the whole program would shuffle every edge.
#include "geometry/WorkProgress.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/PolygonVertices.h"

#include <cstdint>
#include <optional>

// A point in units of 2^-kKernelScaleBits: a plane point with a power-of-two denominator, so exact
// integer arithmetic can check it. Coordinates stay below 2^(31 + kKernelScaleBits) in magnitude.
inline constexpr int kKernelScaleBits = 16;
struct ScaledPoint {
    int64_t x, y;
};

// Nothing when the kernel looks empty or out of the box, when the search takes much longer than its
// expected linear effort (then it is not worth it), or when `progress` stopped it. `extents` are the
// outline's. At least three vertices.
std::optional<ScaledPoint> KernelCandidate(const PolygonVertices& outline, const Extents& extents,
                                           WorkProgress& progress);
