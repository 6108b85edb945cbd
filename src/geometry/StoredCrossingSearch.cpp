/*
 * Answers whether the diagonal at a given position of a stored listing is crossed by another in
 * it. The constructor indexes the listing by first vertex, and find uses that index to locate two
 * likely neighbours. If neither crosses, the whole listing is scanned. The listing and the
 * vertices are held by reference, so neither may change while the object is in use.
 */
#include "geometry/StoredCrossingSearch.h"

#include "geometry/ExactCrossing.h"

#include <algorithm>
#include <array>

StoredCrossingSearch::StoredCrossingSearch(const std::vector<Diagonal>& diagonals, const PolygonVertices& vertices,
                                           ConvexityProgress& progress)
    : diagonals_(diagonals)
    , vertices_(vertices)
    , passStart_(static_cast<size_t>(vertices.count()) + 1)
    , exact_(CrossingIsExact(vertices))
    , progress_(progress)
{
    // Pass by pass, so the first vertices never decrease along the listing.
    for (size_t pass = 0; pass < passStart_.size(); ++pass) {
        // Pass v occupies passStart_[v] up to passStart_[v + 1], and the extra last entry closes
        // the final pass. First vertices 0, 0, 1, 3 of four give 0, 2, 3, 3, 4, so pass 2 is
        // empty.
        const auto start = std::lower_bound(diagonals.begin(), diagonals.end(), static_cast<int>(pass),
                                            [](const Diagonal& d, int from) { return d.from < from; });
        passStart_[pass] = start - diagonals.begin();
    }
}

bool StoredCrossingSearch::crossesAnother(int64_t p)
{
    const Diagonal& d = diagonals_[static_cast<size_t>(p)];
    const Segment P = segment(p);
    const DiagonalTerms terms = TermsOf(P);
    const std::array<int64_t, 2> likely = {find(d.from + 1, d.to + 1), find(d.from - 1, d.to - 1)};
    for (const int64_t q : likely)
        if (q >= 0 && q != p && crosses(P, terms, q))
            return true;
    // The likely diagonals come round again here, which costs repeated tests but cannot change the
    // answer.
    for (int64_t q = 0; q < static_cast<int64_t>(diagonals_.size()); ++q)
        if (q != p && crosses(P, terms, q))
            return true;
    return false;
}

int64_t StoredCrossingSearch::find(int from, int to) const
{
    // Turns down the -1 and past-the-end vertices that crossesAnother may ask for, before from + 1
    // is used as an index.
    if (from < 0 || static_cast<size_t>(from) + 1 >= passStart_.size())
        return -1;
    const int64_t first = passStart_[static_cast<size_t>(from)];
    const int64_t last = passStart_[static_cast<size_t>(from) + 1];
    // With every vertex at its own place, pass `from` lists to = from + 2, from + 3, ... in a row.
    const int64_t guess = first + to - from - 2;
    // If pass 3 starts at 20, to = 7 is guessed at 22, after 5 and 6. Gaps in the pass make the
    // guess miss, and the binary search below settles it.
    if (guess >= first && guess < last && diagonals_[static_cast<size_t>(guess)].to == to)
        return guess;
    const auto begin = diagonals_.begin() + first;
    const auto end = diagonals_.begin() + last;
    const auto found = std::lower_bound(begin, end, to, [](const Diagonal& diagonal, int value) { return diagonal.to < value; });
    return found != end && found->to == to ? found - diagonals_.begin() : -1;
}

Segment StoredCrossingSearch::segment(int64_t d) const
{
    const Diagonal& diagonal = diagonals_[static_cast<size_t>(d)];
    const auto from = static_cast<size_t>(diagonal.from), to = static_cast<size_t>(diagonal.to);
    return {vertices_.x[from], vertices_.y[from], vertices_.x[to], vertices_.y[to]};
}

// Diagonal p (P, with its terms) against diagonal q; the side checks first where they are exact.
bool StoredCrossingSearch::crosses(const Segment& P, const DiagonalTerms& terms, int64_t q)
{
    const Segment Q = segment(q);
    // Without exactness the side checks are skipped and the crossing test alone decides.
    if (exact_) {
        progress_.work(4 * ConvexityProgress::kSideCheck);
        if (!MayCross(P, Q))
            return false;
    }
    progress_.work(ConvexityProgress::kCrossingTest);
    return Cross(CrossingParameters(terms, TermsOf(Q)));
}
