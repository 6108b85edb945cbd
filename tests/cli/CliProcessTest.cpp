// plochar-cli as a process: what only the real standard output shows - its buffer, the disk behind
// it, and the program's exit code.
#include "cli/CliArguments.h"

#include "SpawnCli.h"
#include "support/RawFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ProcessResult {
    int code;  // -1 when it did not exit by itself
    std::string out;
    std::string err;
};

class CliProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("plochar-cli-process-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string File(const std::string& bytes)
    {
        const fs::path path = dir_ / "vertices.txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // The program with these arguments, its standard output going to `outPath` (a file in the test
    // folder when empty), its standard error to a file.
    ProcessResult Run(const std::vector<std::string>& args, std::string outPath = "")
    {
        const bool ownOutput = outPath.empty();
        if (ownOutput)
            outPath = (dir_ / "out").string();
        const std::string errPath = (dir_ / "err").string();
        const pid_t child = SpawnCli(args, outPath, {-1, errPath});
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return {-1, "", ""};
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ownOutput ? readRaw(outPath) : "", readRaw(errPath)};
    }

    fs::path dir_;
};

TEST_F(CliProcessTest, AFullDiskIsAnErrorForEveryCommandThatWrites)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Far more lines than any output buffer holds, so that writes fail before the final flush too.
    std::string many;
    for (int i = 0; i < 100'000; ++i)
        many += "[" + std::to_string(i) + ";" + std::to_string(i * 7919 % 100'003) + "]\r\n";
    const std::string large = File(many);
    const std::string square = (dir_ / "square.txt").string();
    std::ofstream(square, std::ios::binary) << "[0;0]\r\n[10;0]\r\n[10;10]\r\n[0;10]\r\n";
    const struct {
        const char* tag;
        std::vector<std::string> args;
    } rows[] = {
        {"order, megabytes", {"order", large}},
        {"convex, one line left for the final flush", {"convex", square}},
        {"area", {"area", square}},
        {"perimeter", {"perimeter", square}},
        {"help", {"--help"}},
        {"version", {"--version"}},
    };
    for (const auto& row : rows) {
        const ProcessResult result = Run(row.args, "/dev/full");
        EXPECT_EQ(result.code, 1) << row.tag;
        EXPECT_EQ(result.err, "Cannot write to standard output.\n") << row.tag;
    }
    const ProcessResult check = Run({"check", large}, "/dev/full");
    EXPECT_EQ(check.code, 0) << "check writes nothing";
    EXPECT_EQ(check.err, "");
}

TEST_F(CliProcessTest, AnswersHelpAndVersionOnStandardOutput)
{
    const struct {
        const char* tag;
        std::vector<std::string> args;
        int code;
        std::string out, err;
    } rows[] = {
        {"help", {"--help"}, 0, kCliUsage, ""},
        {"version", {"--version"}, 0, "plochar-cli " PLOCHAR_PROJECT_VERSION "\n", ""},
        {"a usage error",
         {"--help", "area"},
         2,
         "",
         std::string("plochar-cli: --help: takes no other argument\n") + kCliUsageHint + "\n"},
    };
    for (const auto& row : rows) {
        const ProcessResult result = Run(row.args);
        EXPECT_EQ(result.code, row.code) << row.tag;
        EXPECT_EQ(result.out, row.out) << row.tag;
        EXPECT_EQ(result.err, row.err) << row.tag;
    }
}

TEST_F(CliProcessTest, AnswersInFullOnAWritableOutput)
{
    std::string many;
    for (int i = 0; i < 20'000; ++i)
        many += "[" + std::to_string(i) + ";0]\r\n";
    many += "[0;5]\r\n";
    const ProcessResult result = Run({"--as-entered", "order", File(many)});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 20'001);
    EXPECT_TRUE(result.out.ends_with("[19999;0]\n[0;5]\n"));
}

// `plochar-cli order … | head -1`: the reader goes away while the answer is written. With SIGPIPE
// as a shell leaves it the program ends silently by that signal, as cat does; where the signal is
// ignored the failed write is the usual message and exit 1.
TEST_F(CliProcessTest, AClosedPipeEndsTheProgramAsItEndsCat)
{
    std::string many;
    for (int i = 0; i < 100'000; ++i)
        many += "[" + std::to_string(i) + ";0]\r\n";
    many += "[0;5]\r\n";
    const std::string large = File(many);
    const std::string errPath = (dir_ / "err").string();
    const struct {
        const char* tag;
        bool ignored;
    } rows[] = {
        {"SIGPIPE as a shell leaves it", false},
        {"SIGPIPE ignored", true},
    };
    for (const auto& row : rows) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);  // nobody reads
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGPIPE, row.ignored ? SIG_IGN : SIG_DFL);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err < 0 || ::dup2(ends[1], 1) < 0 || ::dup2(err, 2) < 0)
                ::_exit(99);
            std::string program = PLOCHAR_CLI_PROGRAM, command = "order";
            char* argv[] = {program.data(), command.data(), const_cast<char*>(large.c_str()), nullptr};
            ::execv(argv[0], argv);
            ::_exit(98);
        }
        ::close(ends[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child) << row.tag;
        if (row.ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << row.tag << ": status " << status;
            EXPECT_EQ(readRaw(errPath), "Cannot write to standard output.\n") << row.tag;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << row.tag << ": status " << status;
            EXPECT_EQ(readRaw(errPath), "") << row.tag;
        }
    }
}

}  // namespace
