#include "geometry/Diagonals.h"


#include <algorithm>
#include <unordered_map>

namespace {

// The places of the ordered vertices, each numbered when a pass first meets it, so that two vertices
// at one place share a number.
class PassPlaces {
public:
    explicit PassPlaces(const PolygonVertices& vertices)
        : vertices_(vertices), placeOf_(static_cast<size_t>(vertices.count()), -1)
    {
    }

    int placeOf(int index)
    {
        const int32_t x = vertices_.x[static_cast<size_t>(index)];
        const int32_t y = vertices_.y[static_cast<size_t>(index)];
        int& place = placeOf_[static_cast<size_t>(index)];
        if (place < 0) {
            const uint64_t key = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
            const auto [found, added] = numbers_.try_emplace(key, static_cast<int>(numbers_.size()));
            place = found->second;
            placesRepeat_ = placesRepeat_ || !added;
        }
        return place;
    }

    bool placesRepeat() const { return placesRepeat_; }

private:
    PolygonVertices vertices_;
    std::vector<int> placeOf_;
    std::unordered_map<uint64_t, int> numbers_;
    bool placesRepeat_ = false;
};

// Whether a segment is new among the diagonals listed so far, without walking them: the texts of two segments
// are equal exactly when they join the same two places, so the pairs of place numbers listed so far,
// either way round, tell. While the places read so far are all distinct, no pair of places is a
// candidate twice and nothing need be kept; from the first repeated place on, a bit for every pair
// of places is kept, filled first with the pairs already listed.
class ListedPlacePairs {
public:
    explicit ListedPlacePairs(int n) : n_(n) {}

    // True, and the pair kept as listed, when the pair of places is not listed yet.
    bool add(int a, int b, bool placesRepeat, const std::vector<Diagonal>& listed, PassPlaces& places)
    {
        if (!placesRepeat)
            return true;
        if (bits_.empty()) {
            bits_.resize(static_cast<size_t>(int64_t{n_} * (n_ + 1) / 2));
            for (const Diagonal& d : listed)
                set(places.placeOf(d.from), places.placeOf(d.to));
        }
        return set(a, b);
    }

private:
    // Sets the pair's bit; false when it was set already.
    bool set(int a, int b)
    {
        const auto lo = static_cast<size_t>(std::min(a, b)), hi = static_cast<size_t>(std::max(a, b));
        auto bit = bits_[hi * (hi + 1) / 2 + lo];
        if (bit)
            return false;
        bit = true;
        return true;
    }

    int n_;
    std::vector<bool> bits_;
};

class Listing {
public:
    Listing(const PolygonVertices& ordered, std::vector<Diagonal>& listed)
        : n_(ordered.count()), places_(ordered), listed_(listed), pairs_(n_)
    {
    }

    // One pass: vertex i against every k in turn. A candidate k < i is the segment of pass k read
    // backwards, which that earlier pass has listed or refused already, so it is refused again
    // without a look; only the closing edge (n-1, 0) is left of i and still a candidate.
    void pass(int i)
    {
        if (i == n_ - 1 && AreNonAdjacent(i, 0, n_))
            consider(i, 0);
        for (int k = i + 2; k < n_; ++k)
            if (AreNonAdjacent(i, k, n_))
                consider(i, k);
    }

private:
    void consider(int i, int k)
    {
        const int a = places_.placeOf(i);
        const int b = places_.placeOf(k);
        if (pairs_.add(a, b, places_.placesRepeat(), listed_, places_))
            listed_.push_back({i, k});
    }

    int n_;
    PassPlaces places_;
    std::vector<Diagonal>& listed_;
    ListedPlacePairs pairs_;
};

}  // namespace

int64_t DiagonalTarget(int n)
{
    // In 32 bits the product wraps from n = 46343 on, and a wrapped target lists nothing or stops
    // the listing early; 64 bits hold it for every n.
    return int64_t{n} * (int64_t{n} - 3) / 2;
}

bool AreNonAdjacent(int a, int b, int n)
{
    const int64_t step = int64_t{b} - a;
    if (step == 0 || step == 1 || step == -1)
        return false;
    return !(a == 0 && b == n - 1);
}


void ListDiagonals(const PolygonVertices& ordered, std::vector<Diagonal>& listed, const std::function<void(int pass)>& beforePass)
{
    const int n = ordered.count();
    const int64_t target = DiagonalTarget(n);
    // Room for the whole listing, though never much up front: with repeated vertices it may stay
    // far below the target.
    listed.reserve(static_cast<size_t>(std::clamp<int64_t>(target, 0, int64_t{1} << 26)));
    Listing listing(ordered, listed);
    for (int i = 0; i < n; ++i) {
        if (static_cast<int64_t>(listed.size()) >= target)
            return;
        if (beforePass)
            beforePass(i);
        listing.pass(i);
    }
}
