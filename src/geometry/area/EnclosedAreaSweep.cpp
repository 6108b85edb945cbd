#include "geometry/area/EnclosedAreaSweep.h"

#include "geometry/Orientation.h"
#include "geometry/Segment.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory_resource>
#include <set>
#include <vector>

namespace enclosed_area {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
// What a step of the sweep costs the progress meter: from a fraction of a microsecond to a few.
constexpr int64_t kEffortOfAStep = 256;

// An edge that is not upright, from its left end (x0, y0) to its right end (x1, y1), in local
// coordinates.
using SweepEdge = SegmentOf<int64_t>;

// > 0 when (px, py) lies above the segment's line, < 0 below. Products stay below 2^65.
Int128 Side(const SweepEdge& s, int64_t px, int64_t py) { return Orientation(s.x0, s.y0, s.x1, s.y1, px, py); }

// > 0 when b rises more steeply than a.
Int128 SlopeDifference(const SweepEdge& a, const SweepEdge& b) { return CrossProduct(a.dx(), a.dy(), b.dx(), b.dy()); }

// The edges crossing the sweep line along one line, with what the sweep keeps of them while they
// do. Edges on one line that cross the sweep line at once overlap there, so they form one entry (a
// bundle): the sweep meets the bundle once at each point of it, however many edges it holds, and
// its boundary count is that of its edges together (how many there are is kept aside). The entry
// keeps the line as a segment from a point behind the sweep to the furthest right end of its edges
// (searches read it here rather than from a table elsewhere in memory), the winding number just
// below it and the last point where the sweep met it. The entry of a node may be replaced in place
// when the order of the bundles through a point is rewritten; the set stays ordered.
struct Entry {
    mutable SweepEdge segment;
    mutable RationalPoint lastMet;
    mutable uint32_t id;  // the first of its edges, which names it while it lasts
    mutable int32_t windingBelow;
    mutable int32_t direction;  // of its edges together: each +1 rightwards, -1 leftwards
};

// Slopes ascending: the order of edges through a point just right of it.
bool BySlope(const Entry& a, const Entry& b) { return SlopeDifference(a.segment, b.segment) > 0; }

struct WholeKey {
    int64_t x, y;
};

// The crossings ahead, at most one for each bundle (with the bundle above it), earliest first: a
// binary heap of the points' doubles, their exact values kept aside in slots that are read only
// when the doubles are too close to tell. Bundles go by their ids, which are edge numbers.
class CrossingQueue {
public:
    explicit CrossingQueue(size_t edges) : place_(edges, kNone) {}

    bool empty() const { return heap_.empty(); }
    uint32_t firstId() const { return heap_[0].id; }
    SweepPoint first() const { return {exact_[heap_[0].slot], heap_[0].x, heap_[0].y}; }

    // The bundle's crossing, replacing the one it had.
    void set(uint32_t id, const SweepPoint& p)
    {
        uint32_t at = place_[id];
        if (at == kNone) {
            uint32_t slot;
            if (freeSlots_.empty()) {
                slot = static_cast<uint32_t>(exact_.size());
                exact_.push_back(p.exact);
            } else {
                slot = freeSlots_.back();
                freeSlots_.pop_back();
                exact_[slot] = p.exact;
            }
            at = static_cast<uint32_t>(heap_.size());
            heap_.push_back({p.x, p.y, id, slot});
            siftUp(at);
            return;
        }
        Item& item = heap_[at];
        const bool sooner = ComparePoints(p.x, p.y, p.exact, item.x, item.y, exact_[item.slot]) < 0;
        item.x = p.x;
        item.y = p.y;
        exact_[item.slot] = p.exact;
        if (sooner)
            siftUp(at);
        else
            siftDown(at);
    }

    void clear(uint32_t id)
    {
        const uint32_t at = place_[id];
        if (at == kNone)
            return;
        place_[id] = kNone;
        freeSlots_.push_back(heap_[at].slot);
        const Item last = heap_.back();
        heap_.pop_back();
        if (at == heap_.size())
            return;
        heap_[at] = last;
        place_[last.id] = at;
        siftUp(at);
        siftDown(place_[last.id]);
    }

private:
    struct Item {
        double x, y;
        uint32_t id, slot;
    };

