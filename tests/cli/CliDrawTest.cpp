// plochar-cli draw: the preview's picture of a vertex file written as PNG or SVG, the same pixels as the
// core picture, the preview's refusal for toggles on a polygon that is not convex, and its usage.
#include "cli/CliArguments.h"
#include "cli/CliRun.h"
#include "files/save/CarefulSave.h"
#include "geometry/PolygonLists.h"
#include "platform/MessageText.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"
#include "support/DecodedPng.h"
#include "support/RawFiles.h"

#include <expat.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* const kTriangle = "[0;0]\r\n[40;0]\r\n[0;30]\r\n";
// [5;2] lies inside the square of the other four vertices, so no order of these five gives a
// convex polygon and the automatic ordering cannot change the refusal.
const char* const kNotchedPentagon = "[0;0]\r\n[10;0]\r\n[10;10]\r\n[5;2]\r\n[0;10]\r\n";

class CliDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders, which TearDown deletes whole.
        dir_ = fs::temp_directory_path() / ("plochar-cli-draw-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Each call rewrites the same vertices.txt, so a test has one vertex file at a time and a path
    // returned earlier then names the newer contents.
    std::string vertices(const char* bytes)
    {
        writeRaw(path("vertices.txt"), bytes);
        return path("vertices.txt");
    }
    // Calls RunCli in this process with an empty standard input. Each run must leave standard
    // output empty, whatever its exit code, since the picture goes to a file and messages go to
    // `err`, which is replaced and not appended to.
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
    // The expected side starts from the numbers themselves and passes no file or command line, so
    // a mistake in either shows as a difference.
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
        // The sizes are asserted first because std::equal takes its length from the decoded
        // picture and would read past the end of a smaller canvas.
        ASSERT_EQ(png.width, expected.width()) << row.tag;
        ASSERT_EQ(png.height, expected.height()) << row.tag;
        EXPECT_TRUE(std::equal(png.grey.begin(), png.grey.end(), expected.bits())) << row.tag;
    }
}

TEST_F(CliDrawTest, TheSvgIsWellFormedAndHasAMarkAVertex)
{
    // The capital suffix has to be taken as SVG too. The command line also uses both places for
    // options: --as-entered before the command, --axes after it.
    ASSERT_EQ(run({"--as-entered", "draw", "--axes", vertices(kTriangle), path("picture.SVG")}), 0);
    const std::string text = readRaw(path("picture.SVG"));
    XML_Parser parser = XML_ParserCreate("UTF-8");
    int marks = 0;
    XML_SetUserData(parser, &marks);
    // Expat takes a plain function pointer, so the lambda captures nothing and reaches the counter
    // through the user data. The comparison adds 1 for an ellipse and 0 for another element.
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char**) {
        *static_cast<int*>(data) += std::string(name) == "ellipse";
    });
    // The last argument marks this as the final piece, which makes an element left open at the end
    // an error as well.
    EXPECT_EQ(XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1), XML_STATUS_OK);
    XML_ParserFree(parser);
    EXPECT_EQ(marks, 3);
}

TEST_F(CliDrawTest, TogglesOnAPolygonThatIsNotConvexAreRefusedAndNothingIsWritten)
{
    // Either toggle alone is enough for the refusal, and the exit code is 1, as for a file that
    // cannot be used, not the 2 of a malformed command.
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

TEST_F(CliDrawTest, RefusesAMalformedDrawCommandNamingWhatWasWrong)
{
    const std::string file = vertices(kTriangle);
    const std::string out = path("picture.png");
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } rows[] = {
        {{"draw", file, path("picture.jpg")}, path("picture.jpg") + ": the picture's name ends with .png or .svg"},
        {{"draw", file, path("picture")}, path("picture") + ": the picture's name ends with .png or .svg"},
        {{"draw", file}, "draw: OUT.png or OUT.svg is missing"},
        {{"draw"}, "draw: FILE is missing"},
        {{"draw", file, out, out}, out + ": one argument too many"},
        {{"draw", "--scale", "0", file, out}, "--scale 0: the scale is a whole number from 1 to 1000 or 1/k"},
        {{"draw", "--scale", "1001", file, out}, "--scale 1001: the scale is a whole number from 1 to 1000 or 1/k"},
        {{"draw", "--scale", "1/0", file, out}, "--scale 1/0: the scale is a whole number from 1 to 1000 or 1/k"},
        {{"draw", "--scale", "-2", file, out}, "--scale -2: the scale is a whole number from 1 to 1000 or 1/k"},
        {{"draw", "--scale", "2/3", file, out}, "--scale 2/3: the scale is a whole number from 1 to 1000 or 1/k"},
        {{"draw", "--scale", "x", file, out}, "--scale x: the scale is a whole number from 1 to 1000 or 1/k"},
        {{"draw", "--scale", "2", "--scale", "3", file, out}, "--scale: is given twice"},
        {{"draw", file, out, "--scale"}, "--scale: needs a scale"},
        {{"--axes", "draw", file, out}, "--axes: is an option of draw, after the command"},
        {{"area", "--axes", file}, "--axes: is an option of draw, after the command"},
        {{"--no-backup", "draw", file, out}, "--no-backup: is an option of draw, after the command"},
        {{"--locale", "draw", file, out}, "--locale: draw writes no numbers"},
    };
    for (const auto& row : rows) {
        std::string err;
        EXPECT_EQ(run(row.args, &err), 2) << testing::PrintToString(row.args);
        EXPECT_EQ(err, "plochar-cli: " + row.firstLine + "\n" + kCliUsageHint + "\n")
            << testing::PrintToString(row.args);
    }
    // Many rows name this usable output path, so its absence shows that the command line is
    // refused before a picture is written.
    EXPECT_FALSE(fs::exists(out));
}

