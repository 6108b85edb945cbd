#include "geometry/EnclosedAreaSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace enclosed_area {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// An edge that is not upright, from its left end L to its right end R, in local coordinates.
struct Segment {
    int64_t lx, ly, rx, ry;

    int64_t dx() const { return rx - lx; }
    int64_t dy() const { return ry - ly; }
};

// > 0 when (px, py) lies above the segment's line, < 0 below. Products stay below 2^65.
Int128 Side(const Segment& s, int64_t px, int64_t py)
{
    return Int128{s.dx()} * (py - s.ly) - Int128{s.dy()} * (px - s.lx);
}

// > 0 when b rises more steeply than a.
Int128 SlopeDifference(const Segment& a, const Segment& b)
{
    return Int128{a.dx()} * b.dy() - Int128{a.dy()} * b.dx();
}

// A status entry: the edge may be replaced in place when the order of edges through a point is
// rewritten, which keeps the set ordered.
struct Entry {
    mutable uint32_t edge;
};

struct WholeKey {
    int64_t x, y;
};

}  // namespace

class OutlineSweep::State {
public:
    explicit State(const PolygonVertices& outline);

    template <typename Sum>
    SweepOutcome run(Sum& sum, SweepProgress& progress, bool untilNotSimple);

    bool simple = true;

private:
    // The order of the edges crossing the sweep line, bottom to top, just after the point being
    // swept; ties (collinear edges) by index. Whole edges are compared only while a vertex is
    // being swept (insertions happen only there); points are located only at vertices.
    struct Order {
        using is_transparent = void;
        const State* state;

        bool operator()(const Entry& a, const Entry& b) const { return state->below(a.edge, b.edge); }
        bool operator()(const Entry& a, const WholeKey& p) const { return Side(state->segment_[a.edge], p.x, p.y) > 0; }
        bool operator()(const WholeKey& p, const Entry& a) const { return Side(state->segment_[a.edge], p.x, p.y) < 0; }
    };
    using Status = std::set<Entry, Order>;
    using Node = Status::iterator;

    bool below(uint32_t a, uint32_t b) const;
    bool contains(uint32_t edge, const SweepPoint& p) const;
    bool endsAt(uint32_t edge, const SweepPoint& p) const;
    int64_t boundaryCount(uint32_t edge) const;

    template <typename Sum>
    void sweepPoint(Sum& sum, uint32_t crossingEdge);

    // The crossing of a (below) and b (above) right of the current point, if they have one.
    void schedule(uint32_t a, uint32_t b);
    void enqueue(uint32_t edge);
    void dequeue(uint32_t edge);
    bool earlier(uint32_t a, uint32_t b) const { return ComparePoints(pending_[a], pending_[b]) < 0; }
    void siftUp(size_t at);
    void siftDown(size_t at);

    size_t n_;
    std::vector<int64_t> x_, y_;
    std::vector<Segment> segment_;
    std::vector<int8_t> direction_;  // +1 rightwards, -1 leftwards, 0 upright or no length
    std::vector<int32_t> windingBelow_;
    std::vector<RationalPoint> lastMet_;
    std::vector<Node> node_;
    std::vector<SweepPoint> pending_;  // the crossing of each edge with the edge above it
    std::vector<uint32_t> heap_;
    std::vector<uint32_t> heapPlace_;

    Status status_;
    SweepPoint current_;

    // The upright edges starting at the current x: the highest top among them.
    bool uprightOpen_ = false;
    int64_t uprightX_ = 0, uprightTop_ = 0;

    // Scratch for one point.
    std::vector<Node> before_;
    std::vector<uint32_t> after_, starting_;
    std::vector<int64_t> uprightTops_;
};