    bool earlier(const Item& a, const Item& b) const
    {
        return ComparePoints(a.x, a.y, exact_[a.slot], b.x, b.y, exact_[b.slot]) < 0;
    }

    // Puts an item at a place of the heap, and notes the place.
    void put(size_t at, const Item& item)
    {
        heap_[at] = item;
        place_[item.id] = static_cast<uint32_t>(at);
    }

    void siftUp(size_t at)
    {
        const Item item = heap_[at];
        for (size_t parent; at > 0 && earlier(item, heap_[parent = (at - 1) / 2]); at = parent)
            put(at, heap_[parent]);
        put(at, item);
    }

    void siftDown(size_t at)
    {
        const Item item = heap_[at];
        const size_t size = heap_.size();
        for (size_t child; (child = 2 * at + 1) < size; at = child) {
            if (child + 1 < size && earlier(heap_[child + 1], heap_[child]))
                ++child;
            if (!earlier(heap_[child], item))
                break;
            put(at, heap_[child]);
        }
        put(at, item);
    }

    std::vector<Item> heap_;
    std::vector<uint32_t> place_;
    std::vector<RationalPoint> exact_;
    std::vector<uint32_t> freeSlots_;
};

}  // namespace

class OutlineSweep::State {
public:
    State(const PolygonVertices& outline, const Extents& extents);

    template <typename Sum> SweepOutcome run(Sum& sum, WorkProgress& progress, int64_t offset);

    bool simple = true;

private:
    // The order of the bundles crossing the sweep line, bottom to top, just after the point being
    // swept; no two lie on one line. Whole entries are compared only while a vertex is being swept
    // (insertions happen only there), and points are located only at vertices.
    struct Order {
        using is_transparent = void;
        const State* state;

        bool operator()(const Entry& a, const Entry& b) const { return state->below(a, b); }
        bool operator()(const Entry& a, const WholeKey& p) const { return Side(a.segment, p.x, p.y) > 0; }
        bool operator()(const WholeKey& p, const Entry& a) const { return Side(a.segment, p.x, p.y) < 0; }
    };
    using Status = std::pmr::set<Entry, Order>;
    using Node = Status::iterator;

    SweepEdge segmentOf(size_t edge) const;
    int direction(size_t edge) const;  // +1 rightwards, -1 leftwards, 0 upright or no length
    bool below(const Entry& a, const Entry& b) const;
    bool contains(const Entry& entry, const SweepPoint& p) const;
    int64_t boundaryCount(const Entry& entry) const;

    // The bundles in the status through the current point: from `first` up to (not including)
    // `last`, with `under` the bundle just below them (or the end).
    struct Run {
        Node first, last, under;
    };

    // The vertices at the current point, taken from byPoint from `next` on.
    void meetVertices(const std::vector<uint32_t>& byPoint, size_t& next, uint32_t& anchor);

    // The phases of sweeping one point, in order.
    template <typename Sum> void sweepPoint(Sum& sum, uint32_t anchor);
    void leaveUprightSpan();
    Run runThrough(uint32_t anchor);
    template <typename Sum> void endPieces(Sum& sum);
    void leaveBundles();
    void orderAfter(Node under);
    void addStarting();
    void rewrite(const Run& run);
    void scheduleAround(const Run& run);
    template <typename Sum> void crossUprights(Sum& sum, Node above);

    // The crossing of a (below) and b (above) right of the current point becomes a's pending
    // crossing, or a has none.
    void schedule(const Entry& a, const Entry& b);

    size_t n_;
    std::vector<int64_t> x_, y_;
    // The bundle of each edge in the status, by id; and by bundle id, its node and its edges.
    std::vector<uint32_t> bundle_;
    std::vector<Node> node_;
    std::vector<uint32_t> edgesIn_;
    CrossingQueue queue_;

    std::pmr::unsynchronized_pool_resource pool_;
    Status status_;
    SweepPoint current_;

