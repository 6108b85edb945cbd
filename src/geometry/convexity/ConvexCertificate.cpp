#include "geometry/convexity/ConvexCertificate.h"

#include "geometry/convexity/CrosserSearch.h"
#include "geometry/convexity/ExactCrossing.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Step {
    int64_t x, y;
};

int64_t Cross(const Step& a, const Step& b) { return a.x * b.y - a.y * b.x; }

// The half of the turn a direction lies in: 0 from east (included) to west (left out), else 1.
int HalfOf(const Step& e) { return e.y < 0 || (e.y == 0 && e.x < 0) ? 1 : 0; }

// Whether direction a comes before b, counting angles anticlockwise from east.
bool Before(const Step& a, const Step& b)
{
    const int ha = HalfOf(a), hb = HalfOf(b);
    return ha != hb ? ha < hb : Cross(a, b) > 0;
}

class Outline {
public:
    explicit Outline(const PolygonVertices& ordered) : v_(ordered), n_(ordered.count()) {}

    int count() const { return n_; }

    Step between(int from, int to) const
    {
        const size_t f = index(from), t = index(to);
        return {int64_t{v_.x[t]} - v_.x[f], int64_t{v_.y[t]} - v_.y[f]};
    }

    // Twice the area of the triangle on the side (c, c+1) with its apex at w; below 2^49 where the
    // test is exact.
    int64_t onSide(int c, int w) const
    {
        const int64_t area = Cross(between(c, c + 1), between(c, w));
        return area < 0 ? -area : area;
    }

private:
    size_t index(int i) const { return static_cast<size_t>(((i % n_) + n_) % n_); }

    const PolygonVertices& v_;
    int n_;
};

// The least triangle on a side with its apex k - 1 before the side's start, k after its end, or n/2
// before or after them.
int64_t LeastTriangle(const Outline& outline, int k)
{
    const int n = outline.count(), half = n / 2;
    int64_t least = INT64_MAX;
    for (int c = 0; c < n; ++c)
        least = std::min({least, outline.onSide(c, c - k + 1), outline.onSide(c, c - half), outline.onSide(c, c + k),
                          outline.onSide(c, c + 1 + half)});
    return least;
}

}  // namespace

bool StrictlyConvexInOrder(const PolygonVertices& ordered)
{
    const Outline outline(ordered);
    const int n = outline.count();
    if (n < 3)
        return false;
    int left = 0, right = 0, wraps = 0;
    for (int i = 0; i < n; ++i) {
        const Step in = outline.between(i - 1, i), out = outline.between(i, i + 1);
        const int64_t turn = Cross(in, out);
        left += turn > 0;
        right += turn < 0;
        // Turning less than half a turn each time, the direction passes east once a round.
        wraps += turn > 0 ? Before(out, in) : Before(in, out);
    }
    return (left == n || right == n) && wraps == 1;
}

std::optional<int> CertifiedFromLength(const PolygonVertices& ordered, const Extents& extents, WorkProgress& progress)
{
    const int n = ordered.count();
    if (n < 4 || !CrossingIsExact(extents) || !StrictlyConvexInOrder(ordered))
        return std::nullopt;
    const Outline outline(ordered);
    // H is at most the longest side times the longest diagonal; compared on squares, exact below
    // 2^51 each, with 2^-40 to spare for the products' roundings.
    int64_t longestSide2 = 0;
    for (int c = 0; c < n; ++c) {
        const Step side = outline.between(c, c + 1);
        longestSide2 = std::max(longestSide2, side.x * side.x + side.y * side.y);
    }
    const auto width = static_cast<double>(int64_t{extents.maxX} - extents.minX);
    const auto height = static_cast<double>(int64_t{extents.maxY} - extents.minY);
    const double highest2 = static_cast<double>(longestSide2) * (width * width + height * height) * (1 + 0x1p-40);
    const auto proves = [&](int k) {
        if (!progress.spend(int64_t{n} * 4 * CrosserSearch::kSideCheck))
            throw ConvexityStopped{};
        const double least = static_cast<double>(LeastTriangle(outline, k)) * 0x1p23;
        return least * least >= highest2;
    };
    int failed = 1, k = 2;
    while (!proves(k)) {
        if (k == n / 2)
            return std::nullopt;
        failed = k;
        k = std::min(2 * k, n / 2);
    }
    // Between the last length that failed and k, halving the gap.
    while (k - failed > 1) {
        const int middle = failed + (k - failed) / 2;
        (proves(middle) ? k : failed) = middle;
    }
    return k;
}