OutlineSweep::State::State(const PolygonVertices& outline)
    : n_(outline.x.size()), status_(Order{this})
{
    const auto [loX, hiX] = std::minmax_element(outline.x.begin(), outline.x.end());
    const auto [loY, hiY] = std::minmax_element(outline.y.begin(), outline.y.end());
    (void)hiX;
    (void)hiY;
    x_.resize(n_);
    y_.resize(n_);
    for (size_t i = 0; i < n_; ++i) {
        x_[i] = int64_t{outline.x[i]} - *loX;
        y_[i] = int64_t{outline.y[i]} - *loY;
    }
    segment_.resize(n_);
    direction_.resize(n_);
    for (size_t e = 0; e < n_; ++e) {
        const size_t f = e + 1 < n_ ? e + 1 : 0;
        if (x_[e] < x_[f]) {
            segment_[e] = {x_[e], y_[e], x_[f], y_[f]};
            direction_[e] = 1;
        } else if (x_[e] > x_[f]) {
            segment_[e] = {x_[f], y_[f], x_[e], y_[e]};
            direction_[e] = -1;
        } else {
            segment_[e] = {x_[e], std::min(y_[e], y_[f]), x_[e], std::max(y_[e], y_[f])};
            direction_[e] = 0;
        }
    }
    windingBelow_.resize(n_);
    lastMet_.resize(n_);
    node_.resize(n_);
    pending_.resize(n_);
    heapPlace_.assign(n_, kNone);
}

bool OutlineSweep::State::below(uint32_t a, uint32_t b) const
{
    const Segment &s = segment_[a], &t = segment_[b];
    const auto px = static_cast<int64_t>(current_.exact.x);
    // y of each at px, as (ly * dx + (px - lx) * dy) / dx; the cross products stay below 2^98.
    const Int128 ya = Int128{s.ly} * s.dx() + Int128{px - s.lx} * s.dy();
    const Int128 yb = Int128{t.ly} * t.dx() + Int128{px - t.lx} * t.dy();
    const Int128 left = ya * t.dx(), right = yb * s.dx();
    if (left != right)
        return left < right;
    const Int128 turn = SlopeDifference(s, t);
    if (turn != 0)
        return turn > 0;
    return a < b;
}

bool OutlineSweep::State::contains(uint32_t edge, const SweepPoint& p) const
{
    const Segment& s = segment_[edge];
    const RationalPoint& q = p.exact;
    if (q.d == 1)
        return Side(s, static_cast<int64_t>(q.x), static_cast<int64_t>(q.y)) == 0;
    // dx * (y - ly * d) - dy * (x - lx * d) = 0, each factor below 2^99; decided in doubles
    // unless they are too close to tell.
    const Int128 u = q.y - Int128{s.ly} * q.d, v = q.x - Int128{s.lx} * q.d;
    const double a = static_cast<double>(s.dx()) * static_cast<double>(u);
    const double b = static_cast<double>(s.dy()) * static_cast<double>(v);
    if (std::fabs(a - b) > 0x1p-50 * (std::fabs(a) + std::fabs(b)))
        return false;
    return SignOfDifference(s.dx(), u, s.dy(), v) == 0;
}

bool OutlineSweep::State::endsAt(uint32_t edge, const SweepPoint& p) const
{
    const Segment& s = segment_[edge];
    return p.exact.d == 1 && p.exact.x == s.rx && p.exact.y == s.ry;
}

int64_t OutlineSweep::State::boundaryCount(uint32_t edge) const
{
    const int32_t under = windingBelow_[edge], over = under + direction_[edge];
    return int64_t{under != 0} - int64_t{over != 0};
}

void OutlineSweep::State::schedule(uint32_t a, uint32_t b)
{
    const Segment &s = segment_[a], &t = segment_[b];
    // a below b meets b ahead only when it rises more steeply.
    Int128 denominator = SlopeDifference(s, t);
    if (denominator >= 0)
        return;
    const int64_t ex = t.lx - s.lx, ey = t.ly - s.ly;
    // a.L + (tn / den) * a.d = b.L + (un / den) * b.d
    Int128 tn = Int128{ex} * t.dy() - Int128{ey} * t.dx();
    Int128 un = Int128{ex} * s.dy() - Int128{ey} * s.dx();
    denominator = -denominator;
    tn = -tn;
    un = -un;
    if (tn < 0 || tn > denominator || un < 0 || un > denominator)
        return;
    SweepPoint p = CrossingPoint(Int128{s.lx} * denominator + tn * s.dx(), Int128{s.ly} * denominator + tn * s.dy(), denominator);
    if (ComparePoints(p, current_) <= 0)
        return;
    pending_[a] = p;
    enqueue(a);
}

void OutlineSweep::State::enqueue(uint32_t edge)
{
    if (heapPlace_[edge] != kNone) {
        const size_t at = heapPlace_[edge];
        siftUp(at);
        siftDown(heapPlace_[edge]);
        return;
    }
    heapPlace_[edge] = static_cast<uint32_t>(heap_.size());
    heap_.push_back(edge);
    siftUp(heap_.size() - 1);
}

