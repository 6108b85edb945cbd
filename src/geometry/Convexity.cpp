#include "geometry/Convexity.h"

#include "geometry/Diagonals.h"

#include <algorithm>
#include <array>

namespace {

// Where a diagonal (from, to) stands in the listing. The listing runs pass by pass and, within a
// pass, by ascending second vertex, so each pass is a sorted run.
class ListingIndex {
public:
    ListingIndex(const std::vector<Diagonal>& diagonals, int n) : diagonals_(diagonals), passStart_(static_cast<size_t>(n) + 1)
    {
        for (const Diagonal& d : diagonals)
            ++passStart_[static_cast<size_t>(d.from) + 1];
        for (size_t i = 1; i < passStart_.size(); ++i)
            passStart_[i] += passStart_[i - 1];
    }

    // The index of (from, to), or -1 when it is not listed.
    int find(int from, int to) const
    {
        if (from < 0 || static_cast<size_t>(from) + 1 >= passStart_.size())
            return -1;
        const int first = passStart_[static_cast<size_t>(from)];
        const int last = passStart_[static_cast<size_t>(from) + 1];
        // With every vertex at its own place, pass `from` lists to = from + 2, from + 3, ... in a row.
        const int64_t guess = int64_t{first} + to - from - 2;
        if (guess >= first && guess < last && diagonals_[static_cast<size_t>(guess)].to == to)
            return static_cast<int>(guess);
        const auto begin = diagonals_.begin() + first;
        const auto end = diagonals_.begin() + last;
        const auto found = std::lower_bound(begin, end, to, [](const Diagonal& d, int value) { return d.to < value; });
        return found != end && found->to == to ? static_cast<int>(found - diagonals_.begin()) : -1;
    }

private:
    const std::vector<Diagonal>& diagonals_;
    std::vector<int> passStart_;
};

class CrossingSearch {
public:
    CrossingSearch(const std::vector<Diagonal>& diagonals, int n) : diagonals_(diagonals), index_(diagonals, n)
    {
        terms_.reserve(diagonals.size());
        for (const Diagonal& d : diagonals)
            terms_.push_back(TermsOf(d.segment));
    }

    // Only whether diagonal p crosses none of the others matters, so the search ends at the first
    // crossing. Where the order follows a convex boundary, (i, k) is crossed by (i+1, k+1) and by
    // (i-1, k-1), so those are tried first; the scan over all diagonals decides every other case.
    bool crossesAnother(int p) const
    {
        const Diagonal& d = diagonals_[static_cast<size_t>(p)];
        const std::array<int, 2> likely = {index_.find(d.from + 1, d.to + 1), index_.find(d.from - 1, d.to - 1)};
        for (const int q : likely)
            if (q >= 0 && q != p && cross(p, q))
                return true;
        for (int q = 0; q < static_cast<int>(diagonals_.size()); ++q)
            if (q != p && cross(p, q))
                return true;
        return false;
    }

private:
    bool cross(int p, int q) const
    {
        return Cross(CrossingParameters(terms_[static_cast<size_t>(p)], terms_[static_cast<size_t>(q)]));
    }

    const std::vector<Diagonal>& diagonals_;
    ListingIndex index_;
    std::vector<DiagonalTerms> terms_;
};

}  // namespace

bool IsConvex(const LineList& ordered, LineList& UHLOBUFFER)
{
    // The listing's numbers are those of UHLOBUFFER's lines: its canonical texts read back unchanged.
    const std::vector<Diagonal> diagonals = BuildDiagonalsListing(ordered, UHLOBUFFER);
    if (diagonals.empty())
        return true;
    const CrossingSearch search(diagonals, ordered.count());
    for (int p = 0; p < static_cast<int>(diagonals.size()); ++p)
        if (!search.crossesAnother(p))
            return false;
    return true;
}