    // The upright edges starting at the current x: the highest top among them.
    bool uprightOpen_ = false;
    int64_t uprightX_ = 0, uprightTop_ = 0;

    // Scratch for one point.
    std::vector<Node> before_;
    std::vector<Entry> starting_, merged_, after_;
    std::vector<uint32_t> startingEdges_, endingEdges_;
    struct Upright {
        int64_t top;
        int32_t windingChange;
    };
    std::vector<Upright> uprights_;
};

OutlineSweep::State::State(const PolygonVertices& outline, const Extents& extents)
    : n_(outline.x.size()), queue_(n_), status_(Order{this}, &pool_)
{
    const int32_t loX = extents.minX, loY = extents.minY;
    x_.resize(n_);
    y_.resize(n_);
    for (size_t i = 0; i < n_; ++i) {
        x_[i] = int64_t{outline.x[i]} - loX;
        y_[i] = int64_t{outline.y[i]} - loY;
    }
    bundle_.resize(n_);
    node_.resize(n_);
    edgesIn_.resize(n_);
}

SweepEdge OutlineSweep::State::segmentOf(size_t e) const
{
    const size_t f = e + 1 < n_ ? e + 1 : 0;
    if (x_[e] < x_[f] || (x_[e] == x_[f] && y_[e] <= y_[f]))
        return {x_[e], y_[e], x_[f], y_[f]};
    return {x_[f], y_[f], x_[e], y_[e]};
}

int OutlineSweep::State::direction(size_t e) const
{
    const size_t f = e + 1 < n_ ? e + 1 : 0;
    return (x_[e] < x_[f]) - (x_[e] > x_[f]);
}

bool OutlineSweep::State::below(const Entry& a, const Entry& b) const
{
    const SweepEdge &s = a.segment, &t = b.segment;
    const auto px = static_cast<int64_t>(current_.exact.x);
    // y of each at px, as (ly * dx + (px - lx) * dy) / dx; the cross products stay below 2^98.
    const Int128 ya = Int128{s.y0} * s.dx() + Int128{px - s.x0} * s.dy();
    const Int128 yb = Int128{t.y0} * t.dx() + Int128{px - t.x0} * t.dy();
    const Int128 left = ya * t.dx(), right = yb * s.dx();
    if (left != right)
        return left < right;
    const Int128 turn = SlopeDifference(s, t);
    if (turn != 0)
        return turn > 0;
    return a.id < b.id;
}

bool OutlineSweep::State::contains(const Entry& entry, const SweepPoint& p) const
{
    const SweepEdge& s = entry.segment;
    const RationalPoint& q = p.exact;
    if (q.d == 1)
        return Side(s, static_cast<int64_t>(q.x), static_cast<int64_t>(q.y)) == 0;
    // dx * (y - ly * d) - dy * (x - lx * d) = 0, each factor below 2^99; decided in doubles
    // unless they are too close to tell.
    const Int128 u = q.y - Int128{s.y0} * q.d, v = q.x - Int128{s.x0} * q.d;
    const double a = static_cast<double>(s.dx()) * static_cast<double>(u);
    const double b = static_cast<double>(s.dy()) * static_cast<double>(v);
    if (std::fabs(a - b) > 0x1p-50 * (std::fabs(a) + std::fabs(b)))
        return false;
    return SignOfDifference(s.dx(), u, s.dy(), v) == 0;
}

int64_t OutlineSweep::State::boundaryCount(const Entry& entry) const
{
    // The edges of a bundle lie one above another with the windings between them; only the
    // lowest and the highest winding decide whether the bundle bounds the region.
    const int32_t under = entry.windingBelow, over = under + entry.direction;
    return int64_t{under != 0} - int64_t{over != 0};
}

