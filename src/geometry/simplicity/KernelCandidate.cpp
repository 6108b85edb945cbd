#include "geometry/simplicity/KernelCandidate.h"
#include "platform/WideIntegers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace {

struct Point {
    double x, y;
};

// The points p with a . p <= b, in coordinates relative to the bounding box's centre (where doubles
// keep the most digits).
struct HalfPlane {
    double ax, ay, b;

    double excess(Point p) const { return ax * p.x + ay * p.y - b; }
};

// A small, fixed-seed generator for the shuffle: the same outline always gets the same proposal.
class Shuffler {
public:
    uint64_t next()
    {
        state_ += 0x9e3779b97f4a7c15u;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Nearly uniform below `bound` (the bias is far below anything that matters to a shuffle).
    size_t below(size_t bound) { return static_cast<size_t>((UInt128{next()} * bound) >> 64); }

private:
    uint64_t state_ = 0x5eed;
};

// Seidel's method over a few planes: the first four are the box, the rest in a shuffled order.
class KernelProgram {
public:
    KernelProgram(std::span<const HalfPlane> planes, Point boxHalf) : planes_(planes), boxHalf_(boxHalf) {}

    // The point of the region furthest in direction d; nothing when the region is empty, or when the
    // lines' searches take many times the 2 k plane visits they take on average (an outline with many
    // nearly equal lines: not worth more time here).
    std::optional<Point> extreme(Point d) const
    {
        int64_t budget = static_cast<int64_t>(planes_.size()) * 32;
        Point p{d.x > 0 ? boxHalf_.x : -boxHalf_.x, d.y > 0 ? boxHalf_.y : -boxHalf_.y};
        for (size_t k = 4; k < planes_.size(); ++k) {
            if (!(planes_[k].excess(p) > 0))
                continue;
            budget -= static_cast<int64_t>(k);
            const std::optional<Point> onLine = extremeOnLine(k, d);
            if (!onLine || budget < 0)
                return std::nullopt;
            p = *onLine;
        }
        return p;
    }

private:
    // The furthest point in direction d on plane k's line within the planes before it.
    std::optional<Point> extremeOnLine(size_t k, Point d) const
    {
        const HalfPlane& h = planes_[k];
        const double length2 = h.ax * h.ax + h.ay * h.ay;
        const Point p0{h.ax * h.b / length2, h.ay * h.b / length2}, u{-h.ay, h.ax};
        double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < k; ++j) {
            const HalfPlane& g = planes_[j];
            const double along = g.ax * u.x + g.ay * u.y, room = -g.excess(p0);
            // room / along against the bounds, dividing only where a bound moves.
            if (along > 0) {
                if (room < hi * along)
                    hi = room / along;
            } else if (along < 0) {
                if (room < lo * along)
                    lo = room / along;
            } else if (room < 0) {
                return std::nullopt;
            }
        }
        if (!(lo <= hi))
            return std::nullopt;
        const double t = d.x * u.x + d.y * u.y > 0 ? hi : lo;
        return Point{p0.x + t * u.x, p0.y + t * u.y};
    }

    std::span<const HalfPlane> planes_;
    Point boxHalf_;
};

// The most planes a candidate's program takes.
constexpr size_t kMostPlanes = size_t{1} << 18;

// The outline's edges as half-planes on their inner side, relative to the box's centre.
class EdgePlanes {
public:
    EdgePlanes(const PolygonVertices& outline, const Extents& extents, int turn)
        : outline_(outline),
          turn_(turn),
          // Twice the centre, so that it stays whole; coordinates relative to it are halves, exact.
          centre2x_(int64_t{extents.minX} + extents.maxX),
          centre2y_(int64_t{extents.minY} + extents.maxY)
    {}

    int64_t centre2x() const { return centre2x_; }
    int64_t centre2y() const { return centre2y_; }
    size_t count() const { return outline_.x.size(); }

    // Left of edge i, from vertex i to the next: (b - a) x (p - a) >= 0; the right side when the
    // outline turns clockwise. Nothing for a repeated vertex, which has no line (the exact check
    // refuses the outline anyway).
    std::optional<HalfPlane> plane(size_t i) const
    {
        const Point a = relative(i), b = relative(next(i));
        const double dx = (b.x - a.x) * turn_, dy = (b.y - a.y) * turn_;
        if (dx == 0 && dy == 0)
            return std::nullopt;
        return HalfPlane{dy, -dx, dy * a.x - dx * a.y};
    }

