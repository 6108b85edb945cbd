#pragma once
// The diagonals of the ordered polygon, as the segment lines "[x1;y1],[x2;y2]" in canonical decimal
// would list them. Pass i pairs vertex i with every k = 0 ... n-1 that is not its neighbour and
// lists the segment unless it is listed already, in either direction. Passes run for i = 0 ... n-1,
// each at most once, and stop before a pass once the target count is reached. With the vertices at
// n distinct places that gives n(n-3)/2 lines, each from the smaller index to the larger:
//   n = 5: (0,2) (0,3) (1,3) (1,4) (2,4)
// Repeated vertices leave fewer distinct segments; the listing then ends with the last pass, each
// distinct candidate listed once.
#include "geometry/PolygonVertices.h"

#include <cstdint>
#include <functional>
#include <vector>

// n*(n-3)/2 in 64 bits, dividing toward zero: 0 for n = 3, 2 for 4, 5 for 5, -1 for 1 and 2.
int64_t DiagonalTarget(int n);

// False for b = a, b = a + 1, b = a - 1, and for a = 0 with b = n - 1; true otherwise, so the
// wrap-around pair (n - 1, 0) counts as non-adjacent.
bool AreNonAdjacent(int a, int b, int n);

struct Diagonal {
    int from;  // the vertex index of endpoint 0
    int to;    // the vertex index of endpoint 1
};

// The listing as vertex indices, appended to `listed` as each diagonal is found. `beforePass`, when
// set, hears of each pass before it runs.
void ListDiagonals(const PolygonVertices& ordered, std::vector<Diagonal>& listed,
                   const std::function<void(int pass)>& beforePass = {});
