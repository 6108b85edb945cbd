// The polygon pipeline on small vertex lists decoded from the input, through the same calls as the
// polygon commands: preparation, perimeter, area, convexity, and the preview's size and picture. Coordinates come small (so
// vertices repeat), anywhere in int32, near its ends, or as texts the conversion refuses; or the
// vertices, all or some, lie on a few lines, so that edges overlap along them there and back.
// Besides crashes it checks: the ordering permutes the working copy, the area is the exact
// shoelace area rounded once for a simple outline, the slab reference's area for a short one and
// nothing for one along a line, the perimeter is a number >= 0, the diagonal count, and the
// preview size limits.
//
// FUZZ_SHOW_INPUT=1 prints the decoded vertex lines, for turning a finding into a test.
#include "FuzzCheck.h"
#include "geometry/ExtentsMeasuredHere.h"
#include "platform/WideIntegers.h"

#include "geometry/ReferenceEnclosedArea.h"
#include "geometry/SweepAlone.h"
#include "geometry/area/EnclosedArea.h"
#include "geometry/area/OutlineArea.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "platform/Conversions.h"
#include "platform/LineList.h"
#include "platform/PlocharError.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"
#include "vertices/VertexLineForm.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

namespace {

// Few enough vertices that the quadratic parts of the convexity test stay fast.
constexpr int kMaxVertices = 40;
// Few enough that the slab reference of the area, cubic and in rationals, stays fast.
constexpr int kMaxVerticesForReference = 16;

std::string Coordinate(FuzzedDataProvider& in)
{
    static const char* const odd[] = {"",    "-",    "+5",         "1a",          " 1",          "-0",
                                      "007", "-007", "2147483648", "-2147483649", "99999999999", "0x10"};
    constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
    case 1:
    case 2:
        return IntToStr(in.ConsumeIntegralInRange<int32_t>(-4, 4));
    case 3:
        return IntToStr(in.ConsumeIntegralInRange<int32_t>(-2000, 2000));
    case 4:
        return IntToStr(in.ConsumeIntegral<int32_t>());
    case 5:
        return IntToStr(in.ConsumeBool() ? hi - in.ConsumeIntegralInRange(0, 3) : lo + in.ConsumeIntegralInRange(0, 3));
    case 6:
        return std::string(in.ConsumeIntegralInRange(1, 3), '0') + IntToStr(in.ConsumeIntegralInRange(0, 99));
    default:
        return odd[in.ConsumeIntegralInRange<size_t>(0, std::size(odd) - 1)];
    }
}

using Point = std::pair<int64_t, int64_t>;

// Up to three lines, each drawn from the input when first needed; a point is a whole multiple of a
// line's step from its base. Bases within 2^30 and steps of at most 7 * 2^20, taken at most 60
// times, stay within int32.
class FewLines {
public:
    Point point(FuzzedDataProvider& in)
    {
        if (lines_.empty() || (lines_.size() < 3 && in.ConsumeIntegralInRange(0, 3) == 0))
            lines_.push_back(line(in));
        const Line& on = lines_[in.ConsumeIntegralInRange<size_t>(0, lines_.size() - 1)];
        const int64_t t = in.ConsumeIntegralInRange(-60, 60);
        return {on.x + t * on.dx, on.y + t * on.dy};
    }

private:
    struct Line {
        int64_t x, y, dx, dy;
    };

    static Line line(FuzzedDataProvider& in)
    {
        const bool far = in.ConsumeBool();
        const int64_t reach = far ? int64_t{1} << 30 : 2000;
        Line l{in.ConsumeIntegralInRange(-reach, reach), in.ConsumeIntegralInRange(-reach, reach),
               in.ConsumeIntegralInRange(-7, 7), in.ConsumeIntegralInRange(-7, 7)};
        if (l.dx == 0 && l.dy == 0)
            l.dx = 1;
        const int scale = far ? in.ConsumeIntegralInRange(0, 20) : 0;
        l.dx *= int64_t{1} << scale;
        l.dy *= int64_t{1} << scale;
        return l;
    }

    std::vector<Line> lines_;
};

bool AllOnOneLine(const std::vector<Point>& p)
{
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i] != p[0]) {
            for (const Point& q : p)
                if (static_cast<Int128>(p[i].first - p[0].first) * (q.second - p[0].second) !=
                    static_cast<Int128>(p[i].second - p[0].second) * (q.first - p[0].first))
                    return false;
            return true;
        }
    return true;
}

