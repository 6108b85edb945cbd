// plochar-cli draw: the preview's picture of a vertex file written as PNG or SVG, the same pixels as the
// core picture, the preview's refusal for toggles on a polygon that is not convex, and its usage.
#include "cli/CliArguments.h"
#include "cli/CliRun.h"
#include "geometry/PolygonLists.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"
#include "support/DecodedPng.h"
#include "support/RawFiles.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* const kTriangle = "[0;0]\r\n[40;0]\r\n[0;30]\r\n";
const char* const kNotchedPentagon = "[0;0]\r\n[10;0]\r\n[10;10]\r\n[5;2]\r\n[0;10]\r\n";

class CliDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("plochar-cli-draw-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string vertices(const char* bytes)
    {
        writeRaw(path("vertices.txt"), bytes);
        return path("vertices.txt");
    }
    int run(std::vector<std::string> args, std::string* err = nullptr)
    {
        std::istringstream in;
        std::ostringstream out, errors;
        const int code = RunCli(args, in, out, errors);
        EXPECT_EQ(out.str(), "");
        if (err)
            *err = errors.str();
        return code;
    }

    fs::path dir_;
};

TEST_F(CliDrawTest, ThePngHoldsTheCorePicturePixelForPixel)
{
    const Polygon triangle = PolygonFrom(VertexList({{0, 0}, {40, 0}, {0, 30}}));
    const struct {
        const char* tag;
        std::vector<std::string> options;
        PreviewScale scale;
        PreviewToggles toggles;
    } rows[] = {
        {"1x, nothing else", {}, PreviewScale(), {}},
        {"3x with the axes", {"--scale", "3", "--axes"}, PreviewScale(3), {true, false}},
        {"1/2 with the fan and the axes", {"--fan", "--scale", "1/2", "--axes"}, PreviewScale::Over(2), {true, true}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args{"draw"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back(vertices(kTriangle));
        args.push_back(path("picture.png"));
        std::string err;
        ASSERT_EQ(run(args, &err), 0) << row.tag << ": " << err;
        const DecodedPng png = DecodePng(readRaw(path("picture.png")));
        ASSERT_TRUE(png.ok) << row.tag;
        const PreviewSize size = WholePictureSize(triangle.listExtents, row.scale);
        Canvas expected(size.width, size.height);
        DrawPreview(expected, triangle, row.toggles, row.scale);
        ASSERT_EQ(png.width, expected.width()) << row.tag;
        ASSERT_EQ(png.height, expected.height()) << row.tag;
        EXPECT_TRUE(std::equal(png.grey.begin(), png.grey.end(), expected.bits())) << row.tag;
    }
}

TEST_F(CliDrawTest, TheSvgIsWellFormedAndHasAMarkAVertex)
{
    ASSERT_EQ(run({"--as-entered", "draw", "--axes", vertices(kTriangle), path("picture.SVG")}), 0);
    const std::string text = readRaw(path("picture.SVG"));
    XML_Parser parser = XML_ParserCreate("UTF-8");
    int marks = 0;
    XML_SetUserData(parser, &marks);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char**) {
        *static_cast<int*>(data) += std::string(name) == "ellipse";
    });
    EXPECT_EQ(XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1), XML_STATUS_OK);
    XML_ParserFree(parser);
    EXPECT_EQ(marks, 3);
}

TEST_F(CliDrawTest, TogglesOnAPolygonThatIsNotConvexAreRefusedAndNothingIsWritten)
{
    for (const char* toggle : {"--axes", "--fan"}) {
        std::string err;
        EXPECT_EQ(run({"draw", toggle, vertices(kNotchedPentagon), path("notched.png")}, &err), 1) << toggle;
        EXPECT_EQ(err, std::string(kOnlyConvexToggles) + "\n") << toggle;
        EXPECT_FALSE(fs::exists(path("notched.png"))) << toggle;
    }
    EXPECT_EQ(run({"draw", vertices(kNotchedPentagon), path("notched.png")}), 0) << "without toggles it draws";
}

TEST_F(CliDrawTest, FailuresAreTheLoadsAndTheSavesMessages)
{
    std::string err;
    EXPECT_EQ(run({"draw", vertices("[1;1]\r\n[2;2]\r\n"), path("few.png")}, &err), 1);
    EXPECT_EQ(err, "Není co počítat - nejprve zadejte hodnoty !\n");
    EXPECT_EQ(run({"draw", vertices(kTriangle), path("no/such/folder.png")}, &err), 1);
    EXPECT_EQ(err, "Cannot create file " + path("no/such/folder.png") + ".\n");
}

TEST_F(CliDrawTest, RefusesAMalformedDrawCommand)
{
    const std::string file = vertices(kTriangle);
    const std::string out = path("picture.png");
    const std::vector<std::vector<std::string>> rows{
        {"draw", file, path("picture.jpg")},
        {"draw", file, path("picture")},
        {"draw", file},
        {"draw", file, out, out},
        {"draw", "--scale", "0", file, out},
        {"draw", "--scale", "1001", file, out},
        {"draw", "--scale", "1/0", file, out},
        {"draw", "--scale", "-2", file, out},
        {"draw", "--scale", "2/3", file, out},
        {"draw", "--scale", "x", file, out},
        {"draw", "--scale", "2", "--scale", "3", file, out},
        {"draw", file, out, "--scale"},
        {"--axes", "draw", file, out},
        {"area", "--axes", file},
        {"--locale", "draw", file, out},
    };
    for (const auto& args : rows) {
        std::string err;
        EXPECT_EQ(run(args, &err), 2) << testing::PrintToString(args);
        EXPECT_EQ(err, kCliUsage) << testing::PrintToString(args);
    }
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
