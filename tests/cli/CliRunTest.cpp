/*
 * Calls RunCli directly with string streams in place of the standard ones and compares exit code,
 * output and error text with what each command should give. The fixture gives each test its own
 * folder and numbered vertex files, and tables of rows hold the arguments, with FILE standing for
 * such a file. The exit codes met here are 0 for an answer, 1 for input, memory or output that
 * failed, and 2 for a refused command line. Stream buffers that refuse output, a child process
 * short of memory, and random files compared with ReferenceCli complete the fixed rows.
 */
#include "cli/CliRun.h"

#include "ReferenceCli.h"
#include "cli/CliArguments.h"
#include "files/RandomVertexFiles.h"
#include "files/save/CarefulSave.h"
#include "geometry/polygon/PolygonPipeline.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
// The square with a notch 2 deep in its top side: area 100 - 10 * 2 / 2 = 90.
const char* const kNotchedPentagon = "[0;0]\r\n[10;0]\r\n[10;10]\r\n[5;8]\r\n[0;10]\r\n";
// Along the boundary as entered the area is 50 - 15 = 35. The automatic order puts [3;5] next to
// [10;5] instead, which gives 32.5, so an expected 32.5 also shows that the file was reordered.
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
        // Numbering keeps the files of one test apart. The first is vertices0.txt, a name that the
        // test of leftover copies counts on.
        const fs::path path = dir_ / ("vertices" + std::to_string(files_++) + ".txt");
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // The arguments with "FILE" standing for a file holding `bytes`.
    std::vector<std::string> WithFile(std::vector<std::string> args, const std::string& bytes)
    {
        // Each FILE gets a new file of its own. The arguments are taken by value, so the rows of a
        // table stay unchanged.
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
    // The input lines end with CR LF or LF, the answers with LF alone. In the translated row 10 is
    // added to both coordinates, so [0;-10] comes out as [10;0]. The unit triangle's perimeter, 2
    // + sqrt(2) = 3.41421356..., is expected as the nearest single-precision number in 15
    // significant digits.
    const struct {
        const char* tag;
        std::vector<std::string> args;
        const char* file;
        int code;
        const char* out;
    } rows[] = {
        {"check: a file that loads", {"check", "FILE"}, kSquare, 0, ""},
        {"check: fewer than three vertices load", {"check", "FILE"}, "[1;1]\r\n", 0, ""},
        {"order: the ordered working list",
         {"order", "FILE"},
         kNotchedPentagon,
         0,
         "[10;0]\n[10;10]\n[5;8]\n[0;10]\n[0;0]\n"},
        {"order: translated, from a file with LF line ends",
         {"order", "FILE"},
         "[-10;-10]\n[0;-10]\n[0;0]\n[-10;0]\n",
         0,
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

TEST_F(CliRunTest, MeasuresTheEnteredOrderWhenAsked)
{
    // Entered along its boundary, this convex pentagon is ordered by the four groups into an
    // outline that crosses itself.
    const std::string pentagon = "[60;0]\r\n[100;10]\r\n[90;40]\r\n[40;100]\r\n[0;50]\r\n";
    // The same pentagon moved down by 5. Its order must come out with -5 moved back to 0, giving
    // the same lines as the unshifted one.
    const std::string shifted = "[60;-5]\r\n[100;5]\r\n[90;35]\r\n[40;95]\r\n[0;45]\r\n";
    // The entered pentagon's shoelace sum is 10100, half of it 5050. The automatic order swaps
    // [100;10] and [90;40], so the edges [60;0]-[90;40] and [100;10]-[40;100] cross. A bow-tie's
    // signed sum is 0, so the expected 50 means that its two loops of 25 are added and not set
    // against each other.
    const struct {
        const char* tag;
        std::vector<std::string> args;
        std::string file;
        std::string out;
    } rows[] = {
        {"order, automatic", {"order", "FILE"}, pentagon, "[60;0]\n[90;40]\n[100;10]\n[40;100]\n[0;50]\n"},
        {"order, entered",
         {"--as-entered", "order", "FILE"},
         pentagon,
         "[60;0]\n[100;10]\n[90;40]\n[40;100]\n[0;50]\n"},
        {"order, entered, translated",
         {"--as-entered", "order", "FILE"},
         shifted,
         "[60;0]\n[100;10]\n[90;40]\n[40;100]\n[0;50]\n"},
        {"area, entered", {"--as-entered", "area", "FILE"}, pentagon, "5050\n"},
        {"area, automatic: both loops of the crossing outline, 71050/17",
         {"area", "FILE"},
         pentagon,
         "4179.41162109375\n"},
        {"a bow-tie, entered", {"--as-entered", "area", "FILE"}, "[0;0]\r\n[10;10]\r\n[10;0]\r\n[0;10]\r\n", "50\n"},
        {"a bow-tie, automatic: the square", {"area", "FILE"}, "[0;0]\r\n[10;10]\r\n[10;0]\r\n[0;10]\r\n", "100\n"},
        {"perimeter, entered", {"--as-entered", "perimeter", "FILE"}, pentagon, "293.090087890625\n"},
        {"convex, entered", {"--as-entered", "convex", "FILE"}, pentagon, "true\n"},
        {"simple, automatic: the ordered outline crosses itself", {"simple", "FILE"}, pentagon, "false\n"},
        {"simple, entered", {"--as-entered", "simple", "FILE"}, pentagon, "true\n"},
        {"simple, entered, ring closed by the first vertex again",
         {"--as-entered", "simple", "FILE"},
         pentagon + "[60;0]\r\n",
         "true\n"},
        {"simple, a bow-tie entered",
         {"--as-entered", "simple", "FILE"},
         "[0;0]\r\n[10;10]\r\n[10;0]\r\n[0;10]\r\n",
         "false\n"},
        {"with --locale too", {"--as-entered", "--locale", "area", "FILE"}, pentagon, "5050\n"},
    };
    // A "false" is an answer like any other, so the exit code stays 0.
    for (const auto& row : rows) {
        const CliResult result = RunCommand(WithFile(row.args, row.file));
        EXPECT_EQ(result.code, 0) << row.tag;
        EXPECT_EQ(result.out, row.out) << row.tag;
        EXPECT_EQ(result.err, "") << row.tag;
    }
}

// An endless standard input of line breaks.
class EndlessLineBreaks : public std::streambuf {
protected:
    // Hands out the same 64 KiB chunk again at every refill and never reports the end, so a reader
    // stops only through a limit of its own.
    int_type underflow() override
    {
        setg(chunk_, chunk_, chunk_ + sizeof chunk_);
        return traits_type::to_int_type('\n');
    }

private:
    char chunk_[1 << 16] = {};
};

TEST_F(CliRunTest, StandardInputHasTheSizeLimitOfAFile)
{
    EndlessLineBreaks endless;
    std::istream in(&endless);
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"check", "-"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "Soubor - je příliš velký.\n");
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(CliRunTest, RunningOutOfMemoryIsAMessageNotAnAbort)
{
    // In a child, with the address space limited so that reading the input cannot finish.
    const std::string input = std::string(64 << 20, '\n');
    // The limit would hold for the rest of the process, so it is set in a child. The input is
    // built before the fork and copied into the child's stream before the limit, which leaves
    // RunCli's own memory to run out.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::istringstream in(input);
        std::ostringstream out, err;
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        // The first number in statm is the size of the address space in pages.
        std::ifstream status("/proc/self/statm");
        size_t pages = 0;
        status >> pages;
        // Allows 32 MiB beyond what is mapped already, half of the 64 MiB of input that has to be
        // read. Only the soft limit changes.
        limit.rlim_cur = pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) + (32 << 20);
        ::setrlimit(RLIMIT_AS, &limit);
        // The child leaves through _exit and does not return, since returning would run TearDown
        // and the remaining tests in it as well. Its result travels as the exit status, 0 for the
        // expected message and 3 for another outcome.
        const int code = RunCli({"check", "-"}, in, out, err);
        ::_exit(code == 1 && err.str() == "Nedostatek paměti.\n" ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exception that escapes ends the child with a signal, and WIFEXITED is then false.
    ASSERT_TRUE(WIFEXITED(status)) << "the child aborted";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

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
    // Each failure here exits with 1 and leaves standard output empty, so no partial answer comes
    // before the message. In the last row, moving -2147483648 to 0 would take 1 to 2147483649,
    // beyond the largest 32-bit integer, 2147483647.
    const struct {
        const char* tag;
        std::vector<std::string> args;
        const char* file;
        std::string err;
    } rows[] = {
        {"a format error",
         {"check", "FILE"},
         "[1;2]\r\nx[1;2]\r\n",
         "Soubor má špatný formát! - chyba na 2. řádku , 1. znak.\n"},
        {"trailing text", {"area", "FILE"}, "[1;2]]\r\n", "Soubor obsahuje nadbytečné informace na 1. řádku !\n"},
        {"a line ending after its bracket", {"check", "FILE"}, "[\r\n", "Range check error.\n"},
        {"a missing file", {"area", missing}, "", "Cannot open file " + missing + ".\n"},
        {"fewer than three vertices",
         {"perimeter", "FILE"},
         "[0;0]\r\n[1;1]\r\n",
         std::string(kNothingToCompute) + "\n"},
        {"an empty coordinate", {"convex", "FILE"}, "[0;0]\r\n[;5]\r\n[1;1]\r\n", "'' is not a valid integer value.\n"},
        {"simple: fewer than three vertices",
         {"simple", "FILE"},
         "[0;0]\r\n[1;1]\r\n",
         std::string(kNothingToCompute) + "\n"},
        {"simple: an empty coordinate",
         {"--as-entered", "simple", "FILE"},
         "[0;0]\r\n[1;1]\r\n[5;]\r\n",
         "'' is not a valid integer value.\n"},
        {"a span too large to translate",
         {"order", "FILE"},
         "[-2147483648;0]\r\n[1;0]\r\n[0;1]\r\n",
         std::string(kSpanTooLarge) + "\n"},
    };
    for (const auto& row : rows) {
        const CliResult result = RunCommand(WithFile(row.args, row.file));
        EXPECT_EQ(result.code, 1) << row.tag;
        EXPECT_EQ(result.out, "") << row.tag;
        EXPECT_EQ(result.err, row.err) << row.tag;
    }
}

TEST_F(CliRunTest, RefusesAMalformedCommandLineNamingWhatWasWrong)
{
    // The word of 300 letters is cut to its first 100 and last 99 with an ellipsis between, 200
    // characters in all.
    const struct {
        const char* tag;
        std::vector<std::string> args;
        std::string firstLine;  // after "plochar-cli: "; FILE stands for the file's path
    } rows[] = {
        {"nothing", {}, "no command given"},
        {"no file", {"area"}, "area: FILE is missing"},
        {"an unknown command", {"volume", "FILE"}, "volume: unknown command"},
        {"a second file", {"area", "FILE", "extra.txt"}, "extra.txt: one argument too many"},
        {"an unknown option", {"--verbose", "area", "FILE"}, "--verbose: unknown option"},
        {"the file first", {"FILE", "area"}, "FILE: unknown command"},
        {"the entered order for a check", {"--as-entered", "check", "FILE"}, "--as-entered: check orders nothing"},
        {"the entered order after the command",
         {"area", "--as-entered", "FILE"},
         "--as-entered: goes before the command"},
        {"help with a command", {"--help", "area", "FILE"}, "--help: takes no other argument"},
        {"help after a command", {"area", "FILE", "--help"}, "--help: takes no other argument"},
        {"the version with a command", {"--version", "check", "FILE"}, "--version: takes no other argument"},
        {"help and version", {"--help", "--version"}, "--help: takes no other argument"},
        {"a single dash for help", {"-help"}, "-help: unknown command"},
        {"a control character in the word", {"are\x1b[2Ja"}, "are\\x1B[2Ja: unknown command"},
        {"a long word",
         {std::string(300, 'w')},
         std::string(100, 'w') + "…" + std::string(99, 'w') + ": unknown command"},
    };
    for (const auto& row : rows) {
        const std::vector<std::string> args = WithFile(row.args, kSquare);
        std::string firstLine = row.firstLine;
        // Only an expected line that starts with FILE means the path; the FILE in "area: FILE is
        // missing" is the program's own wording and stays. The path is args[0] because that row
        // gives the file in the command's place.
        if (firstLine.starts_with("FILE"))
            firstLine = args[0] + firstLine.substr(4);
        const CliResult result = RunCommand(args);
        EXPECT_EQ(result.code, 2) << row.tag;
        EXPECT_EQ(result.out, "") << row.tag;
        EXPECT_EQ(result.err, "plochar-cli: " + firstLine + "\n" + kCliUsageHint + "\n") << row.tag;
    }
}

TEST_F(CliRunTest, EscapesControlCharactersAndShortensLongMessages)
{
    const std::string escape = (dir_ / "esc\x1b[31mgone.txt").string();
    // Printed as it is, the newline would let the name add a line that reads like the program's
    // own message. It is expected as \x0A, all on one line.
    const std::string newline = (dir_ / "two\nplochar-cli: forged.txt").string();
    const std::string longCoordinate(1'000'000, '7');
    // The message is 1,000,032 characters long. Its first 100 are the quote and 99 sevens; its
    // last 99 are 68 sevens and the 31 characters from the closing quote on.
    const std::string quoted = "'" + longCoordinate + "' is not a valid integer value.";
    const struct {
        const char* tag;
        std::vector<std::string> args;
        std::string file;
        std::string err;
    } rows[] = {
        {"an escape sequence in a name",
         {"area", escape},
         "",
         "Cannot open file " + dir_.string() + "/esc\\x1B[31mgone.txt.\n"},
        {"a newline in a name",
         {"area", newline},
         "",
         "Cannot open file " + dir_.string() + "/two\\x0Aplochar-cli: forged.txt.\n"},
        {"a coordinate of a million digits",
         {"area", "FILE"},
         "[0;0]\r\n[1;" + longCoordinate + "]\r\n[2;0]\r\n",
         quoted.substr(0, 100) + "…" + quoted.substr(quoted.size() - 99) + "\n"},
    };
    for (const auto& row : rows) {
        const CliResult result = RunCommand(WithFile(row.args, row.file));
        EXPECT_EQ(result.code, 1) << row.tag;
        EXPECT_EQ(result.out, "") << row.tag;
        EXPECT_EQ(result.err, row.err) << row.tag;
    }
}

TEST_F(CliRunTest, EveryCommandReportsACopyThatAKilledSaveOfItsFileLeft)
{
    const std::string file = File(kSquare);
    // The copy's name is a dot, the file's name, twelve hexadecimal digits and .old. It holds the
    // dart, so an area command that read the copy instead of the file would answer 32.5 and not
    // 100.
    const std::string copy = (dir_ / ".vertices0.txt.0123456789ab.old").string();
    std::ofstream(copy, std::ios::binary) << kDart;
    const std::string report = InterruptedSaveMessage(file, copy) + "\n";
    const struct {
        const char* tag;
        std::vector<std::string> args;
        int code;
        std::string out;
    } rows[] = {
        {"check", {"check", file}, 0, ""},
        {"order", {"order", file}, 0, "[10;0]\n[10;10]\n[0;10]\n[0;0]\n"},
        {"convex", {"convex", file}, 0, "true\n"},
        {"area", {"area", file}, 0, "100\n"},
        {"perimeter", {"perimeter", file}, 0, "40\n"},
    };
    // The report goes to standard error alone; the exit code and the answer are those of a file
    // without a leftover copy.
    for (const auto& row : rows) {
        const CliResult result = RunCommand(row.args);
        EXPECT_EQ(result.code, row.code) << row.tag;
        EXPECT_EQ(result.out, row.out) << row.tag;
        EXPECT_EQ(result.err, report) << row.tag;
    }
    // A file that does not load still names its copy, after the load's own message.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "[0;0]\r\n[1";
    const CliResult torn = RunCommand({"area", file});
    EXPECT_EQ(torn.code, 1);
    EXPECT_TRUE(torn.err.ends_with(report)) << torn.err;
    // Differs from the report alone, so the load's message really stands in front of it.
    EXPECT_NE(torn.err, report);
    EXPECT_TRUE(fs::exists(copy));
}

TEST_F(CliRunTest, ShowsTheUsageAndTheVersionOnStandardOutputWhenAsked)
{
    const struct {
        const char* tag;
        std::vector<std::string> args;
        std::string out;
    } rows[] = {
        {"help", {"--help"}, kCliUsage},
        {"version, the project's", {"--version"}, "plochar-cli " PLOCHAR_PROJECT_VERSION "\n"},
    };
    for (const auto& row : rows) {
        const CliResult result = RunCommand(row.args);
        EXPECT_EQ(result.code, 0) << row.tag;
        EXPECT_EQ(result.out, row.out) << row.tag;
        EXPECT_EQ(result.err, "") << row.tag;
    }
}

TEST_F(CliRunTest, OpensAFileByItsBytesAndNamesItWithTheInvalidOnesEscaped)
{
    // The single byte E9 is é in Latin-1 and is not valid UTF-8 before a dot. The name has to
    // reach the file system byte for byte, or the file written here would not be found.
    const fs::path latin1 = dir_ / "caf\xE9.txt";
    std::ofstream(latin1, std::ios::binary) << kDart;
    const CliResult found = RunCommand({"area", latin1.string()});
    EXPECT_EQ(found.code, 0);
    EXPECT_EQ(found.out, "32.5\n");

    const std::string czech = (dir_ / "čtverec.txt").string();
    // C5 opens a two-byte UTF-8 character that the end of the name cuts off, so it is escaped as
    // one byte. The Czech name is valid UTF-8 and passes unchanged.
    const struct {
        const char* tag;
        std::string file;
        std::string err;
    } rows[] = {
        {"a Latin-1 name", (dir_ / "chyb\xED.txt").string(), "Cannot open file " + dir_.string() + "/chyb\\xED.txt.\n"},
        {"a name ending in a cut character", (dir_ / "a\xC5").string(),
         "Cannot open file " + dir_.string() + "/a\\xC5.\n"},
        {"a Czech name, unchanged", czech, "Cannot open file " + czech + ".\n"},
    };
    for (const auto& row : rows) {
        const CliResult missing = RunCommand({"check", row.file});
        EXPECT_EQ(missing.code, 1) << row.tag;
        EXPECT_EQ(missing.err, row.err) << row.tag;
    }
}

// Standard output on a full disk: every write is refused, or the writes are taken into a buffer
// and only its flush fails.
class RefusedOutput : public std::streambuf {
protected:
    // Returning the end-of-file value, and 0 characters below, makes the stream set its bad bit at
    // the first write.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

class FailingFlush : public std::streambuf {
protected:
    int_type overflow(int_type c) override
    {
        // overflow with the end-of-file value carries no character, so it leaves nothing pending.
        // not_eof gives a value that means success in both cases.
        pending_ = pending_ || !traits_type::eq_int_type(c, traits_type::eof());
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        pending_ = pending_ || count > 0;
        return count;
    }
    // Nothing pending is nothing lost, as with a real file.
    int sync() override { return pending_ ? -1 : 0; }

private:
    bool pending_ = false;
};

TEST_F(CliRunTest, ReportsAnOutputThatCannotBeWritten)
{
    const std::string square = File(kSquare);
    // The check row succeeds on both buffers because it writes nothing: there is no write to
    // refuse, and a flush with nothing pending returns 0.
    const struct {
        const char* tag;
        std::vector<std::string> args;
        int code;
        std::string err;
    } rows[] = {
        {"order", {"order", square}, 1, "Cannot write to standard output.\n"},
        {"convex", {"convex", square}, 1, "Cannot write to standard output.\n"},
        {"area", {"area", square}, 1, "Cannot write to standard output.\n"},
        {"perimeter", {"--as-entered", "perimeter", square}, 1, "Cannot write to standard output.\n"},
        {"help", {"--help"}, 1, "Cannot write to standard output.\n"},
        {"version", {"--version"}, 1, "Cannot write to standard output.\n"},
        {"check writes nothing", {"check", square}, 0, ""},
        {"a message writes nothing to the output",
         {"area", File("[1;1]\r\n")},
         1,
         std::string(kNothingToCompute) + "\n"},
    };
    for (const auto& row : rows) {
        // New buffers for each row, since a FailingFlush that has taken output once keeps failing.
        RefusedOutput refused;
        FailingFlush failingFlush;
        std::streambuf* const buffers[] = {&refused, &failingFlush};
        for (std::streambuf* buffer : buffers) {
            const char* const how = buffer == &refused ? " (writes refused)" : " (flush fails)";
            std::istringstream in;
            std::ostream out(buffer);
            std::ostringstream err;
            EXPECT_EQ(RunCli(row.args, in, out, err), row.code) << row.tag << how;
            EXPECT_EQ(err.str(), row.err) << row.tag << how;
        }
    }
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        // A null result leaves previous_ empty, which tells an unset variable from one set to an
        // empty text. The value is copied because setenv may invalidate the pointer.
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
    // The name is copied at once, because a later setlocale may overwrite the text it returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // Trying to set the locale is the test. A null result means it is not available and changes
    // nothing, and a success is undone by the next line.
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
        const std::string command =
            "localedef -i cs_CZ -f UTF-8 '" + (dir_ / "cs_CZ.UTF-8").string() + "' >/dev/null 2>&1";
        [[maybe_unused]] const int ignored = std::system(command.c_str());
        // glibc looks for locales in LOCPATH. The optional lives to the end of the test, so the
        // variable stays set for the commands below and is put back afterwards.
        localePath.emplace("LOCPATH", dir_.string());
        if (!LocaleExists("cs_CZ.UTF-8"))
            GTEST_SKIP() << "no Czech locale, and none could be compiled";
    }
    const ScopedEnvironment czech("LC_ALL", "cs_CZ.UTF-8");
    const std::string dart = File(kDart);
    EXPECT_EQ(RunCommand({"area", dart, "--locale"}).out, "32,5\n");
    // The sides in the automatic order are 10, 7, sqrt(125) and sqrt(34), together about 34.0113.
    EXPECT_EQ(RunCommand({"--locale", "perimeter", dart}).out, "34,0112915039062\n");
    // Coming after two runs with --locale, this also shows that the comma does not carry over to
    // the next call.
    EXPECT_EQ(RunCommand({"area", dart}).out, "32.5\n") << "without --locale the answer keeps its point";
}

}  // namespace

namespace {

// Every command on random files, from a file and from standard input, against the plain steps.
TEST_F(CliRunTest, AnswersAsThePlainStepsOnRandomFiles)
{
    // The fixed seed makes a failing round repeatable.
    RandomVertexText random(23);
    const char* const commands[] = {"check", "order", "convex", "area", "perimeter", "simple"};
    int answered = 0, failed = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = RandomVertexFile(random, random.uniform(0, 12), round % 3 == 0 ? 10 : 0);
        // 5 is the index of the last of the six commands, so the bound has to change with the
        // table.
        const std::string command = commands[random.uniform(0, 5)];
        const bool standardInput = random.chance(30);
        const CliResult result = standardInput ? RunCommand({command, "-"}, bytes) : RunCommand({command, File(bytes)});
        const CliAnswer expected = ReferenceCli(command, bytes);
        ASSERT_EQ(Describe({result.code, result.out, result.err}), Describe(expected)) << command << " on " << bytes;
        // A successful check writes nothing, so it is not counted as an answer, while a failure
        // counts for any command.
        answered += result.code == 0 && command != "check";
        failed += result.code == 1;
    }
    // Guards the test itself: files that nearly all failed, or nearly all loaded, would leave one
    // side of the comparison almost untried.
    EXPECT_GT(answered, 1000);
    EXPECT_GT(failed, 500);
}

}  // namespace
