// The polygon pipeline on small vertex lists decoded from the input: working copy, ordering,
// perimeter, area, convexity, and the preview's size and picture. Coordinates come small (so
// vertices repeat), anywhere in int32, near its ends, or as texts the conversion refuses. Besides
// crashes it checks: the ordering permutes the working copy, the area is the exact shoelace area
// rounded once, the perimeter is a number >= 0, the diagonal count, and the preview size limits.
//
// FUZZ_SHOW_INPUT=1 prints the decoded vertex lines, for turning a finding into a test.
#include "FuzzCheck.h"

#include "geometry/Convexity.h"
#include "geometry/Ordering.h"
#include "geometry/OutlineArea.h"
#include "geometry/Perimeter.h"
#include "geometry/WorkingCopy.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "preview/Canvas.h"
#include "preview/PreviewSize.h"
#include "vertices/VertexText.h"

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

std::string Coordinate(FuzzedDataProvider& in)
{
    static const char* const odd[] = {"", "-", "+5", "1a", " 1", "-0", "007", "-007", "2147483648", "-2147483649",
                                      "99999999999", "0x10"};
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

std::vector<Point> Points(const LineList& list)
{
    std::vector<Point> points;
    for (int i = 0; i < list.count(); ++i)
        points.emplace_back(StrToInt(VertexX(list, i)), StrToInt(VertexY(list, i)));
    return points;
}

// |sum of x(i)*y(i+1) - x(i+1)*y(i)| / 2, exactly, rounded once to single.
float ShoelaceArea(const std::vector<Point>& p)
{
    __int128 twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += static_cast<__int128>(a.first) * b.second - static_cast<__int128>(b.first) * a.second;
    }
    if (twice < 0)
        twice = -twice;
    // Halving is exact in binary: rounding twice the area and halving rounds the area once.
    return static_cast<float>(twice) / 2;
}

// The preview's picture on a small canvas, drawn as the preview draws it: far coordinates are clipped.
void DrawPreview(const LineList& marks, const LineList& outline)
{
    Canvas canvas(48, 32);
    const auto row = [&](int64_t y) { return canvas.height() - y; };
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    for (const Point& p : Points(marks))
        canvas.ellipse(p.first - 2, row(p.second) - 2, p.first + 2, row(p.second) + 2);
    const std::vector<Point> points = Points(outline);
    canvas.moveTo(points[0].first, row(points[0].second));
    for (const Point& p : points)
        canvas.lineTo(p.first, row(p.second));
    canvas.lineTo(points[0].first, row(points[0].second));
}

void CheckPreviewSize(const LineList& LIST)
{
    const PreviewSize size = PreviewWindowSize(LIST, 1920, 1080);
    FUZZ_CHECK(size.width >= kPreviewMinimumWidth && size.width <= 1920);
    FUZZ_CHECK(size.height >= 50 + kPreviewPanelHeight && size.height <= 1080);
}

void Pipeline(const LineList& LIST)
{
    LineList workingCopy(LineList::Kind::HiddenText);
    if (PrepareWorkingCopy(LIST, workingCopy) != Preparation::Ready)
        return;
    LineList ordered(LineList::Kind::ListBox);
    OrderVertices(workingCopy, ordered);
    std::vector<std::string> before = workingCopy.lines(), after = ordered.lines();
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    FUZZ_CHECK(before == after);

    const std::vector<Point> points = Points(ordered);
    for (const Point& p : points)
        FUZZ_CHECK(p.first >= 0 && p.second >= 0);
    const float perimeter = Perimeter(ordered);
    FUZZ_CHECK(perimeter >= 0 && std::isfinite(perimeter));
    FUZZ_CHECK(OutlineArea(ordered) == ShoelaceArea(points));

    LineList UHLOBUFFER(LineList::Kind::HiddenText);
    const bool convex = IsConvex(ordered, UHLOBUFFER);
    const int n = ordered.count();
    const bool distinct = std::set<Point>(points.begin(), points.end()).size() == points.size();
    FUZZ_CHECK(distinct ? UHLOBUFFER.count() == n * (n - 3) / 2 : UHLOBUFFER.count() <= n * (n - 3) / 2);
    if (n == 3)
        FUZZ_CHECK(convex);

    CheckPreviewSize(LIST);
    DrawPreview(workingCopy, ordered);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegralInRange(0, kMaxVertices);
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < n && in.remaining_bytes() > 0) {
        std::string x = Coordinate(in);
        lines.push_back(VertexLine(x, Coordinate(in)));
    }
    if (std::getenv("FUZZ_SHOW_INPUT"))
        for (const std::string& line : lines)
            std::fprintf(stderr, "%s\n", line.c_str());
    const LineList LIST(LineList::Kind::ListBox, std::move(lines));
    try {
        Pipeline(LIST);
    } catch (const PlocharError& error) {
        // Only a coordinate text that does not convert stops the pipeline.
        FUZZ_CHECK(error.message().ends_with("' is not a valid integer value"));
    }
    return 0;
}
