#include "geometry/simplicity/EdgeSweep.h"
#include "platform/WideIntegers.h"

#include "geometry/Orientation.h"
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/StableKeySort.h"
#include "geometry/simplicity/EdgeMeeting.h"

#include <memory_resource>
#include <set>
#include <vector>

namespace {

// An edge's two ends left to right, then bottom to top, in one record: the order below compares
// edges millions of times, and reads nothing else.
struct SweptEdge {
    int32_t lx, ly, rx, ry;
};

template <typename Product> int Side(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    const Product o = Orientation<Product>(ax, ay, bx, by, cx, cy);
    return o > 0 ? 1 : o < 0 ? -1 : 0;
}

// Order of the edges across the sweep line, bottom to top. Each edge is compared where the later of
// the two left ends lies: edges that do not meet keep one order wherever both cross the sweep line.
// Left and right are taken left to right, then bottom to top, so an upright edge is swept as if
// tilted a little, its lower end first. Product is the orientation's exact type for the span.
template <typename Product> struct EdgeBelow {
    const std::vector<SweptEdge>* edges;

    bool operator()(uint32_t ia, uint32_t ib) const
    {
        if (ia == ib)
            return false;
        const SweptEdge &a = (*edges)[ia], &b = (*edges)[ib];
        if (a.lx == b.lx && a.ly == b.ly)
            return Side<Product>(a.lx, a.ly, a.rx, a.ry, b.rx, b.ry) > 0;  // b leaves the shared end above a
        if (b.lx < a.lx || (b.lx == a.lx && b.ly < a.ly)) {
            const int side = Side<Product>(b.lx, b.ly, b.rx, b.ry, a.lx, a.ly);
            return side != 0 ? side < 0 : Side<Product>(b.lx, b.ly, b.rx, b.ry, a.rx, a.ry) < 0;
        }
        const int side = Side<Product>(a.lx, a.ly, a.rx, a.ry, b.lx, b.ly);
        return side != 0 ? side > 0 : Side<Product>(a.lx, a.ly, a.rx, a.ry, b.rx, b.ry) > 0;
    }
};

// A vertex keyed so that its key orders it left to right, then bottom to top.
uint64_t PlaceKey(int32_t x, int32_t y)
{
    return (uint64_t{static_cast<uint32_t>(x) ^ 0x80000000u} << 32) | (static_cast<uint32_t>(y) ^ 0x80000000u);
}

template <typename Product> class Sweep {
public:
    explicit Sweep(const OutlineEdges& edges)
        : edges_(edges),
          swept_(Swept(edges)),
          crossing_(EdgeBelow<Product>{&swept_}, &pool_),
          at_(edges.n, crossing_.end())
    {}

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
    using Order = std::pmr::set<uint32_t, EdgeBelow<Product>>;

    static std::vector<SweptEdge> Swept(const OutlineEdges& e)
    {
        std::vector<SweptEdge> swept(e.n);
        for (uint32_t i = 0; i < e.n; ++i) {
            const uint32_t j = e.next(i), l = e.before(i, j) ? i : j, r = l == i ? j : i;
            swept[i] = {e.v.x[l], e.v.y[l], e.v.x[r], e.v.y[r]};
        }
        return swept;
    }

    bool leave(uint32_t edge)
    {
        const typename Order::iterator at = at_[edge];
        const typename Order::iterator above = std::next(at);
        const bool meet =
            at != crossing_.begin() && above != crossing_.end() && EdgesMeet(edges_, *std::prev(at), *above);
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
        const typename Order::iterator above = std::next(at);
        return above == crossing_.end() || !EdgesMeet(edges_, edge, *above);
    }

    const OutlineEdges& edges_;
    std::vector<SweptEdge> swept_;
    std::pmr::unsynchronized_pool_resource pool_;  // the order's nodes, reused as edges leave
    Order crossing_;
    std::vector<typename Order::iterator> at_;  // each edge's place in the order while it crosses
    std::vector<bool> entered_ = std::vector<bool>(edges_.n);
};

template <typename Product>
std::optional<bool> SweepInOrder(const OutlineEdges& edges, const std::vector<KeyedIndex>& places,
                                 WorkProgress& progress)
{
    Sweep<Product> sweep(edges);
    // A step of the order (a vertex's edges in and out of the ordered set) takes some 200 ns.
    constexpr int64_t kEffortPerVertex = 200;
    progress.setTotal(edges.n);
    if (!progress.ask())
        return std::nullopt;
    for (uint32_t k = 0; k < edges.n; ++k) {
        if (!progress.reach(k, kEffortPerVertex))
            return std::nullopt;
        if (!sweep.visit(places[k].index))
            return false;
    }
    return true;
}

}  // namespace

std::optional<bool> SweepFindsNoMeeting(const PolygonVertices& outline, WorkProgress& progress)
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
    // Coordinates that span less than 2^31 on each axis keep the cross products within 64 bits.
    const Extents extents = ExtentsOf(outline.x, outline.y);
    constexpr int64_t kNarrow = int64_t{1} << 31;
    if (int64_t{extents.maxX} - extents.minX < kNarrow && int64_t{extents.maxY} - extents.minY < kNarrow)
        return SweepInOrder<int64_t>(edges, places, progress);
    return SweepInOrder<Int128>(edges, places, progress);
}