// |sum of x(i)*y(i+1) - x(i+1)*y(i)| / 2, exactly, rounded once to single.
float ShoelaceArea(const std::vector<Point>& p)
{
    Int128 twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += static_cast<Int128>(a.first) * b.second - static_cast<Int128>(b.first) * a.second;
    }
    if (twice < 0)
        twice = -twice;
    // Halving is exact in binary: rounding twice the area and halving rounds the area once.
    return static_cast<float>(twice) / 2;
}

void Pipeline(const std::vector<std::string>& lines)
{
    const PreparedPolygon prepared = PreparePolygon(LineList(lines));
    if (prepared.preparation != Preparation::Ready)
        return;
    const Polygon& polygon = prepared.polygon;
    const int n = static_cast<int>(polygon.x.size());
    FUZZ_CHECK(n == static_cast<int>(lines.size()) && polygon.workingCopy.count() == n);

    // The order is a permutation of the working copy, and nothing is left negative.
    std::vector<uint32_t> sorted = polygon.order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        FUZZ_CHECK(sorted[static_cast<size_t>(i)] == static_cast<uint32_t>(i));
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<size_t>(i);
        FUZZ_CHECK(polygon.x[at] == polygon.workingCopy.x[polygon.order[at]]);
        FUZZ_CHECK(polygon.y[at] == polygon.workingCopy.y[polygon.order[at]]);
        FUZZ_CHECK(polygon.x[at] >= 0 && polygon.y[at] >= 0);
        points.emplace_back(polygon.x[at], polygon.y[at]);
    }

    const PolygonVertices ordered(polygon.x, polygon.y);
    const float perimeter = Perimeter(ordered);
    FUZZ_CHECK(perimeter >= 0 && std::isfinite(perimeter));
    FUZZ_CHECK(OutlineArea(ordered) == ShoelaceArea(points));
    // The area "Obsah" reports: a simple outline's is the shoelace area; loops never cancel.
    const std::optional<float> enclosed = EnclosedArea(ordered);
    FUZZ_CHECK(enclosed.has_value() && std::isfinite(*enclosed) && *enclosed >= 0);
    if (sweep_alone::OutlineIsSimple(ordered))
        FUZZ_CHECK(*enclosed == OutlineArea(ordered));
    if (AllOnOneLine(points))
        FUZZ_CHECK(*enclosed == 0);
    if (n <= kMaxVerticesForReference) {
        reference::Outline outline;
        for (const auto& [x, y] : points) {
            outline.x.push_back(x);
            outline.y.push_back(y);
        }
        FUZZ_CHECK(*enclosed == reference::EnclosedArea(outline));
    }

    const bool distinct = std::set<Point>(points.begin(), points.end()).size() == points.size();
    const DiagonalListing listing(ordered);
    FUZZ_CHECK(!distinct || (!listing.joinsAPlaceToItself() && !listing.hasTwins() && !listing.listsClosingSegment()));
    const std::optional<bool> convex = IsConvex(ordered);
    FUZZ_CHECK(convex.has_value());
    if (n == 3)
        FUZZ_CHECK(*convex);

    const PreviewSize size = PreviewWindowSize(polygon.listExtents, 1920, 1080);
    FUZZ_CHECK(size.width >= kPreviewMinimumWidth && size.width <= 1920);
    FUZZ_CHECK(size.height >= 50 + kPreviewPanelHeight && size.height <= 1080);
    // Far coordinates are clipped at the picture's edge; the canvas checks every pixel it sets.
    for (const bool axes : {false, true}) {
        Canvas canvas(48, 32);
        DrawPreview(canvas, polygon, {axes, !axes});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegralInRange(0, kMaxVertices);
    // 0: no vertex on the lines, 1: every one, 2: each one as the input says.
    const int onLines = in.ConsumeIntegralInRange(0, 2);
    FewLines few;
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < n && in.remaining_bytes() > 0) {
        if (onLines == 1 || (onLines == 2 && in.ConsumeBool())) {
            const auto [x, y] = few.point(in);
            lines.push_back(VertexLine(IntToStr(x), IntToStr(y)));
            continue;
        }
        std::string x = Coordinate(in);
        lines.push_back(VertexLine(x, Coordinate(in)));
    }
    if (std::getenv("FUZZ_SHOW_INPUT"))
        for (const std::string& line : lines)
            std::fprintf(stderr, "%s\n", line.c_str());
    try {
        Pipeline(lines);
    } catch (const PlocharError& error) {
        // Only a coordinate text that does not convert stops the pipeline.
        FUZZ_CHECK(error.message().ends_with("' is not a valid integer value"));
    }
    return 0;
}