    // Adds to `planes` every edge that c is not inside of by more than `margin` coordinate units;
    // how many it added. Each edge's side in the form (b - a) x (c - a), whose rounding stays far
    // below the margin: products of an edge's length and c's distance from its end.
    size_t addEdgesNotClearOf(Point c, double margin, std::vector<HalfPlane>& planes) const
    {
        const size_t before = planes.size();
        for (size_t i = 0; i < count(); ++i) {
            const size_t j = next(i);
            const double dx = static_cast<double>(int64_t{outline_.x[j]} - outline_.x[i]);
            const double dy = static_cast<double>(int64_t{outline_.y[j]} - outline_.y[i]);
            const Point a = relative(i);
            const double inside = (dx * (c.y - a.y) - dy * (c.x - a.x)) * turn_;
            if (!(inside > margin * (std::abs(dx) + std::abs(dy))))
                if (const std::optional<HalfPlane> h = plane(i))
                    planes.push_back(*h);
            // Far more than a sample's answer leaves: no kernel to speak of (or no number at all).
            if (planes.size() > kMostPlanes)
                break;
        }
        return planes.size() - before;
    }

private:
    size_t next(size_t i) const { return i + 1 == count() ? 0 : i + 1; }
    Point relative(size_t i) const
    {
        return Point{static_cast<double>(2 * int64_t{outline_.x[i]} - centre2x_) / 2,
                     static_cast<double>(2 * int64_t{outline_.y[i]} - centre2y_) / 2};
    }

    const PolygonVertices& outline_;
    int turn_;
    int64_t centre2x_, centre2y_;
};

// Eight directions a little off the axes and diagonals, so that an upright, level or diagonal side
// of the kernel does not leave its extreme point to the rounding; eight, so that a thin triangle has
// each of its corners among them and the average stays off its sides.
constexpr double kTilt = 0.0123;
constexpr Point kDirections[] = {{1, kTilt},   {1 - kTilt, 1},   {-kTilt, 1}, {-1, 1 - kTilt},
                                 {-1, -kTilt}, {-1 + kTilt, -1}, {kTilt, -1}, {1, -1 + kTilt}};

// Edges sampled at random for the first program; each round then adds the edges that the point found
// is not clearly inside of (in the spirit of Clarkson's method: a sample's answer is wrong only for a
// few of the rest), until there are none. Every round reads the edges once, in order.
constexpr size_t kSample = 4096;
constexpr int kRounds = 8;
// How far inside every edge's line the point must lie, in coordinate units: well beyond the rounding
// of the point to 2^-16 and of the test above, far within any kernel worth the name.
constexpr double kMargin = 1.0 / 1024;

// The candidate for one orientation, as above; the point relative to the box's centre.
std::optional<Point> CandidateFor(const EdgePlanes& edges, Point boxHalf, WorkProgress& progress)
{
    const size_t n = edges.count();
    std::vector<HalfPlane> planes{{1, 0, boxHalf.x}, {-1, 0, boxHalf.x}, {0, 1, boxHalf.y}, {0, -1, boxHalf.y}};
    Shuffler shuffler;
    const bool sampled = n > 2 * kSample;
    for (size_t k = 0; k < (sampled ? kSample : n); ++k)
        if (const std::optional<HalfPlane> h = edges.plane(sampled ? shuffler.below(n) : k))
            planes.push_back(*h);
    for (int round = 0; round < kRounds && planes.size() <= kMostPlanes; ++round) {
        for (size_t k = planes.size() - 1; k > 4; --k)
            std::swap(planes[k], planes[4 + shuffler.below(k - 3)]);
        const KernelProgram program(planes, boxHalf);
        Point c{0, 0};
        for (const Point d : kDirections) {
            const std::optional<Point> p = program.extreme(d);
            if (!p)
                return std::nullopt;
            c.x += p->x / std::size(kDirections);
            c.y += p->y / std::size(kDirections);
        }
        if (!progress.spend(static_cast<int64_t>(planes.size() + n) * 4))
            return std::nullopt;
        if (edges.addEdgesNotClearOf(c, kMargin, planes) == 0)
            return c;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ScaledPoint> KernelCandidate(const PolygonVertices& outline, const Extents& extents,
                                           WorkProgress& progress)
{
    const Point boxHalf{(int64_t{extents.maxX} - extents.minX) / 2.0, (int64_t{extents.maxY} - extents.minY) / 2.0};
    // The orientation is not known yet: for the wrong one the sample's program is almost always
    // empty at once.
    for (const int turn : {1, -1}) {
        const EdgePlanes edges(outline, extents, turn);
        const std::optional<Point> c = CandidateFor(edges, boxHalf, progress);
        if (!c || !(std::abs(c->x) <= boxHalf.x && std::abs(c->y) <= boxHalf.y))
            continue;
        constexpr double kScale = 1 << kKernelScaleBits;
        constexpr int64_t kHalfScale = int64_t{1} << (kKernelScaleBits - 1);
        return ScaledPoint{edges.centre2x() * kHalfScale + std::llround(c->x * kScale),
                           edges.centre2y() * kHalfScale + std::llround(c->y * kScale)};
    }
    return std::nullopt;
}
