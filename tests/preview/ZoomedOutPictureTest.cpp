// The preview below 1x and fitted to a screen: the picture at 1/k is the 1x picture of the same
// ordered polygon with every translated coordinate divided by k, rounded to nearest with halves up.
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"

#include "geometry/PolygonLists.h"
#include "geometry/polygon/FourGroupOrder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const PreviewToggles kToggles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// round(c / k) with halves upward, for c >= 0, computed apart from the code under test.
int32_t Divided(int32_t c, int k) { return static_cast<int32_t>(std::floor(double(c) / k + 0.5)); }

// The same ordered polygon with every translated coordinate divided, its box and centre those of the
// divided working copy, as the pipeline computes them for any polygon.
Polygon DividedPolygon(const Polygon& polygon, int k)
{
    Polygon divided = polygon;
    for (std::vector<int32_t>* values : {&divided.workingCopy.x, &divided.workingCopy.y, &divided.x, &divided.y})
        for (int32_t& c : *values)
            c = Divided(c, k);
    divided.axes = AxesOf(ExtentsOf(divided.workingCopy.x, divided.workingCopy.y));
    return divided;
}

bool SamePixels(const Canvas& a, const Canvas& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

int BlackPixels(const Canvas& canvas)
{
    int black = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            black += canvas.pixel(x, y) == Canvas::Black;
    return black;
}

void ExpectTheDividedPolygonsPicture(const Polygon& polygon, PreviewScale scale)
{
    const PreviewSize size = PreviewWindowSize(polygon.listExtents, 1920, 1080, scale);
    const Polygon divided = DividedPolygon(polygon, scale.divisor());
    for (const PreviewToggles& toggles : kToggles) {
        Canvas drawn(size.width, size.height - kPreviewPanelHeight);
        Canvas expected(size.width, size.height - kPreviewPanelHeight);
        DrawPreview(drawn, polygon, toggles, scale);
        DrawPreview(expected, divided, toggles);
        EXPECT_TRUE(SamePixels(drawn, expected))
            << "at " << scale.label() << ", axes " << toggles.axes << ", fan " << toggles.fan;
        EXPECT_GT(BlackPixels(drawn), 2 * (drawn.width() + drawn.height())) << "more than the border";
    }
}

Points Circle(int count, double radius)
{
    Points points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        points.emplace_back(std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle)));
    }
    return points;
}

TEST(ZoomedOutPreview, IsThePictureOfTheDividedCoordinates)
{
    const Polygon triangle = PolygonFrom(VertexList({{0, 0}, {40, 0}, {0, 30}}));
    for (const int k : {2, 3, 7})
        ExpectTheDividedPolygonsPicture(triangle, PreviewScale::Over(k));

    // 100,000 vertices round a circle, many of them on one pixel once divided: at 1/2 and 1/3 in part
    // on a 1920 x 1080 screen, and one far larger than any screen seen whole once fitted.
    const Polygon circle = PolygonFrom(VertexList(Circle(100'000, 400)));
    for (const int k : {2, 3})
        ExpectTheDividedPolygonsPicture(circle, PreviewScale::Over(k));
    const Polygon huge = PolygonFrom(VertexList(Circle(100'000, 1'000'000)));
    const PreviewScale fitted = FitScale(huge.listExtents, 1920, 1080);
    EXPECT_EQ(fitted, PreviewScale::Over(2014));  // 2,000,000 units into the 993 rows below the margins
    ExpectTheDividedPolygonsPicture(huge, fitted);
}

TEST(ZoomedOutPreview, HalvesRoundUpward)
{
    EXPECT_EQ(PreviewScale::Over(2).apply(0), 0);
    EXPECT_EQ(PreviewScale::Over(2).apply(1), 1);
    EXPECT_EQ(PreviewScale::Over(2).apply(3), 2);
    EXPECT_EQ(PreviewScale::Over(4).apply(5), 1);
    EXPECT_EQ(PreviewScale::Over(4).apply(6), 2);
    EXPECT_EQ(PreviewScale::Over(3).apply(4294967295LL), 1431655765);
    EXPECT_EQ(PreviewScale(3).apply(4294967295LL), 12884901885LL);
}

TEST(PreviewScale, StepsRunThroughOneAndItsLabelsSayWhere)
{
    const struct {
        PreviewScale from;
        int steps;
        PreviewScale to;
        const char* label;
    } rows[] = {
        {PreviewScale(1), -1, PreviewScale::Over(2), "1/2×"},
        {PreviewScale::Over(2), -2, PreviewScale::Over(4), "1/4×"},
        {PreviewScale::Over(2), 1, PreviewScale(1), ""},
        {PreviewScale::Over(3), 4, PreviewScale(3), "3×"},
        {PreviewScale(kPreviewMaxScale), 1, PreviewScale(kPreviewMaxScale), "1000×"},
        {PreviewScale::Over(2147483647), -1, PreviewScale::Over(2147483647), "1/2147483647×"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.from.zoomed(row.steps), row.to) << row.label;
        EXPECT_EQ(row.to.label(), row.label);
    }
}

TEST(FitScale, IsTheLargestScaleAtWhichTheWholeWindowFits)
{
    // A 1920 x 1080 screen leaves 1870 x 993 for the spans once the margins and the panel are taken.
    const auto extents = [](int32_t maxX, int32_t maxY, int32_t minX = 0, int32_t minY = 0) {
        return ListExtents{minX, maxX, minY, maxY};
    };
    const struct {
        const char* tag;
        ListExtents extents;
        PreviewScale fit;
    } rows[] = {
        {"a dot: as large as a scale goes", extents(0, 0), PreviewScale(kPreviewMaxScale)},
        {"tiny", extents(3, 2), PreviewScale(496)},
        {"exactly the screen", extents(1870, 993), PreviewScale(1)},
        {"one pixel over", extents(1871, 993), PreviewScale::Over(2)},
        {"one pixel over in height", extents(10, 994), PreviewScale::Over(2)},
        {"twice the room and a half", extents(3741, 10), PreviewScale::Over(3)},
        {"negative coordinates count as their magnitude", extents(935, 0, -935), PreviewScale(1)},
        {"huge", extents(2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1), PreviewScale::Over(4323068)},
    };
    for (const auto& row : rows) {
        const PreviewScale fit = FitScale(row.extents, 1920, 1080);
        EXPECT_EQ(fit, row.fit) << row.tag << ": got " << fit.label();
        const PreviewSize size = PreviewWindowSize(row.extents, 1 << 30, 1 << 30, fit);
        EXPECT_LE(size.width, 1920) << row.tag;
        EXPECT_LE(size.height, 1080) << row.tag;
        // The next scale up does not fit, unless there is none.
        if (fit != PreviewScale(kPreviewMaxScale)) {
            const PreviewSize larger = PreviewWindowSize(row.extents, 1 << 30, 1 << 30, fit.zoomed(1));
            EXPECT_TRUE(larger.width > 1920 || larger.height > 1080) << row.tag;
        }
    }
    EXPECT_EQ(FitScale(extents(10, 10), 300, 60), PreviewScale::Over(2147483647)) << "no room for a dot";
}

}  // namespace
