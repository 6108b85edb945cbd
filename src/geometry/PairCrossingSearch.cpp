/*
 * Decides whether one diagonal, given by its two vertex indices, is crossed by another listed one,
 * working both out from the coordinates on demand. Two likely neighbours are tried first, then one
 * of two full searches, chosen by a flag set once at construction. Both searches end in the same
 * crossing test and count their work on the shared progress meter.
 */
#include "geometry/PairCrossingSearch.h"

#include "geometry/DiagonalPairs.h"
#include "geometry/ExactCrossing.h"

#include <algorithm>
#include <array>
#include <utility>

// The vertices are held by reference while their count and exactness are taken once here, so they
// must outlive this object and stay unchanged.
PairCrossingSearch::PairCrossingSearch(const PolygonVertices& vertices, ConvexityProgress& progress)
    : vertices_(vertices), n_(vertices.count()), exact_(CrossingIsExact(vertices)), progress_(progress)
{
}

bool PairCrossingSearch::crossesAnother(int i, int k)
{
    const DiagonalTerms P = TermsOf(segment(i, k));
    const std::array<std::pair<int, int>, 2> likely = {{{i + 1, k + 1}, {i - 1, k - 1}}};
    // At i = 0 or k = n_ - 1 a neighbour's index falls outside the polygon, so IsListedPair has to
    // come before crosses, which indexes without a check.
    for (const auto& [a, b] : likely)
        if (IsListedPair(a, b, n_) && crosses(P, a, b))
            return true;
    return exact_ ? searchAcrossTheLine(i, k, P) : searchEveryPair(i, k, P);
}

Segment PairCrossingSearch::segment(int a, int b) const
{
    const auto from = static_cast<size_t>(a), to = static_cast<size_t>(b);
    return {vertices_.x[from], vertices_.y[from], vertices_.x[to], vertices_.y[to]};
}

// Diagonal (i, k) as P against the listed diagonal (a, b) as Q.
bool PairCrossingSearch::crosses(const DiagonalTerms& P, int a, int b)
{
    progress_.work(ConvexityProgress::kCrossingTest);
    return Cross(CrossingParameters(P, TermsOf(segment(a, b))));
}

bool PairCrossingSearch::searchEveryPair(int i, int k, const DiagonalTerms& P)
{
    // Starting b at a + 2 leaves out the sides (a, a + 1).
    for (int a = 0; a + 2 < n_; ++a)
        for (int b = a + 2; b <= LastOfPass(a, n_); ++b)
            if ((a != i || b != k) && crosses(P, a, b))
                return true;
    return false;
}

// Only a diagonal with one endpoint on each side of the line through (i, k), and whose own line
// separates i from k, can cross it (ExactCrossing.h).
bool PairCrossingSearch::searchAcrossTheLine(int i, int k, const DiagonalTerms& P)
{
    const auto& x = vertices_.x;
    const auto& y = vertices_.y;
    const auto I = static_cast<size_t>(i), K = static_cast<size_t>(k);
    left_.clear();
    right_.clear();
    for (int v = 0; v < n_; ++v) {
        const auto V = static_cast<size_t>(v);
        // Vertices on the line, i and k among them, join neither list. In a convex hexagon, (1, 4)
        // has 2 and 3 on one side, 0 and 5 on the other: four pairs to try.
        const int64_t side = Turn(x[I], y[I], x[K], y[K], x[V], y[V]);
        if (side > 0)
            left_.push_back(v);
        else if (side < 0)
            right_.push_back(v);
    }
    progress_.work(n_ * ConvexityProgress::kSideCheck);
    const bool leftFewer = left_.size() < right_.size();
    const std::vector<int>& few = leftFewer ? left_ : right_;
    const std::vector<int>& many = leftFewer ? right_ : left_;
    for (const int c : few) {
        for (const int d : many) {
            // The two sides hold indices in no mutual order, while listed pairs put the smaller
            // first.
            const int a = std::min(c, d), b = std::max(c, d);
            if (!IsListedPair(a, b, n_))
                continue;
            const auto A = static_cast<size_t>(a), B = static_cast<size_t>(b);
            progress_.work(2 * ConvexityProgress::kSideCheck);
            if (OnEitherSide(Turn(x[A], y[A], x[B], y[B], x[I], y[I]), Turn(x[A], y[A], x[B], y[B], x[K], y[K]))
                && crosses(P, a, b))
                return true;
        }
    }
    return false;
}