void OutlineSweep::State::dequeue(uint32_t edge)
{
    const uint32_t at = heapPlace_[edge];
    if (at == kNone)
        return;
    heapPlace_[edge] = kNone;
    const uint32_t last = heap_.back();
    heap_.pop_back();
    if (at == heap_.size())
        return;
    heap_[at] = last;
    heapPlace_[last] = at;
    siftUp(at);
    siftDown(heapPlace_[last]);
}

void OutlineSweep::State::siftUp(size_t at)
{
    const uint32_t edge = heap_[at];
    while (at > 0) {
        const size_t parent = (at - 1) / 2;
        if (!earlier(edge, heap_[parent]))
            break;
        heap_[at] = heap_[parent];
        heapPlace_[heap_[at]] = static_cast<uint32_t>(at);
        at = parent;
    }
    heap_[at] = edge;
    heapPlace_[edge] = static_cast<uint32_t>(at);
}

void OutlineSweep::State::siftDown(size_t at)
{
    const uint32_t edge = heap_[at];
    const size_t size = heap_.size();
    for (;;) {
        size_t child = 2 * at + 1;
        if (child >= size)
            break;
        if (child + 1 < size && earlier(heap_[child + 1], heap_[child]))
            ++child;
        if (!earlier(heap_[child], edge))
            break;
        heap_[at] = heap_[child];
        heapPlace_[heap_[at]] = static_cast<uint32_t>(at);
        at = child;
    }
    heap_[at] = edge;
    heapPlace_[edge] = static_cast<uint32_t>(at);
}

template <typename Sum>
SweepOutcome OutlineSweep::State::run(Sum& sum, SweepProgress& progress, bool untilNotSimple)
{
    std::vector<uint32_t> byPoint(n_);
    for (size_t i = 0; i < n_; ++i)
        byPoint[i] = static_cast<uint32_t>(i);
    std::sort(byPoint.begin(), byPoint.end(), [&](uint32_t a, uint32_t b) {
        return x_[a] != x_[b] ? x_[a] < x_[b] : (y_[a] != y_[b] ? y_[a] < y_[b] : a < b);
    });
    if (!progress.ask(0))
        return SweepOutcome::Stopped;

    size_t next = 0;
    while (next < n_ || !heap_.empty()) {
        uint32_t crossingEdge = kNone;
        bool atVertex = next < n_;
        SweepPoint vertex;
        if (atVertex)
            vertex = WholePoint(x_[byPoint[next]], y_[byPoint[next]]);
        if (!heap_.empty()) {
            const int order = atVertex ? ComparePoints(vertex, pending_[heap_[0]]) : 1;
            if (order >= 0)
                crossingEdge = heap_[0];
            if (order > 0)
                atVertex = false;
        }
        current_ = atVertex ? vertex : pending_[crossingEdge];

        starting_.clear();
        uprightTops_.clear();
        int vertices = 0;
        while (atVertex && next < n_ && x_[byPoint[next]] == current_.exact.x && y_[byPoint[next]] == current_.exact.y) {
            const uint32_t v = byPoint[next++];
            ++vertices;
            for (const size_t e : {v == 0 ? n_ - 1 : size_t{v} - 1, size_t{v}}) {
                const Segment& s = segment_[e];
                if (direction_[e] != 0) {
                    if (s.lx == current_.exact.x && s.ly == current_.exact.y)
                        starting_.push_back(static_cast<uint32_t>(e));
                } else if (s.ly != s.ry && s.ly == current_.exact.y) {
                    uprightTops_.push_back(s.ry);
                }
            }
        }
        if (vertices > 1)
            simple = false;  // a repeated vertex

        sweepPoint(sum, crossingEdge);
        if (untilNotSimple && !simple)
            return SweepOutcome::Finished;
        if (!progress.step(static_cast<int64_t>(next)))
            return SweepOutcome::Stopped;
    }
    return SweepOutcome::Finished;
}