void OutlineSweep::State::schedule(const Entry& a, const Entry& b)
{
    const SweepEdge &s = a.segment, &t = b.segment;
    // a below b meets b ahead only when it rises more steeply.
    Int128 denominator = SlopeDifference(s, t);
    if (denominator < 0) {
        const int64_t ex = t.x0 - s.x0, ey = t.y0 - s.y0;
        // a.L + (tn / den) * a.d = b.L + (un / den) * b.d
        const Int128 tn = CrossProduct(t.dx(), t.dy(), ex, ey);
        const Int128 un = CrossProduct(s.dx(), s.dy(), ex, ey);
        denominator = -denominator;
        // Only a meeting inside both: a right end is a vertex, swept anyway, and every bundle
        // through it is found there next to the one that ends.
        if (tn > 0 && tn < denominator && un > 0 && un < denominator) {
            const SweepPoint p = CrossingPoint(Int128{s.x0} * denominator + tn * s.dx(),
                                               Int128{s.y0} * denominator + tn * s.dy(), denominator);
            if (ComparePoints(p, current_) > 0) {
                queue_.set(a.id, p);
                return;
            }
        }
    }
    queue_.clear(a.id);
}

template <typename Sum> SweepOutcome OutlineSweep::State::run(Sum& sum, WorkProgress& progress, int64_t offset)
{
    // The vertices by (x, y): x in the high half of a key, y in the low one, both below 2^32.
    std::vector<uint32_t> byPoint(n_);
    {
        std::vector<std::pair<uint64_t, uint32_t>> keyed(n_);
        for (size_t i = 0; i < n_; ++i)
            keyed[i] = {static_cast<uint64_t>(x_[i]) << 32 | static_cast<uint64_t>(y_[i]), static_cast<uint32_t>(i)};
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < n_; ++i)
            byPoint[i] = keyed[i].second;
    }
    progress.reach(offset, 0);
    if (!progress.ask())
        return SweepOutcome::Stopped;

    size_t next = 0;
    while (next < n_ || !queue_.empty()) {
        // The next point: a vertex, a crossing, or both at once.
        uint32_t anchor = kNone;  // a bundle in the status through the point, if known
        bool atVertex = next < n_;
        if (atVertex)
            current_ = WholePoint(x_[byPoint[next]], y_[byPoint[next]]);
        if (!queue_.empty()) {
            const SweepPoint crossing = queue_.first();
            const int order = atVertex ? ComparePoints(current_, crossing) : 1;
            if (order >= 0)
                anchor = queue_.firstId();
            if (order > 0) {
                atVertex = false;
                current_ = crossing;
            }
        }

        startingEdges_.clear();
        endingEdges_.clear();
        uprights_.clear();
        if (atVertex)
            meetVertices(byPoint, next, anchor);

        sweepPoint(sum, anchor);
        if (!progress.reach(offset + static_cast<int64_t>(next), kEffortOfAStep))
            return SweepOutcome::Stopped;
    }
    return SweepOutcome::Finished;
}

void OutlineSweep::State::meetVertices(const std::vector<uint32_t>& byPoint, size_t& next, uint32_t& anchor)
{
    // The vertices at the current point, and their edges: those that start here, those that end
    // here (in the status, so their bundles are anchors), and upright ones.
    int vertices = 0;
    const int64_t px = static_cast<int64_t>(current_.exact.x), py = static_cast<int64_t>(current_.exact.y);
    while (next < n_ && x_[byPoint[next]] == px && y_[byPoint[next]] == py) {
        const uint32_t v = byPoint[next++];
        ++vertices;
        for (const size_t e : {v == 0 ? n_ - 1 : size_t{v} - 1, size_t{v}}) {
            const SweepEdge s = segmentOf(e);
            if (s.x0 != s.x1) {
                if (s.x0 == px && s.y0 == py)
                    startingEdges_.push_back(static_cast<uint32_t>(e));
                else
                    endingEdges_.push_back(static_cast<uint32_t>(e));
            } else if (s.y0 != s.y1 && s.y0 == py) {
                // Crossing an upright edge rightwards changes the winding by 1 where it goes
                // down, by -1 where it goes up.
                const size_t f = e + 1 < n_ ? e + 1 : 0;
                uprights_.push_back({s.y1, y_[f] > y_[e] ? -1 : 1});
            }
        }
    }
    if (vertices > 1)
        simple = false;  // a repeated vertex
    if (anchor == kNone && !endingEdges_.empty())
        anchor = bundle_[endingEdges_.front()];
}

