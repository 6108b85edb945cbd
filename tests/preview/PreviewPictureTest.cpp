#include "preview/PreviewPicture.h"

#include "ReferencePreview.h"
#include "geometry/PolygonLists.h"
#include "geometry/RandomVertexText.h"
#include "geometry/ReferencePolygon.h"
#include "preview/PreviewSize.h"
#include "support/CanvasRows.h"

#include <gtest/gtest.h>

namespace {

const PreviewToggles kToggles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

std::string Describe(const PreviewToggles& toggles)
{
    return std::string(toggles.axes ? "axes" : "no axes") + (toggles.fan ? ", fan" : ", no fan");
}

// "same", or where two pictures of one size first differ.
std::string Difference(const Canvas& drawn, const Canvas& expected)
{
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       (drawn.pixel(x, y) == Canvas::Black ? "black" : "white");
    return "same";
}

// DrawPreview of LIST's polygon against the plain drawing from the plain steps' lists, with every
// toggle, on a picture of the given size.
void ExpectThePlainPicture(const LineList& LIST, int width, int height)
{
    const Polygon polygon = PolygonFrom(LIST);
    const reference::PreparedLists plain = reference::PreparePolygon(LIST);
    for (const PreviewToggles& toggles : kToggles) {
        Canvas drawn(width, height), expected(width, height);
        DrawPreview(drawn, polygon, toggles);
        reference::DrawPreview(expected, plain.workingCopy, plain.ordered, toggles.axes, toggles.fan);
        EXPECT_EQ(Difference(drawn, expected), "same")
            << Describe(toggles) << " on " << width << " x " << height << ": " << Joined(LIST);
    }
}

// The picture of the preview window's size for the list.
void ExpectThePlainPictureInTheWindow(const LineList& LIST)
{
    const PreviewSize size = PreviewWindowSize(PolygonFrom(LIST).listExtents, 1920, 1080);
    ExpectThePlainPicture(LIST, size.width, size.height - kPreviewPanelHeight);
}

TEST(DrawPreview, DrawsWhatThePlainStepsDrawWithEveryToggle)
{
    const struct {
        const char* tag;
        Points LIST;
    } rows[] = {
        {"triangle", {{0, 0}, {40, 0}, {0, 30}}},
        {"notched pentagon", {{0, 0}, {100, 0}, {100, 100}, {50, 80}, {0, 100}}},
        {"translated square", {{-60, -60}, {0, -60}, {0, 0}, {-60, 0}}},
        {"dart", {{0, 0}, {100, 50}, {0, 100}, {30, 50}}},
        {"L-shape, drawn as ordered", {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}},
        {"a vertex on the picture's edge", {{0, 0}, {350, 0}, {350, 13}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        ExpectThePlainPictureInTheWindow(VertexList(row.LIST));
    }
}

TEST(DrawPreview, ClipsWhatLiesBeyondASmallPicture)
{
    const LineList LIST = VertexList({{-30, 5}, {300, 40}, {120, 500}, {10, 260}});
    ExpectThePlainPicture(LIST, 64, 48);
    ExpectThePlainPicture(LIST, 1, 1);
}

// The vertices at rows 10, 10 and 4 (y up); the box centre (6, 5) at row 7; the outline (10, 2),
// (2, 8), (2, 2); marks first, lines over them.
TEST(DrawPreview, ATriangleWithItsAxesAndFan)
{
    Canvas canvas(14, 12);
    DrawPreview(canvas, PolygonFrom(VertexList({{2, 2}, {10, 2}, {2, 8}})), {true, true});
    EXPECT_EQ(CanvasRows(canvas), "##############\n"
                                  "#............#\n"
                                  "###..........#\n"
                                  "#..#.........#\n"
                                  "#.##.........#\n"
                                  "#####.#......#\n"
                                  "#.#..##......#\n"
                                  "#.########...#\n"
                                  "###..######..#\n"
                                  "#.###.#.##.#.#\n"
                                  "#.##########.#\n"
                                  "##############\n");
}

// Small polygons of every kind on a grid around 0, with leading zeros and minus zero: the marks of
// repeated vertices, collinear outlines, and translations of either axis.
TEST(DrawPreview, DrawsWhatThePlainStepsDrawOnRandomPolygons)
{
    RandomVertexText random(61);
    for (int round = 0; round < 300; ++round) {
        const LineList LIST = ListBox(random.vertexLines(random.uniform(3, 9), RandomVertexText::Scale::Grid, 0));
        ExpectThePlainPictureInTheWindow(LIST);
        ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
    }
}

// The list with every coordinate multiplied by `scale`, as numbers read from the list's lines.
Points Scaled(const LineList& LIST, long long scale)
{
    const Vertices numbers = NumbersOf(LIST);
    Points points;
    for (int i = 0; i < numbers.count(); ++i)
        points.emplace_back(scale * numbers.x[i], scale * numbers.y[i]);
    return points;
}

// DrawPreview of LIST at `scale` against the 1x picture of the list scaled, with every toggle, on
// the picture of the scaled list's preview window.
void ExpectTheScaledListsPicture(const LineList& LIST, int scale)
{
    const Polygon polygon = PolygonFrom(LIST);
    const Polygon scaled = PolygonFrom(Scaled(LIST, scale));
    const PreviewSize size = PreviewWindowSize(polygon.listExtents, 1920, 1080, scale);
    const PreviewSize sizeOfScaled = PreviewWindowSize(scaled.listExtents, 1920, 1080);
    EXPECT_EQ(size.width, sizeOfScaled.width) << Joined(LIST) << " at " << scale;
    EXPECT_EQ(size.height, sizeOfScaled.height) << Joined(LIST) << " at " << scale;
    for (const PreviewToggles& toggles : kToggles) {
        Canvas drawn(size.width, size.height - kPreviewPanelHeight);
        Canvas expected(size.width, size.height - kPreviewPanelHeight);
        DrawPreview(drawn, polygon, toggles, scale);
        DrawPreview(expected, scaled, toggles);
        EXPECT_EQ(Difference(drawn, expected), "same") << Describe(toggles) << " at " << scale << ": " << Joined(LIST);
    }
}

TEST(DrawPreview, AtScaleThreeTheSquareIsTheTripledSquaresPicture)
{
    ExpectTheScaledListsPicture(VertexList({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 3);
}

// Marks keep their 4 x 4 size and lines stay one pixel wide. The triangle (1,1), (3,1), (1,2) at
// scale 3 has its vertices at (3,3), (9,3), (3,6) - rows 9, 9 and 6 - and the box centre (6,4) at
// row 8: the tripled box's own centre, not 3 x (2,1).
TEST(DrawPreview, AtScaleThreeMarksKeepTheirSizeAndLinesTheirWidth)
{
    Canvas canvas(14, 12);
    DrawPreview(canvas, PolygonFrom(VertexList({{1, 1}, {3, 1}, {1, 2}})), {true, true}, 3);
    EXPECT_EQ(CanvasRows(canvas), "##############\n"
                                  "#............#\n"
                                  "#............#\n"
                                  "#............#\n"
                                  "#.##.........#\n"
                                  "##..#........#\n"
                                  "##.##........#\n"
                                  "#.#####.##...#\n"
                                  "##.######.#..#\n"
                                  "##.########..#\n"
                                  "#.##....##...#\n"
                                  "##############\n");
}

TEST(DrawPreview, ScaledPicturesAreThoseOfTheScaledLists)
{
    const struct {
        const char* tag;
        Points LIST;
    } rows[] = {
        {"triangle, odd extents: the centre is the scaled box's", {{0, 0}, {5, 0}, {0, 7}}},
        {"notched pentagon", {{0, 0}, {100, 0}, {100, 100}, {50, 80}, {0, 100}}},
        {"translated square", {{-60, -60}, {0, -60}, {0, 0}, {-60, 0}}},
        {"the README's triangle", {{0, 0}, {40, 0}, {0, 30}}},
    };
    for (const auto& row : rows)
        for (const int scale : {1, 2, 3, 7}) {
            SCOPED_TRACE(row.tag);
            ExpectTheScaledListsPicture(VertexList(row.LIST), scale);
        }
}

TEST(DrawPreview, ScaledPicturesOfRandomPolygonsAreThoseOfTheScaledLists)
{
    RandomVertexText random(67);
    for (int round = 0; round < 100; ++round) {
        const LineList LIST = ListBox(random.vertexLines(random.uniform(3, 9), RandomVertexText::Scale::Grid, 0));
        ExpectTheScaledListsPicture(LIST, random.uniform(2, 5));
        ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
    }
}

// Far beyond int32 once scaled: computed in 64 bits, clipped to the picture.
TEST(DrawPreview, TheLargestScaleOfTheInt32ExtremesDrawsOnlyWhatIsInThePicture)
{
    const Polygon polygon =
        PolygonFrom(VertexList({{0, 0}, {2147483647, 0}, {2147483647, 2147483647}, {0, 2147483647}}));
    for (const PreviewToggles& toggles : kToggles) {
        Canvas drawn(64, 48), atOne(64, 48);
        DrawPreview(drawn, polygon, toggles, kPreviewMaxScale);
        DrawPreview(atOne, polygon, toggles);
        // Only the frame, the mark at (0,0), the left edge and the fan's diagonal to (0,0) are in
        // view, at either scale.
        EXPECT_EQ(Difference(drawn, atOne), "same") << Describe(toggles);
    }
}

}  // namespace