template <typename Sum>
void OutlineSweep::State::sweepPoint(Sum& sum, uint32_t crossingEdge)
{
    const SweepPoint& p = current_;
    const RationalPoint& q = p.exact;

    // A point strictly inside the span of an upright edge at this x.
    if (uprightOpen_) {
        if (q.x != Int128{uprightX_} * q.d)
            uprightOpen_ = false;
        else if (q.y < Int128{uprightTop_} * q.d)
            simple = false;
    }

    // The edges through p lie next to each other in the status.
    Node first, last;
    if (crossingEdge != kNone) {
        first = node_[crossingEdge];
        last = std::next(first);
        while (first != status_.begin() && contains(std::prev(first)->edge, p))
            --first;
    } else {
        first = last = status_.lower_bound(WholeKey{static_cast<int64_t>(q.x), static_cast<int64_t>(q.y)});
    }
    while (last != status_.end() && contains(last->edge, p))
        ++last;
    const uint32_t under = first == status_.begin() ? kNone : std::prev(first)->edge;

    before_.clear();
    for (Node it = first; it != last; ++it)
        before_.push_back(it);

    // The pieces that end here; collinear neighbours share their last point and count together.
    for (size_t i = 0; i < before_.size();) {
        const uint32_t e = before_[i]->edge;
        int64_t net = boundaryCount(e);
        size_t j = i + 1;
        for (; j < before_.size() && SlopeDifference(segment_[e], segment_[before_[j]->edge]) == 0; ++j)
            net += boundaryCount(before_[j]->edge);
        if (net != 0)
            sum.piece(net, lastMet_[e], q);
        i = j;
    }

    after_.clear();
    for (const Node& it : before_)
        if (!endsAt(it->edge, p)) {
            after_.push_back(it->edge);
            simple = false;  // an edge passes through p
        }
    after_.insert(after_.end(), starting_.begin(), starting_.end());
    if (after_.size() > 1)
        std::sort(after_.begin(), after_.end(), [&](uint32_t a, uint32_t b) {
            const Int128 turn = SlopeDifference(segment_[a], segment_[b]);
            return turn != 0 ? turn > 0 : a < b;
        });

    int32_t winding = under == kNone ? 0 : windingBelow_[under] + direction_[under];
    for (const uint32_t e : after_) {
        windingBelow_[e] = winding;
        winding += direction_[e];
        lastMet_[e] = q;
    }

    for (const Node& it : before_)
        dequeue(it->edge);
    if (under != kNone)
        dequeue(under);

    const size_t kept = std::min(before_.size(), after_.size());
    for (size_t i = 0; i < kept; ++i) {
        before_[i]->edge = after_[i];
        node_[after_[i]] = before_[i];
    }
    for (size_t i = kept; i < before_.size(); ++i)
        status_.erase(before_[i]);
    for (size_t i = kept; i < after_.size(); ++i)
        node_[after_[i]] = status_.emplace_hint(last, Entry{after_[i]});

    const uint32_t over = last == status_.end() ? kNone : last->edge;
    if (under != kNone) {
        const uint32_t above = after_.empty() ? over : after_.front();
        if (above != kNone)
            schedule(under, above);
    }
    if (!after_.empty() && over != kNone)
        schedule(after_.back(), over);

    // Upright edges starting here: nothing may cross the sweep line strictly inside their span.
    for (const int64_t top : uprightTops_) {
        if (over != kNone && Side(segment_[over], static_cast<int64_t>(q.x), top) > 0)
            simple = false;
        if (!uprightOpen_) {
            uprightOpen_ = true;
            uprightX_ = static_cast<int64_t>(q.x);
            uprightTop_ = top;
        } else {
            uprightTop_ = std::max(uprightTop_, top);
        }
    }
}

OutlineSweep::OutlineSweep(const PolygonVertices& outline) : state_(std::make_unique<State>(outline)) {}

OutlineSweep::~OutlineSweep() = default;

template <typename Sum>
SweepOutcome OutlineSweep::run(Sum& sum, SweepProgress& progress, bool untilNotSimple)
{
    return state_->run(sum, progress, untilNotSimple);
}

bool OutlineSweep::simple() const { return state_->simple; }

template SweepOutcome OutlineSweep::run(NoSum&, SweepProgress&, bool);
template SweepOutcome OutlineSweep::run(FilteredSum&, SweepProgress&, bool);
template SweepOutcome OutlineSweep::run(ExactSum&, SweepProgress&, bool);

}  // namespace enclosed_area
