// plochar-cli's progress line and Ctrl+C: the line object on a pseudo-terminal and on a pipe, and the
// program itself on a long convexity test, with standard error a pseudo-terminal or a file.
#include "cli/TerminalProgress.h"

#include "SpawnCli.h"
#include "support/RawFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kClearLine[] = "\r\033[K";

// Whatever `fd` gives until `until` holds for it or `limit` passes.
template <typename Until> std::string ReadUntil(int fd, std::chrono::milliseconds limit, Until until)
{
    std::string bytes;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!until(bytes)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= 0ms)
            break;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            break;  // a pseudo-terminal whose other side closed says EIO
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

std::string ReadAvailable(int fd)
{
    return ReadUntil(fd, 50ms, [](const std::string&) { return false; });
}

struct Terminal {
    int master = -1, slave = -1;
    Terminal() { EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
    ~Terminal()
    {
        ::close(master);
        ::close(slave);
    }
};

// The bar as drawn for a percentage at under a second.
std::string Bar(int percent)
{
    const int filled = percent * 30 / 100;
    char tail[32];
    std::snprintf(tail, sizeof tail, "] %3d %%  0:00", percent);
    return "\r[" + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(30 - filled), '.') +
           tail;
}

TEST(TerminalProgress, DrawsInPlaceOnATerminalNeverGoesBackAndClearsOnce)
{
    Terminal terminal;
    TerminalProgress progress(terminal.slave, 0s);
    const WorkProgress::Callback keepGoing = progress.keepGoing();
    ASSERT_TRUE(keepGoing);
    EXPECT_TRUE(keepGoing(25, 100));
    EXPECT_EQ(ReadAvailable(terminal.master), Bar(25));
    // Asked again at once: not redrawn, so a computation asking every millisecond costs no output.
    EXPECT_TRUE(keepGoing(40, 100));
    EXPECT_EQ(ReadAvailable(terminal.master), "");
    std::this_thread::sleep_for(150ms);
    // A search that counts afresh does not move the bar back.
    EXPECT_TRUE(keepGoing(0, 100));
    EXPECT_EQ(ReadAvailable(terminal.master), Bar(40));
    progress.clear();
    EXPECT_EQ(ReadAvailable(terminal.master), kClearLine);
    progress.clear();
    EXPECT_EQ(ReadAvailable(terminal.master), "");
}

