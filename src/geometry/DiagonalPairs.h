#pragma once
// The diagonal listing of a polygon whose n vertices lie at n distinct places, by vertex indices.
// No two index pairs then give the same segment text, so the listing is fixed by the indices alone:
// pass 0 lists (0, k) for k = 2 ... n-2, each later pass i lists (i, k) for k = i+2 ... n-1, and the
// target n(n-3)/2 is met at the end of pass n-3. Endpoint 0 is the smaller index.
#include <cstdint>

// True when (a, b), a < b, is one of the listed pairs: not neighbours, and not the first vertex with
// the last.
inline bool IsListedPair(int a, int b, int n) { return a >= 0 && b < n && b - a >= 2 && !(a == 0 && b == n - 1); }

// The last second endpoint of pass i.
inline int LastOfPass(int i, int n) { return i == 0 ? n - 2 : n - 1; }