template <typename Sum> void OutlineSweep::State::sweepPoint(Sum& sum, uint32_t anchor)
{
    leaveUprightSpan();
    const Run run = runThrough(anchor);
    endPieces(sum);
    leaveBundles();
    orderAfter(run.under);
    rewrite(run);
    scheduleAround(run);
    crossUprights(sum, run.last);
}

void OutlineSweep::State::leaveUprightSpan()
{
    // A point strictly inside the span of an upright edge at this x.
    const RationalPoint& q = current_.exact;
    if (uprightOpen_) {
        if (q.x != Int128{uprightX_} * q.d)
            uprightOpen_ = false;
        else if (q.y < Int128{uprightTop_} * q.d)
            simple = false;
    }
}

OutlineSweep::State::Run OutlineSweep::State::runThrough(uint32_t anchor)
{
    // The bundles through p lie next to each other in the status.
    const SweepPoint& p = current_;
    const Node end = status_.end();
    Run run{end, end, end};
    if (anchor != kNone) {
        run.first = node_[anchor];
        run.last = std::next(run.first);
        while (run.first != status_.begin()) {
            run.under = std::prev(run.first);
            if (!contains(*run.under, p))
                break;
            run.first = run.under;
            run.under = end;
        }
    } else {
        run.first = run.last =
            status_.lower_bound(WholeKey{static_cast<int64_t>(p.exact.x), static_cast<int64_t>(p.exact.y)});
        if (run.first != status_.begin())
            run.under = std::prev(run.first);
    }
    before_.clear();
    for (Node it = run.first; it != run.last; ++it)
        before_.push_back(it);
    while (run.last != end && contains(*run.last, p))
        before_.push_back(run.last++);
    return run;
}

template <typename Sum> void OutlineSweep::State::endPieces(Sum& sum)
{
    // The pieces that end here.
    for (const Node& it : before_)
        if (const int64_t net = boundaryCount(*it))
            sum.piece(net, it->lastMet, current_.exact);
}

void OutlineSweep::State::leaveBundles()
{
    // The edges that end here leave their bundles; a bundle they leave empty ends here.
    for (const uint32_t e : endingEdges_) {
        const uint32_t id = bundle_[e];
        --edgesIn_[id];
        node_[id]->direction -= direction(e);
    }
}

void OutlineSweep::State::orderAfter(Node under)
{
    // The bundles that go on through p and the edges that start there, bottom to top just after
    // it: ascending slopes.
    const RationalPoint& q = current_.exact;
    after_.clear();
    for (const Node& it : before_)
        if (edgesIn_[it->id] > 0) {
            after_.push_back(*it);
            simple = false;  // an edge passes through p
        }
    std::sort(after_.begin(), after_.end(), BySlope);  // no two on one line
    if (!startingEdges_.empty())
        addStarting();

    int32_t winding = under == status_.end() ? 0 : under->windingBelow + under->direction;
    for (Entry& entry : after_) {
        entry.lastMet = q;
        entry.windingBelow = winding;
        winding += entry.direction;
    }
}

void OutlineSweep::State::addStarting()
{
    // Each starting edge, its slope's place among the bundles going on: a bundle before the edges
    // starting on its line, which join it, or else the first of them, which the others join.
    starting_.clear();
    for (const uint32_t e : startingEdges_) {
        starting_.push_back({segmentOf(e), {}, e, 0, direction(e)});
        bundle_[e] = e;
        edgesIn_[e] = 1;
    }
    std::sort(starting_.begin(), starting_.end(), [](const Entry& a, const Entry& b) {
        const Int128 turn = SlopeDifference(a.segment, b.segment);
        return turn != 0 ? turn > 0 : a.id < b.id;
    });
    merged_.clear();
    std::merge(after_.begin(), after_.end(), starting_.begin(), starting_.end(), std::back_inserter(merged_), BySlope);
    after_.clear();
    for (const Entry& entry : merged_) {
        if (after_.empty() || SlopeDifference(after_.back().segment, entry.segment) != 0) {
            after_.push_back(entry);
            continue;
        }
        Entry& bundle = after_.back();
        bundle.direction += entry.direction;
        if (entry.segment.x1 > bundle.segment.x1) {
            bundle.segment.x1 = entry.segment.x1;
            bundle.segment.y1 = entry.segment.y1;
        }
        bundle_[entry.id] = bundle.id;
        edgesIn_[entry.id] = 0;
        ++edgesIn_[bundle.id];
    }
}

