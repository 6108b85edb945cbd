#include "geometry/simplicity/EdgeSweep.h"

#include "geometry/polygon/StableKeySort.h"
#include "geometry/simplicity/EdgeMeeting.h"

#include <memory_resource>
#include <set>
#include <vector>

namespace {

// Order of the edges across the sweep line, bottom to top. Each edge is compared where the later of
// the two left ends lies: edges that do not meet keep one order wherever both cross the sweep line.
// Left and right are taken left to right, then bottom to top, so an upright edge is swept as if
// tilted a little, its lower end first.
struct EdgeBelow {
    const OutlineEdges* e;

    uint32_t left(uint32_t edge) const { return e->before(edge, e->next(edge)) ? edge : e->next(edge); }
    uint32_t right(uint32_t edge) const { return e->before(edge, e->next(edge)) ? e->next(edge) : edge; }

    bool operator()(uint32_t a, uint32_t b) const
    {
        if (a == b)
            return false;
        const uint32_t la = left(a), ra = right(a), lb = left(b), rb = right(b);
        if (la == lb)
            return e->side(la, ra, rb) > 0;  // b leaves the shared end above a
        if (e->before(lb, la)) {
            const int side = e->side(lb, rb, la);
            return side != 0 ? side < 0 : e->side(lb, rb, ra) < 0;
        }
        const int side = e->side(la, ra, lb);
        return side != 0 ? side > 0 : e->side(la, ra, rb) > 0;
    }
};

// A vertex keyed so that its key orders it left to right, then bottom to top.
uint64_t PlaceKey(int32_t x, int32_t y)
{
    return (uint64_t{static_cast<uint32_t>(x) ^ 0x80000000u} << 32) | (static_cast<uint32_t>(y) ^ 0x80000000u);
}

class Sweep {
public:
    explicit Sweep(const OutlineEdges& edges)
        : edges_(edges), crossing_(EdgeBelow{&edges}, &pool_), at_(edges.n, crossing_.end())
    {
    }

    // The edges at vertex v leave the order, then the edges starting there enter it; false as soon
    // as two edges side by side meet.
    bool visit(uint32_t v)
    {
        const uint32_t previous = v == 0 ? edges_.n - 1 : v - 1;
        for (const uint32_t edge : {previous, v})
            if (at_[edge] != crossing_.end() && !leave(edge))
                return false;
        for (const uint32_t edge : {previous, v})
            if (at_[edge] == crossing_.end() && !entered_[edge] && !enter(edge))
                return false;
        return true;
    }

private:
    using Order = std::pmr::set<uint32_t, EdgeBelow>;

    bool leave(uint32_t edge)
    {
        const Order::iterator at = at_[edge];
        const Order::iterator above = std::next(at);
        const bool meet = at != crossing_.begin() && above != crossing_.end() &&
                          EdgesMeet(edges_, *std::prev(at), *above);
        crossing_.erase(at);
        at_[edge] = crossing_.end();
        return !meet;
    }

    bool enter(uint32_t edge)
    {
        entered_[edge] = true;
        const auto [at, inserted] = crossing_.insert(edge);
        if (!inserted)
            return false;  // along the same line as an edge already there, through the same point
        at_[edge] = at;
        if (at != crossing_.begin() && EdgesMeet(edges_, *std::prev(at), edge))
            return false;
        const Order::iterator above = std::next(at);
        return above == crossing_.end() || !EdgesMeet(edges_, edge, *above);
    }

    const OutlineEdges& edges_;
    std::pmr::unsynchronized_pool_resource pool_;  // the order's nodes, reused as edges leave
    Order crossing_;
    std::vector<Order::iterator> at_;          // each edge's place in the order while it crosses
    std::vector<bool> entered_ = std::vector<bool>(edges_.n);
};

}  // namespace

std::optional<bool> SweepFindsNoMeeting(const PolygonVertices& outline, const KeepGoing& keepGoing)
{
    const auto n = static_cast<uint32_t>(outline.x.size());
    std::vector<KeyedIndex> places(n), spare(n);
    for (uint32_t i = 0; i < n; ++i)
        places[i] = {PlaceKey(outline.x[i], outline.y[i]), i};
    StableSortByKey(places, 64, spare);
    spare = {};
    for (uint32_t k = 1; k < n; ++k)
        if (places[k].key == places[k - 1].key)
            return false;  // a repeated vertex

    const OutlineEdges edges{outline, n};
    Sweep sweep(edges);
    // Some 16,000 steps of the order take a few milliseconds.
    constexpr uint32_t kVerticesBetweenAsks = 1u << 14;
    for (uint32_t k = 0; k < n; ++k) {
        if (k % kVerticesBetweenAsks == 0 && keepGoing && !keepGoing(k, n))
            return std::nullopt;
        if (!sweep.visit(places[k].index))
            return false;
    }
    return true;
}
