#pragma once
// The crossing test of two diagonals. Each diagonal P runs from endpoint 0 (x0, y0) to endpoint 1
// (x1, y1) and gives the quantities
//   X, Y    its start, as singles
//   DX, DY  its direction x1 - x0, y1 - y0, as singles
//   AX, AY  the magnitudes of DX and DY truncated to integers
// t and u, the positions of the meeting point along P and along Q, are formed in extended precision
// (each product term in full before the two are combined), then rounded to single. The diagonals
// cross when 0 < t < 1 and 0 < u < 1, strictly, on those singles. Parallel and collinear diagonals
// get 0; a shared endpoint or an endpoint on the other diagonal gives 0 or 1: none of these cross.
#include "geometry/Segment.h"

#include <cstdint>

// True when both are above 0 or both below; false whenever either is 0.
bool SameSign(float a, float b);

struct DiagonalTerms {
    float X, Y;
    float DX, DY;
    float AX, AY;  // whole numbers; a whole single's magnitude is itself a single
};

DiagonalTerms TermsOf(const Segment& diagonal);

struct CrossingPosition {
    float t;  // along P: 0 at its endpoint 0, 1 at its endpoint 1
    float u;  // along Q
};

CrossingPosition CrossingParameters(const DiagonalTerms& P, const DiagonalTerms& Q);
bool Cross(const CrossingPosition& position);