void OutlineSweep::State::rewrite(const Run& run)
{
    // Every bundle of the run loses its crossing but the new top one, which gets a new one below.
    for (const Node& it : before_)
        if (after_.empty() || it->id != after_.back().id)
            queue_.clear(it->id);

    // Rewrite the run of nodes in the new order, reusing nodes where it can.
    const size_t kept = std::min(before_.size(), after_.size());
    for (size_t i = 0; i < kept; ++i) {
        const Entry& entry = *before_[i];
        entry.segment = after_[i].segment;
        entry.lastMet = after_[i].lastMet;
        entry.id = after_[i].id;
        entry.windingBelow = after_[i].windingBelow;
        entry.direction = after_[i].direction;
        node_[after_[i].id] = before_[i];
    }
    for (size_t i = kept; i < before_.size(); ++i)
        status_.erase(before_[i]);
    for (size_t i = kept; i < after_.size(); ++i)
        node_[after_[i].id] = status_.insert(run.last, after_[i]);
}

void OutlineSweep::State::scheduleAround(const Run& run)
{
    const Node end = status_.end();
    if (run.under != end) {
        const Node above = after_.empty() ? run.last : node_[after_.front().id];
        if (above != end)
            schedule(*run.under, *above);
        else
            queue_.clear(run.under->id);
    }
    if (!after_.empty()) {
        if (run.last != end)
            schedule(*node_[after_.back().id], *run.last);
        else
            queue_.clear(after_.back().id);
    }
}

template <typename Sum> void OutlineSweep::State::crossUprights(Sum& sum, Node above)
{
    // Upright edges starting here. The bundles crossing one strictly inside its span change their
    // windings there: their pieces end on it and new ones start, all at once, before the sweep
    // moves up this x (nothing up there reads their windings before that). Anything crossing
    // the span makes the outline not simple.
    const auto x = static_cast<int64_t>(current_.exact.x);
    for (const Upright& upright : uprights_) {
        for (Node it = above; it != status_.end() && Side(it->segment, x, upright.top) > 0; ++it) {
            simple = false;
            const SweepEdge& s = it->segment;
            const RationalPoint there =
                CrossingPoint(Int128{x} * s.dx(), Int128{s.y0} * s.dx() + Int128{x - s.x0} * s.dy(), s.dx()).exact;
            if (const int64_t net = boundaryCount(*it))
                sum.piece(net, it->lastMet, there);
            it->windingBelow += upright.windingChange;
            it->lastMet = there;
        }
        if (!uprightOpen_) {
            uprightOpen_ = true;
            uprightX_ = x;
            uprightTop_ = upright.top;
        } else {
            uprightTop_ = std::max(uprightTop_, upright.top);
        }
    }
}

OutlineSweep::OutlineSweep(const PolygonVertices& outline, const Extents& extents)
    : state_(std::make_unique<State>(outline, extents))
{}

OutlineSweep::~OutlineSweep() = default;

template <typename Sum> SweepOutcome OutlineSweep::run(Sum& sum, WorkProgress& progress, int64_t offset)
{
    return state_->run(sum, progress, offset);
}

bool OutlineSweep::simple() const { return state_->simple; }

template SweepOutcome OutlineSweep::run(FilteredSum&, WorkProgress&, int64_t);
template SweepOutcome OutlineSweep::run(FixedPointSum&, WorkProgress&, int64_t);
template SweepOutcome OutlineSweep::run(ExactSum&, WorkProgress&, int64_t);

}  // namespace enclosed_area
