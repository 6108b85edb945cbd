#include "geometry/Diagonals.h"

#include "geometry/VertexCoordinates.h"
#include "vertices/VertexText.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace {

struct SegmentHash {
    size_t operator()(const Segment& s) const
    {
        const auto a = (uint64_t{static_cast<uint32_t>(s.x0)} << 32) | static_cast<uint32_t>(s.y0);
        const auto b = (uint64_t{static_cast<uint32_t>(s.x1)} << 32) | static_cast<uint32_t>(s.y1);
        return std::hash<uint64_t>{}(a * 0x9E3779B97F4A7C15ULL ^ b);
    }
};

struct Place {
    int32_t x, y;
    friend bool operator==(const Place&, const Place&) = default;
};

struct PlaceHash {
    size_t operator()(const Place& p) const
    {
        return std::hash<uint64_t>{}((uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y));
    }
};

Segment Reversed(const Segment& s) { return {s.x1, s.y1, s.x0, s.y0}; }

// The text SegmentLine writes, formed in one piece: a polygon of a few thousand vertices has
// millions of diagonals, and the pieces' temporaries would cost more than the listing.
std::string DiagonalLine(const Segment& s)
{
    std::string line;
    line.reserve(48);
    const auto number = [&line](int32_t value) {
        char digits[12];
        line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    };
    line += '[';
    number(s.x0);
    line += ';';
    number(s.y0);
    line += "],[";
    number(s.x1);
    line += ';';
    number(s.y1);
    line += ']';
    return line;
}

// The vertices of the ordered list, each read when a pass first needs it (x, then y), noting whether
// two of those read so far lie at the same place.
class PassVertices {
public:
    explicit PassVertices(const LineList& ordered) : cache_(ordered), read_(static_cast<size_t>(ordered.count())) {}

    Place at(int index)
    {
        const Place place{cache_.x(index), cache_.y(index)};
        if (!read_[static_cast<size_t>(index)]) {
            read_[static_cast<size_t>(index)] = true;
            if (!places_.insert(place).second)
                placesRepeat_ = true;
        }
        return place;
    }

    bool placesRepeat() const { return placesRepeat_; }

private:
    VertexCache cache_;
    std::vector<bool> read_;
    std::unordered_set<Place, PlaceHash> places_;
    bool placesRepeat_ = false;
};

// IsNewSegment against the diagonals listed so far, without walking them. While the vertices read so
// far lie at distinct places, a segment can equal a listed one only by joining the same two vertices,
// and no pair is a candidate twice: every candidate is new and nothing need be searched. From the
// first repeated place on, the listed segments are kept in a set and searched both ways.
class ListedSegments {
public:
    explicit ListedSegments(const std::vector<Diagonal>& listed) : listed_(listed) {}

    bool isNew(const Segment& s, bool placesRepeat)
    {
        if (!placesRepeat)
            return true;
        if (!searching_) {
            for (const Diagonal& d : listed_)
                set_.insert(d.segment);
            searching_ = true;
        }
        return !set_.contains(s) && !set_.contains(Reversed(s));
    }

    void add(const Segment& s)
    {
        if (searching_)
            set_.insert(s);
    }

private:
    const std::vector<Diagonal>& listed_;
    std::unordered_set<Segment, SegmentHash> set_;
    bool searching_ = false;
};

class Listing {
public:
    Listing(const LineList& ordered, std::vector<Diagonal>& listed)
        : n_(ordered.count()), vertices_(ordered), listed_(listed), segments_(listed)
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
        const Place a = vertices_.at(i);
        const Place b = vertices_.at(k);
        const Segment s{a.x, a.y, b.x, b.y};
        if (!segments_.isNew(s, vertices_.placesRepeat()))
            return;
        listed_.push_back({s, i, k});
        segments_.add(s);
    }

    int n_;
    PassVertices vertices_;
    std::vector<Diagonal>& listed_;
    ListedSegments segments_;
};

}  // namespace

int32_t DiagonalTarget(int n)
{
    // The product wraps as 32-bit arithmetic does (from n = 46343 on); 64 bits keep it defined.
    const auto product = static_cast<int32_t>(int64_t{n} * (int64_t{n} - 3));
    return product / 2;
}

bool AreNonAdjacent(int a, int b, int n)
{
    const int64_t step = int64_t{b} - a;
    if (step == 0 || step == 1 || step == -1)
        return false;
    return !(a == 0 && b == n - 1);
}

bool IsNewSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const LineList& list)
{
    const std::string forward = SegmentLine(x1, y1, x2, y2);
    for (const std::string& line : list.lines())
        if (line == forward)
            return false;
    const std::string reverse = SegmentLine(x2, y2, x1, y1);
    for (const std::string& line : list.lines())
        if (line == reverse)
            return false;
    return true;
}

void ListDiagonals(const LineList& ordered, std::vector<Diagonal>& listed)
{
    const int n = ordered.count();
    const int64_t target = DiagonalTarget(n);
    // Room for what the listing can reach, though never much up front: a wrapped target may ask for
    // more than memory holds, and then the listing fails where it runs out, not here.
    const int64_t distinctCount = int64_t{n} * (n - 3) / 2;
    listed.reserve(static_cast<size_t>(std::clamp<int64_t>(std::min(target, distinctCount), 0, int64_t{1} << 26)));
    Listing listing(ordered, listed);
    for (int i = 0; i < n; ++i) {
        if (static_cast<int64_t>(listed.size()) >= target)
            return;
        listing.pass(i);
    }
}

void BuildDiagonals(const LineList& ordered, LineList& UHLOBUFFER) { BuildDiagonalsListing(ordered, UHLOBUFFER); }

std::vector<Diagonal> BuildDiagonalsListing(const LineList& ordered, LineList& UHLOBUFFER)
{
    UHLOBUFFER.clear();
    std::vector<Diagonal> listed;
    const auto write = [&] {
        std::vector<std::string> lines;
        lines.reserve(listed.size());
        for (const Diagonal& d : listed)
            lines.push_back(DiagonalLine(d.segment));
        UHLOBUFFER.replaceAll(std::move(lines));
    };
    try {
        ListDiagonals(ordered, listed);
    } catch (...) {
        write();  // a faulty line leaves the lines listed before it, as listing them one by one would
        throw;
    }
    write();
    return listed;
}