TEST(TerminalProgress, DrawsNothingBeforeItsDelayNorWhereItIsNoTerminal)
{
    Terminal terminal;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const struct {
        const char* tag;
        int drawOn, readFrom;
        std::chrono::seconds delay;
    } rows[] = {
        {"a terminal, within the first second", terminal.slave, terminal.master, 1s},
        {"a pipe", pipeEnds[1], pipeEnds[0], 0s},
    };
    for (const auto& row : rows) {
        {
            TerminalProgress progress(row.drawOn, row.delay);
            if (const WorkProgress::Callback keepGoing = progress.keepGoing()) {
                EXPECT_TRUE(keepGoing(50, 100)) << row.tag;
            }
            progress.clear();
        }
        EXPECT_EQ(ReadAvailable(row.readFrom), "") << row.tag;
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// A strictly convex polygon in boundary order, its edges every primitive direction of small vectors
// in turn, but for one side 2,000,000 long in place of the step (1, 0) (and its opposite): next to it
// the short sides' triangles are too small for the proof that spares the long diagonals, so the
// convexity test settles nearly every diagonal, which takes seconds for tens of thousands of
// vertices. The span stays below 2^24 up to 200,000 vertices.
std::string ConvexBoundary(int vertices)
{
    constexpr int kLongSide = 2'000'000;
    std::vector<std::pair<int, int>> directions;
    for (int ring = 1; static_cast<int>(directions.size()) < vertices / 2; ++ring)
        for (int a = -ring; a <= ring; ++a)
            for (int b = 0; b <= ring; ++b)
                if (std::max(std::abs(a), b) == ring && (b > 0 || a > 0) && std::gcd(a, b) == 1)
                    directions.emplace_back(a, b);
    directions.resize(static_cast<size_t>(vertices / 2));
    std::sort(directions.begin(), directions.end(),
              [](const auto& p, const auto& q) { return int64_t{p.first} * q.second > int64_t{q.first} * p.second; });
    std::replace(directions.begin(), directions.end(), std::pair(1, 0), std::pair(kLongSide, 0));
    std::string bytes;
    int x = 0, y = 0;
    for (const int sign : {1, -1})
        for (const auto& [a, b] : directions) {
            bytes += "[" + std::to_string(x) + ";" + std::to_string(y) + "]\r\n";
            x += sign * a;
            y += sign * b;
        }
    return bytes;
}

struct Finished {
    int code = -1;  // -1 when it did not exit by itself
    std::string out, err;
};

class CliProgressTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("plochar-cli-progress-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        file_ = (dir_ / "convex.txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The convexity test of a polygon of that many vertices (its work grows with their square),
    // standard output to a file and standard error to `errFd`.
    pid_t Start(int vertices, int errFd)
    {
        std::ofstream(file_, std::ios::binary) << ConvexBoundary(vertices);
        return SpawnCli({"--as-entered", "convex", file_}, (dir_ / "out").string(), {errFd, ""});
    }

    Finished Wait(pid_t child)
    {
        Finished finished;
        int status = 0;
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
            finished.code = WEXITSTATUS(status);
        finished.out = readRaw((dir_ / "out").string());
        return finished;
    }

    fs::path dir_;
    std::string file_;
};

// Interrupted long before its end: 2 * 10^10 diagonals, some seconds on the fastest machines. The
// polygon's span stays below 2^24, where crossings are decided exactly.
constexpr int kNeverDone = 200'000;

bool ShowsTheBar(const std::string& bytes) { return bytes.find(" %  0:0") != std::string::npos; }

TEST_F(CliProgressTest, ATerminalSeesTheBarAndThenItsClearingBeforeTheAnswer)
{
    // The test must outlast the bar's second and still end: a machine that settles the polygon
    // sooner gets one twice the size, four times the work.
    for (int vertices = 30'000;; vertices *= 2) {
        Terminal terminal;
        const pid_t child = Start(vertices, terminal.slave);
        ::close(std::exchange(terminal.slave, -1));
        const std::string shown =
            ReadUntil(terminal.master, 120s, [](const std::string& bytes) { return bytes.ends_with(kClearLine); });
        const Finished finished = Wait(child);
        EXPECT_EQ(finished.code, 0);
        EXPECT_EQ(finished.out, "true\n");
        if (!ShowsTheBar(shown) && vertices < kNeverDone / 2) {
            EXPECT_EQ(shown, "") << "nothing at all within the first second";
            continue;
        }
        ASSERT_TRUE(ShowsTheBar(shown)) << shown;
        EXPECT_EQ(shown.substr(0, 2), "\r[") << "the first thing on the terminal is the bar";
        EXPECT_TRUE(shown.ends_with(kClearLine)) << shown;
        EXPECT_EQ(shown.find('\n'), std::string::npos) << "one line, redrawn in place";
        EXPECT_EQ(ReadAvailable(terminal.master), "") << "nothing after the clearing";
        return;
    }
}

TEST_F(CliProgressTest, CtrlCEndsTheWorkAtOnceWithExitCode130AndNoAnswer)
{
    Terminal terminal;
    const pid_t child = Start(kNeverDone, terminal.slave);
    ::close(std::exchange(terminal.slave, -1));
    const std::string shown = ReadUntil(terminal.master, 60s, ShowsTheBar);
    ASSERT_TRUE(ShowsTheBar(shown)) << shown;
    ::kill(child, SIGINT);
    const std::string rest =
        ReadUntil(terminal.master, 10s, [](const std::string& bytes) { return bytes.ends_with(kClearLine); });
    const Finished finished = Wait(child);
    EXPECT_EQ(finished.code, 130);
    EXPECT_EQ(finished.out, "");
    EXPECT_TRUE(rest.ends_with(kClearLine)) << rest;
}

TEST_F(CliProgressTest, AFileAsStandardErrorGetsNothingOfTheBarNorOfTheInterrupt)
{
    const std::string errPath = (dir_ / "err").string();
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(err, 0);
    const pid_t child = Start(kNeverDone, err);
    ::close(err);
    // Past the second after which a terminal would show the bar.
    std::this_thread::sleep_for(1500ms);
    ::kill(child, SIGINT);
    const Finished finished = Wait(child);
    EXPECT_EQ(finished.code, 130);
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(readRaw(errPath), "");
}

}  // namespace
