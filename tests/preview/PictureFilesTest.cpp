// The preview's picture as files: PNG pixel for pixel, SVG as the same elements in the same
// coordinates, parsed by an XML parser.
#include "preview/PngImage.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"
#include "preview/SvgPicture.h"

#include "geometry/PolygonLists.h"
#include "support/DecodedPng.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Attributes are keyed by name, so checks do not depend on the order in which they were written.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
};

// Every element of a well-formed document in order; nothing when the parser refuses it.
std::vector<Element> ParseXml(const std::string& text, bool& wellFormed)
{
    std::vector<Element> elements;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    // The handler is a plain C callback that can capture nothing, so the vector reaches it as user
    // data.
    XML_SetUserData(parser, &elements);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
        Element element{name, {}};
        // Expat passes names and values alternating in one array ended by a null pointer, hence
        // the step of two.
        for (int i = 0; attributes[i]; i += 2)
            element.attributes[attributes[i]] = attributes[i + 1];
        static_cast<std::vector<Element>*>(data)->push_back(element);
    });
    // The final 1 marks this as the last piece of input, so an element left open is an error too.
    wellFormed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return elements;
}

// Keeps document order, which the comparison of the marks relies on.
std::vector<Element> Named(const std::vector<Element>& elements, const std::string& name)
{
    std::vector<Element> found;
    for (const Element& element : elements)
        if (element.name == name)
            found.push_back(element);
    return found;
}

TEST(SvgPicture, TheSquaresMarksOutlineAxesAndFanAsElementsInThePicturesCoordinates)
{
    // The square (10,10) ... (30,30) on a 60 x 50 picture: rows are 50 - y.
    const Polygon square = PolygonFrom(VertexList({{10, 10}, {30, 10}, {30, 30}, {10, 30}}));
    SvgPicture svg(60, 50);
    DrawPreview(svg, square, {true, true});
    bool wellFormed = false;
    const std::vector<Element> elements = ParseXml(svg.document(), wellFormed);
    ASSERT_TRUE(wellFormed);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].name, "svg");
    EXPECT_EQ(elements[0].attributes.at("width"), "60");
    EXPECT_EQ(elements[0].attributes.at("height"), "50");

    const std::vector<Element> background = Named(elements, "rect");
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].attributes.at("width"), "60");
    EXPECT_EQ(background[0].attributes.at("height"), "50");

    // Each mark is centred on its vertex at row 50 - y, so (10,10) gives cx 10 and cy 40.
    std::vector<std::pair<std::string, std::string>> marks;
    for (const Element& mark : Named(elements, "ellipse")) {
        marks.emplace_back(mark.attributes.at("cx"), mark.attributes.at("cy"));
        EXPECT_EQ(mark.attributes.at("rx"), "2");
        EXPECT_EQ(mark.attributes.at("ry"), "2");
    }
    const std::vector<std::pair<std::string, std::string>> expectedMarks{
        {"10", "40"}, {"30", "40"}, {"30", "20"}, {"10", "20"}};
    EXPECT_EQ(marks, expectedMarks);

    // Axes through the box centre (20,20), the outline in the measuring order and back, the fan.
    std::vector<std::string> paths;
    for (const Element& path : Named(elements, "path"))
        paths.push_back(path.attributes.at("d"));
    ASSERT_EQ(paths.size(), 1u);
    const std::string& d = paths[0];
    // The vertical axis stands at x 20 from row 50 - 10 = 40 to row 50 - 30 = 20; the horizontal
    // one lies at row 50 - 20 = 30. Position 0 means that the axes come before the outline and the
    // fan.
    EXPECT_EQ(d.find("M20 40 L20 20 M10 30 L30 30"), 0u) << d;
    EXPECT_NE(d.find(" L10 40"), std::string::npos) << d;
    EXPECT_NE(d.find("M20 30 L"), std::string::npos) << d;
    // Two lines for the axes, five for the outline and four for the fan, one to each vertex. Five
    // fits an outline that moves to the first vertex, draws to all four, the first included, and
    // then closes.
    EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 2 + 5 + 4) << d;
}

TEST(PngImage, HoldsTheCanvasPixelForPixel)
{
    const Polygon triangle = PolygonFrom(VertexList({{0, 0}, {40, 0}, {0, 30}}));
    // The scales change the picture's height: the window is 30 + 87 = 117 high at 1x, 90 + 87 =
    // 177 at 3x and 15 + 87 = 102 at 1/2, before the panel is taken off.
    for (const PreviewScale scale : {PreviewScale(1), PreviewScale(3), PreviewScale::Over(2)}) {
        const PreviewSize size = PreviewWindowSize(triangle.listExtents, 1920, 1080, scale);
        Canvas canvas(size.width, size.height - kPreviewPanelHeight);
        DrawPreview(canvas, triangle, {true, true}, scale);
        const DecodedPng png = DecodePng(EncodePng(canvas));
        ASSERT_TRUE(png.ok) << scale.label();
        ASSERT_EQ(png.width, canvas.width());
        ASSERT_EQ(png.height, canvas.height());
        // Compares as many values as png.grey holds, so the sizes are asserted first.
        EXPECT_TRUE(std::equal(png.grey.begin(), png.grey.end(), canvas.bits())) << scale.label();
    }
}

}  // namespace