// An in-place overwrite (the picture has a second hard link) with nowhere to keep the old
// picture's copy: the name is too long for a copy beside it, and the state home cannot be made.
TEST_F(CliDrawTest, OverwritesInPlaceWithoutACopyOnlyWithNoBackup)
{
    const std::string file = vertices(kTriangle);
    const std::string picture = path(std::string(200, 'p') + ".svg"), link = path("link.svg");
    writeRaw(picture, "old picture");
    // The second link shares the picture's file, so reading it shows whether the save wrote into
    // that file. Had the picture been replaced by a new file, the link would still read "old
    // picture".
    ASSERT_EQ(::link(picture.c_str(), link.c_str()), 0);
    // A plain file stands where the parent folder would be, so state/below cannot be created.
    writeRaw(path("state"), "not a folder");
    const char* before = std::getenv("XDG_STATE_HOME");
    // A copy is taken because setenv may invalidate the pointer from getenv. Unset and empty stay
    // apart, so the end of the test can put back either.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("XDG_STATE_HOME", path("state/below").c_str(), 1);

    // From here to the restore the checks are EXPECT, since a failed ASSERT would return and leave
    // the changed variable to later tests.
    std::string err;
    EXPECT_EQ(run({"draw", file, picture}, &err), 1);
    // The message is shortened as every message is; its end says what happened.
    EXPECT_EQ(err, ShortenedForMessage(NoCopyMessage(picture)) + "\n" + kWithoutCopyHint + "\n");
    EXPECT_EQ(readRaw(link), "old picture");
    EXPECT_EQ(run({"draw", "--no-backup", file, picture}, &err), 0);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(readRaw(link).starts_with("<?xml")) << readRaw(link).substr(0, 40);

    if (kept)
        ::setenv("XDG_STATE_HOME", kept->c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

TEST_F(CliDrawTest, ReportsACopyThatAKilledSaveLeftOfThePictureOrTheVertexFile)
{
    const std::string file = vertices(kTriangle), picture = path("picture.svg");
    writeRaw(picture, "torn pict");
    // The copy's name is a dot, the picture's name, twelve hexadecimal digits and .old, in the
    // same folder.
    const std::string pictureCopy = path(".picture.svg.0123456789ab.old");
    const std::string fileCopy = path(".vertices.txt.0123456789ab.old");
    writeRaw(pictureCopy, "old picture");
    std::string err;
    // The report does not stop the command: it still exits with 0, and the copy is left in place.
    EXPECT_EQ(run({"draw", file, picture}, &err), 0);
    EXPECT_EQ(err, InterruptedSaveMessage(picture, pictureCopy) + "\n");
    EXPECT_EQ(readRaw(pictureCopy), "old picture");

    writeRaw(fileCopy, kTriangle);
    // With the picture's copy gone, the one expected line can only be about the vertex file.
    fs::remove(pictureCopy);
    EXPECT_EQ(run({"draw", file, picture}, &err), 0);
    EXPECT_EQ(err, InterruptedSaveMessage(file, fileCopy) + "\n");
}

}  // namespace
