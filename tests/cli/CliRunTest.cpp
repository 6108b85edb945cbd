#include "cli/CliRun.h"

#include "ReferenceCli.h"
#include "cli/CliArguments.h"
#include "files/RandomVertexFiles.h"
#include "geometry/PolygonPipeline.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

CliResult RunCommand(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err);
    return {code, out.str(), err.str()};
}

const char* const kSquare = "[0;0]\r\n[10;0]\r\n[10;10]\r\n[0;10]\r\n";
const char* const kNotchedPentagon = "[0;0]\r\n[10;0]\r\n[10;10]\r\n[5;8]\r\n[0;10]\r\n";
const char* const kDart = "[0;0]\r\n[10;5]\r\n[0;10]\r\n[3;5]\r\n";

class CliRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("plochar-cli-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A vertex file with these bytes; its path.
    std::string File(const std::string& bytes)
    {
        const fs::path path = dir_ / ("vertices" + std::to_string(files_++) + ".txt");
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // The arguments with "FILE" standing for a file holding `bytes`.
    std::vector<std::string> WithFile(std::vector<std::string> args, const std::string& bytes)
    {
        for (std::string& arg : args)
            if (arg == "FILE")
                arg = File(bytes);
        return args;
    }

    fs::path dir_;
    int files_ = 0;
};

TEST_F(CliRunTest, AnswersEachCommand)
{
    const struct {
        const char* tag;
        std::vector<std::string> args;
        const char* file;
        int code;
        const char* out;
    } rows[] = {
        {"check: a file that loads", {"check", "FILE"}, kSquare, 0, ""},
        {"check: fewer than three vertices load", {"check", "FILE"}, "[1;1]\r\n", 0, ""},
        {"order: the ordered working list", {"order", "FILE"}, kNotchedPentagon, 0, "[10;0]\n[10;10]\n[5;8]\n[0;10]\n[0;0]\n"},
        {"order: translated, from a file with LF line ends", {"order", "FILE"}, "[-10;-10]\n[0;-10]\n[0;0]\n[-10;0]\n", 0,
         "[10;0]\n[10;10]\n[0;10]\n[0;0]\n"},
        {"convex: square", {"convex", "FILE"}, kSquare, 0, "true\n"},
        {"convex: notched pentagon", {"convex", "FILE"}, kNotchedPentagon, 0, "false\n"},
        {"area: dart", {"area", "FILE"}, kDart, 0, "32.5\n"},
        {"perimeter: unit triangle", {"perimeter", "FILE"}, "[0;0]\r\n[1;0]\r\n[0;1]\r\n", 0, "3.41421365737915\n"},
    };
    for (const auto& row : rows) {
        const CliResult result = RunCommand(WithFile(row.args, row.file));
        EXPECT_EQ(result.code, row.code) << row.tag;
        EXPECT_EQ(result.out, row.out) << row.tag;
        EXPECT_EQ(result.err, "") << row.tag;
    }
}

TEST_F(CliRunTest, ReadsStandardInputForADash)
{
    const CliResult result = RunCommand({"area", "-"}, kNotchedPentagon);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "90\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CliRunTest, ShowsTheDesktopMessagesOnStandardError)
{
    const std::string missing = (dir_ / "missing.txt").string();
    const struct {
        const char* tag;
        std::vector<std::string> args;
        const char* file;
        std::string err;
    } rows[] = {
        {"a format error", {"check", "FILE"}, "[1;2]\r\nx[1;2]\r\n", "Soubor má špatný formát! - chyba na 2. řádku , 1. znak.\n"},
        {"trailing text", {"area", "FILE"}, "[1;2]]\r\n", "Soubor obsahuje nadbytečné informace na 1. řádku !\n"},
        {"a line ending after its bracket", {"check", "FILE"}, "[\r\n", "Range check error.\n"},
        {"a missing file", {"area", missing}, "", "Cannot open file " + missing + ".\n"},
        {"fewer than three vertices", {"perimeter", "FILE"}, "[0;0]\r\n[1;1]\r\n", std::string(kNothingToCompute) + "\n"},
        {"an empty coordinate", {"convex", "FILE"}, "[0;0]\r\n[;5]\r\n[1;1]\r\n", "'' is not a valid integer value.\n"},
        {"a span too large to translate", {"order", "FILE"}, "[-2147483648;0]\r\n[1;0]\r\n[0;1]\r\n",
         std::string(kSpanTooLarge) + "\n"},
    };
    for (const auto& row : rows) {
        const CliResult result = RunCommand(WithFile(row.args, row.file));
        EXPECT_EQ(result.code, 1) << row.tag;
        EXPECT_EQ(result.out, "") << row.tag;
        EXPECT_EQ(result.err, row.err) << row.tag;
    }
}

TEST_F(CliRunTest, RefusesAMalformedCommandLine)
{
    const struct {
        const char* tag;
        std::vector<std::string> args;
    } rows[] = {
        {"nothing", {}},
        {"no file", {"area"}},
        {"an unknown command", {"volume", "FILE"}},
        {"a second file", {"area", "FILE", "FILE"}},
        {"an unknown option", {"--verbose", "area", "FILE"}},
        {"the file first", {"FILE", "area"}},
    };
    for (const auto& row : rows) {
        const CliResult result = RunCommand(WithFile(row.args, kSquare));
        EXPECT_EQ(result.code, 2) << row.tag;
        EXPECT_EQ(result.out, "") << row.tag;
        EXPECT_EQ(result.err, kCliUsage) << row.tag;
    }
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

bool LocaleExists(const char* name)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool exists = std::setlocale(LC_NUMERIC, name) != nullptr;
    std::setlocale(LC_NUMERIC, previous.c_str());
    return exists;
}

TEST_F(CliRunTest, WritesTheLocaleSeparatorOnlyWhenAsked)
{
    // The Czech locale writes a decimal comma. Where the system lacks it, compile it into the test
    // folder from the system's locale sources.
    std::optional<ScopedEnvironment> localePath;
    if (!LocaleExists("cs_CZ.UTF-8")) {
        const std::string command = "localedef -i cs_CZ -f UTF-8 '" + (dir_ / "cs_CZ.UTF-8").string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int ignored = std::system(command.c_str());
        localePath.emplace("LOCPATH", dir_.string());
        if (!LocaleExists("cs_CZ.UTF-8"))
            GTEST_SKIP() << "no Czech locale, and none could be compiled";
    }
    const ScopedEnvironment czech("LC_ALL", "cs_CZ.UTF-8");
    const std::string dart = File(kDart);
    EXPECT_EQ(RunCommand({"area", dart, "--locale"}).out, "32,5\n");
    EXPECT_EQ(RunCommand({"--locale", "perimeter", dart}).out, "34,0112915039062\n");
    EXPECT_EQ(RunCommand({"area", dart}).out, "32.5\n") << "without --locale the answer keeps its point";
}

}  // namespace

namespace {

// Every command on random files, from a file and from standard input, against the plain steps.
TEST_F(CliRunTest, AnswersAsThePlainStepsOnRandomFiles)
{
    RandomVertexText random(23);
    const char* const commands[] = {"check", "order", "convex", "area", "perimeter"};
    int answered = 0, failed = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = RandomVertexFile(random, random.uniform(0, 12), round % 3 == 0 ? 10 : 0);
        const std::string command = commands[random.uniform(0, 4)];
        const bool standardInput = random.chance(30);
        const CliResult result = standardInput ? RunCommand({command, "-"}, bytes) : RunCommand({command, File(bytes)});
        const CliAnswer expected = ReferenceCli(command, bytes);
        ASSERT_EQ(Describe({result.code, result.out, result.err}), Describe(expected)) << command << " on " << bytes;
        answered += result.code == 0 && command != "check";
        failed += result.code == 1;
    }
    EXPECT_GT(answered, 1000);
    EXPECT_GT(failed, 500);
}

}  // namespace
