/*
 * Saves vertex lists to real files and loads them back, checking the bytes, permissions, ownership
 * and links, and what is left in the directory. Each file system test gets its own directory from
 * TemporaryDirectory and compares listing() with what should be there, so a leftover temporary
 * file fails it. Failing saves and loads are tables of prepare functions that build the obstacle
 * and return the path to use. Cases that rest on permissions go through AsOrdinaryUser, because
 * root is not held back by them.
 */
#include "files/VertexFileIO.h"
#include "files/ValidateLines.h"
#include "files/ValidateVertexFile.h"
#include "files/save/CarefulSave.h"

#include "platform/PlocharError.h"
#include "support/AsOrdinaryUser.h"
#include "support/ErrorOf.h"
#include "support/LinesOf.h"
#include "support/RawFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A file's lines as loading takes them: read whole, then taken apart inside its own buffer.
void LoadLines(const std::string& path, LineList& into)
{
    // The file is read before replaceAll is entered, so a read that throws leaves the list as it
    // was. The tests of refused files and FailedLoad depend on this order.
    into.replaceAll(LineStore::FromText(ReadFileBuffer(path).release()));
}
const char* const kOldBytesForLinks = "[5;5]\r\n";
using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Uses lstat, so a symlink would report its own mode and not that of the file it names. The mask
// drops the file type and the set-id and sticky bits.
mode_t permissionsOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// A fresh directory per test, removed with everything in it afterwards.
class TemporaryDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so it needs a modifiable string and
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "plochar-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set once the directory exists. TearDown also runs after a failed SetUp and takes an
        // empty dir_ to mean that there is nothing to remove.
        dir_ = pattern;
        // Open to the ordinary user that root's permission checks run as.
        ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    }

    void TearDown() override
    {
        if (dir_.empty())
            return;
        // Must come before remove_all: an ordinary user cannot delete entries from a directory
        // that a test has made read-only.
        allowRemoval(dir_);
        // The overload with an error code does not throw on a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Every path below the directory, to show that nothing was left behind.
    Lines listing() const
    {
        Lines names;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            names.push_back(entry.path().string());
        // Directory iteration has no defined order; sorting lets tests compare the result with a
        // written list or an earlier listing.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir_;

private:
    // Tests take permissions away; give them back so the directory can be removed.
    static void allowRemoval(const fs::path& directory)
    {
        ::chmod(directory.c_str(), 0700);
        std::error_code error;
        // The directory was given 0700 just above, so that it can be opened here even if a test
        // took away the right to read it.
        for (const auto& entry : fs::directory_iterator(directory, error)) {
            // chmod and is_directory follow links, so without this skip a link could change the
            // mode of something outside the test's directory.
            if (entry.is_symlink())
                continue;
            if (entry.is_directory())
                allowRemoval(entry.path());
            else
                ::chmod(entry.path().c_str(), 0600);
        }
    }
};

// VertexFileBytes does not judge the lines it joins. The last line gets a CR LF too, an empty line
// becomes a bare CR LF, and a line that already ends in CR comes out with CR CR LF.
TEST(VertexFileBytes, EveryLineByteForByteWithCrLf)
{
    const struct {
        const char* tag;
        Lines lines;
        std::string bytes;
    } rows[] = {
        {"no lines", {}, ""},
        {"one vertex", {"[1;2]"}, "[1;2]\r\n"},
        {"forms kept as written", {"[007;-0]", "[;5]", "[-;-]"}, "[007;-0]\r\n[;5]\r\n[-;-]\r\n"},
        {"empty line", {"", "[1;2]"}, "\r\n[1;2]\r\n"},
        {"lone CR and non-ASCII bytes", {"[1;2]\r", "\xEF\xBB\xBF[\0;\xFF]"s}, "[1;2]\r\r\n\xEF\xBB\xBF[\0;\xFF]\r\n"s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VertexFileBytes(LineList(row.lines)), row.bytes) << row.tag;
}

using SaveAndLoad = TemporaryDirectory;

TEST_F(SaveAndLoad, SavedListLoadsBackLineForLine)
{
    const struct {
        const char* tag;
        Lines lines;
        std::string bytes;
    } rows[] = {
        {"leading zeros and minus zero", {"[007;-0]", "[-0;007]", "[1;2]"}, "[007;-0]\r\n[-0;007]\r\n[1;2]\r\n"},
        {"empty coordinates and lone minus signs", {"[;5]", "[5;]", "[-;-]"}, "[;5]\r\n[5;]\r\n[-;-]\r\n"},
        {"a single vertex", {"[-2147483648;2147483647]"}, "[-2147483648;2147483647]\r\n"},
        {"twenty digits", {"[77777777777777777777;1]"}, "[77777777777777777777;1]\r\n"},
    };
    for (const auto& row : rows) {
        // The rows share one file name, so from the second row on each save replaces the file of
        // the row before.
        const std::string file = path("vertices.txt");
        SaveVertexFile(file, LineList(row.lines));
        EXPECT_EQ(readRaw(file), row.bytes) << row.tag;

        // Starts with a line that no row contains, to show that loading replaces the list and does
        // not append to it.
        LineList loaded({"[9;9]"});
        LoadLines(file, loaded);
        EXPECT_EQ(LinesOf(loaded), row.lines) << row.tag;
        EXPECT_TRUE(ValidateVertexFile(loaded).accepted()) << row.tag;
    }
    EXPECT_EQ(listing(), Lines{path("vertices.txt")});
}

TEST_F(SaveAndLoad, ALargeListLoadsBackWhole)
{
    Lines lines;
    // The x values are all different, so a lost, repeated or swapped line shows up. The y values
    // run from -0 to -976 and start again, for example "[977;-0]" at i = 977.
    for (int i = 0; i < 200000; ++i)
        lines.push_back("[" + std::to_string(i) + ";-" + std::to_string(i % 977) + "]");
    const std::string file = path("large.txt");
    SaveVertexFile(file, LineList(lines));
    LineList loaded;
    LoadLines(file, loaded);
    EXPECT_EQ(loaded.count(), 200000);
    EXPECT_TRUE(LinesOf(loaded) == lines);
}

// Loading splits the bytes but does not check them. The four line breaks give four lines: the lone
// CR stays inside the second, the NUL and the non-ASCII byte stay in the third, and the last CR LF
// ends an empty fourth.
TEST_F(SaveAndLoad, LoadingTakesTheBytesAsTheyStand)
{
    const std::string file = path("raw.txt");
    writeRaw(file, "[1;2]\n[3;\r4]\r\n\0x\xEF\r\n\r\n"s);
    LineList loaded;
    LoadLines(file, loaded);
    EXPECT_EQ(LinesOf(loaded), (Lines{"[1;2]", "[3;\r4]", "\0x\xEF"s, ""}));
}

TEST_F(SaveAndLoad, ReadingAFileOfUnknownSizeGetsAllOfIt)
{
    // A /proc file reports no size: the reader must keep going to its end rather than trust the size.
    for (const std::string file : {"/proc/kallsyms", "/proc/cpuinfo"}) {
        const std::string expected = readRaw(file);
        // A file this small could arrive in a single read and would not show that the reader goes
        // on.
        if (expected.size() <= 4096)
            continue;
        // Compared as a bool, so that a mismatch does not print two whole files.
        EXPECT_TRUE(std::string(ReadFileBuffer(file).view()) == expected) << file;
        return;
    }
    GTEST_SKIP() << "no /proc file larger than one read here";
}

TEST_F(SaveAndLoad, OnlyRegularFilesAreReadAndNothingWaitsForAWriter)
{
    // Opening a FIFO for reading would wait for a writer; a pipe and a device never end as a file does.
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // This path names the read end of the pipe. The write end stays open until after the loop, so
    // a reader would wait for data and never see an end.
    const std::string pipe = "/proc/self/fd/" + std::to_string(ends[0]);
    // /dev/zero never runs out and /dev/null is at its end at once, yet both get the same error:
    // the kind of file decides, not what a read would return.
    for (const std::string& file : {fifo, pipe, std::string("/dev/zero"), std::string("/dev/null")}) {
        LineList loaded({"kept"});
        EXPECT_EQ(ErrorOf([&] { LoadLines(file, loaded); }), "Cannot open file " + file) << file;
        EXPECT_EQ(LinesOf(loaded), Lines{"kept"}) << file;
    }
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST_F(SaveAndLoad, FilesTooLargeToHoldAreRefusedWithTheirName)
{
    // A sparse file reports its size without taking disk space.
    const std::string huge = path("huge.txt");
    writeRaw(huge, "[1;2]\r\n");
    // One byte over the limit, the smallest size that must be refused. The message is different
    // from the one for a file that cannot be opened.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxVertexFileBytes) + 1), 0);
    LineList loaded({"kept"});
    EXPECT_EQ(ErrorOf([&] { LoadLines(huge, loaded); }), "Soubor " + huge + " je příliš velký.");
    EXPECT_EQ(LinesOf(loaded), Lines{"kept"});
}

TEST_F(SaveAndLoad, SavingReplacesAnExistingFileWholeAndKeepsItsPermissions)
{
    const std::string file = path("old.txt");
    // Far longer than the 7 bytes saved over it, so anything left of the old content would show.
    writeRaw(file, std::string(5000, 'x') + "\r\n");
    // Differs from the 0644 that a new file gets under the common umask 022, so a save that did
    // not carry the mode over would be noticed.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    SaveVertexFile(file, LineList({"[1;2]"}));
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    EXPECT_EQ(permissionsOf(file), 0640u);
    EXPECT_EQ(listing(), Lines{file});
}

TEST_F(SaveAndLoad, ANewFileGetsTheDefaultPermissionsLessTheUmask)
{
    // The working directory and the umask belong to the whole process, so both are kept here and
    // put back for the tests that follow.
    const fs::path startDirectory = fs::current_path();
    // With this mask a new file's 0666 becomes 0640: the group loses write and others lose
    // everything.
    const mode_t startMask = ::umask(027);
    const struct {
        const char* tag;
        std::string given;
        std::string created;
    } rows[] = {
        {"full path", path("full.txt"), path("full.txt")},
        {"bare name in the working directory", "bare.txt", path("bare.txt")},
    };
    // Makes the bare name land in the test's directory, where listing() and TearDown can find it.
    fs::current_path(dir_);
    for (const auto& row : rows) {
        SaveVertexFile(row.given, LineList({"[3;4]"}));
        EXPECT_EQ(readRaw(row.created), "[3;4]\r\n") << row.tag;
        EXPECT_EQ(permissionsOf(row.created), 0640u) << row.tag;
    }
    fs::current_path(startDirectory);
    ::umask(startMask);
    EXPECT_EQ(listing(), (Lines{path("bare.txt"), path("full.txt")}));
}

TEST_F(SaveAndLoad, SavingThroughASymlinkWritesTheFileItNamesAndKeepsTheLink)
{
    fs::create_directory(path("elsewhere"));
    const struct {
        const char* tag;
        std::string linkText;
        std::string target;
    } rows[] = {
        {"absolute link", path("elsewhere/a.txt"), path("elsewhere/a.txt")},
        {"relative link", "elsewhere/b.txt", path("elsewhere/b.txt")},
        {"link to a file not made yet", "elsewhere/new.txt", path("elsewhere/new.txt")},
    };
    for (const auto& row : rows) {
        // For the target not made yet nothing is written, so its link dangles and the save itself
        // has to create the file.
        if (row.target.find("new") == std::string::npos)
            writeRaw(row.target, "[9;9]\r\n");
        // The last five characters of the target keep the link names apart: link-a.txt, link-b.txt
        // and, from new.txt, link-w.txt.
        const std::string link = path(std::string("link-") + row.target.substr(row.target.size() - 5));
        ASSERT_EQ(::symlink(row.linkText.c_str(), link.c_str()), 0) << row.tag;
        // The working directory is not the test's directory here, so the relative link texts work
        // just when they are resolved from the folder that holds the link.
        SaveVertexFile(link, LineList({"[1;2]"}));
        EXPECT_EQ(readRaw(row.target), "[1;2]\r\n") << row.tag;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << row.tag;
        EXPECT_EQ(fs::read_symlink(link).string(), row.linkText) << row.tag;
    }
    EXPECT_EQ(listing().size(), 3u + 3u + 1u);  // the links, the files, the folder: nothing else
}

// Renaming a new file over first.txt would leave second.txt with the old bytes and break the pair.
// The save must therefore write into the existing file, which the equivalent() check confirms by
// identity.
TEST_F(SaveAndLoad, SavingAHardLinkedFileKeepsTheLink)
{
    const std::string first = path("first.txt"), second = path("second.txt");
    writeRaw(first, kOldBytesForLinks);
    ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
    SaveVertexFile(first, LineList({"[1;2]"}));
    EXPECT_EQ(readRaw(first), "[1;2]\r\n");
    EXPECT_EQ(readRaw(second), "[1;2]\r\n");
    EXPECT_TRUE(fs::equivalent(first, second));
    EXPECT_EQ(listing(), (Lines{first, second}));
}

TEST_F(SaveAndLoad, AWritableFileInAReadOnlyDirectoryIsWrittenInPlaceWithItsCopyInTheStateFolder)
{
    // The copy of the old content cannot go beside the file; the user's state folder takes it
    // while the save runs. Without a state folder the save needs the user's leave (CarefulSave).
    std::string stateHome = (fs::temp_directory_path() / "plochar-state-XXXXXX").string();
    ASSERT_NE(::mkdtemp(stateHome.data()), nullptr);
    // mkdtemp gives the folder mode 0700, so under root it has to change hands before a save run
    // as the ordinary user can use it.
    if (RunningAsRoot()) {
        ASSERT_EQ(::chown(stateHome.c_str(), kNobody, kNoGroup), 0);
    }
    const std::string file = path("shared.txt");
    writeRaw(file, kOldBytesForLinks);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    // The file can still be written, but nothing can be created, renamed or removed beside it,
    // which rules out replacing it with a new file.
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    const Lines before = listing();
    // The rows build on each other, as they save to the same file. The refused first row must
    // leave the old bytes, and the two after it write different vertices, so each save can be told
    // from the last.
    const struct {
        const char* tag;
        std::string state;
        WithoutCopy withoutCopy;
        std::string error;
        std::string saved;
    } rows[] = {
        {"no state folder: refused", stateHome + "/missing/below/", WithoutCopy::Refuse, NoCopyMessage(file),
         kOldBytesForLinks},
        {"no state folder: allowed by the user", stateHome + "/missing/below/", WithoutCopy::Allow, "(no error)",
         "[1;2]\r\n"},
        {"the user's state folder", stateHome, WithoutCopy::Refuse, "(no error)", "[3;4]\r\n"},
    };
    for (const auto& row : rows) {
        // A file where the missing state folder's parent would be, so that nobody can make it.
        writeRaw(stateHome + "/missing", "");
        EXPECT_EQ(AsOrdinaryUser([&] {
                      const char* previous = std::getenv("XDG_STATE_HOME");
                      // Copied into a string because the setenv below may invalidate the pointer
                      // that getenv returned.
                      const std::optional<std::string> kept =
                          previous ? std::optional<std::string>(previous) : std::nullopt;
                      ::setenv("XDG_STATE_HOME", row.state.c_str(), 1);
                      // Takes the vertex without its CR LF: "[3;4]\r\n" gives the line "[3;4]",
                      // and the save adds the break again.
                      const std::string error =
                          ErrorOf([&] { SaveVertexFile(file, LineList({row.saved.substr(0, 5)}), row.withoutCopy); });
                      if (kept)
                          ::setenv("XDG_STATE_HOME", kept->c_str(), 1);
                      else
                          ::unsetenv("XDG_STATE_HOME");
                      return error;
                  }),
                  row.error)
            << row.tag;
        EXPECT_EQ(readRaw(file), row.saved) << row.tag;
        EXPECT_EQ(listing(), before) << row.tag;
    }
    // The copy lived only while the save ran.
    EXPECT_TRUE(fs::is_empty(stateHome + "/plochar"));
    std::error_code ignored;
    // The state folder lies outside dir_, so TearDown would not remove it.
    fs::remove_all(stateHome, ignored);
}

// A file newly created by root would belong to root, so a save that replaces the file must hand
// over owner and group as well as the mode.
TEST_F(SaveAndLoad, AnotherUsersFileKeepsItsOwnerGroupAndMode)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root may make a file of another user";
    const std::string file = path("theirs.txt");
    writeRaw(file, kOldBytesForLinks);
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNoGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    SaveVertexFile(file, LineList({"[1;2]"}));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNoGroup);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    EXPECT_EQ(listing(), Lines{file});
}

TEST_F(SaveAndLoad, ASaveKilledPartWayLeavesTheOldOrTheNewFileAndNothingElse)
{
    const std::string file = path("big.txt");
    writeRaw(file, kOldBytesForLinks);
    // Each line takes 18 bytes with its CR LF, 5.4 million bytes together, so that the save lasts
    // long enough for some of the kills to land inside it.
    const LineList lines(Lines(300'000, "[123456;-654321]"));
    const std::string saved = VertexFileBytes(lines);
    // The delays spread the kill from the very start of the save to a point where it may have
    // finished, so either content is a valid result.
    for (const int delayMicroseconds : {0, 2'000, 5'000, 10'000, 20'000, 40'000}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit. If it returned from here it would carry on with the
        // test and its TearDown, deleting the directory the parent still uses.
        if (child == 0) {
            SaveVertexFile(file, lines);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid has returned, when the child can no longer change the file.
        const std::string now = readRaw(file);
        EXPECT_TRUE(now == kOldBytesForLinks || now == saved) << "killed after " << delayMicroseconds << " us";
        // SIGKILL cannot be caught, so the save gets no chance to clean up; a named temporary file
        // present in this directory at that moment would be listed.
        EXPECT_EQ(listing(), Lines{file}) << "killed after " << delayMicroseconds << " us";
        writeRaw(file, kOldBytesForLinks);
    }
}

TEST_F(SaveAndLoad, AnythingButARegularFileIsRefusedAsATarget)
{
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& target : {fifo, std::string("/dev/null")}) {
        EXPECT_EQ(ErrorOf([&] { SaveVertexFile(target, LineList({"[1;2]"})); }), "Cannot create file " + target);
    }
    // The error alone is not enough: a save that renamed a new file over its target would have
    // turned the FIFO or the device into a regular file.
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A save that cannot complete: the create error naming the path, the old file untouched, and no
// temporary file left anywhere in the directory.
struct SaveFailure {
    // Also becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* tag;
    std::function<std::string(const std::string& dir)> prepare;  // returns the path to save to
    bool asOrdinaryUser;                                         // permissions that do not stop root
};

// GoogleTest finds this by argument-dependent lookup and prints the tag; without it a failure
// would show the struct as raw bytes.
void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.tag; }

class FailedSave : public TemporaryDirectory, public ::testing::WithParamInterface<SaveFailure> {};

const char* const kOldBytes = "[5;5]\r\n[6;6]\r\n";

TEST_P(FailedSave, KeepsTheOldFileAndLeavesNoTemporaryFile)
{
    // Written before prepare runs, because several rows change the mode of old.txt or build a path
    // through it.
    writeRaw(path("old.txt"), kOldBytes);
    const std::string target = GetParam().prepare(dir_);
    // Taken after prepare, so that what the row itself creates does not count as a leftover.
    const Lines before = listing();

    const auto save = [&] { return ErrorOf([&] { SaveVertexFile(target, LineList({"[1;2]", "[3;4]"})); }); };
    EXPECT_EQ(GetParam().asOrdinaryUser ? AsOrdinaryUser(save) : save(), "Cannot create file " + target);
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(readRaw(path("old.txt")), kOldBytes);
}

INSTANTIATE_TEST_SUITE_P(
    SaveVertexFile, FailedSave,
    ::testing::Values(
        SaveFailure{"TargetIsAnEmptyDirectory",
                    [](const std::string& dir) {
                        fs::create_directory(dir + "/sub");
                        return dir + "/sub";
                    },
                    false},
        SaveFailure{"TargetIsADirectoryWithFiles",
                    [](const std::string& dir) {
                        fs::create_directory(dir + "/sub");
                        writeRaw(dir + "/sub/inner.txt", "[1;1]\r\n");
                        return dir + "/sub";
                    },
                    false},
        SaveFailure{"DirectoryIsMissing", [](const std::string& dir) { return dir + "/missing/new.txt"; }, false},
        SaveFailure{"PathEndsWithASlash", [](const std::string& dir) { return dir + "/old.txt/"; }, false},
        SaveFailure{"PathGoesThroughAFile", [](const std::string& dir) { return dir + "/old.txt/new.txt"; }, false},
        SaveFailure{"EmptyPath", [](const std::string&) { return std::string(); }, false},
        SaveFailure{"ReadOnlyDirectoryAndFile",
                    [](const std::string& dir) {
                        ::chmod((dir + "/old.txt").c_str(), 0444);
                        ::chmod(dir.c_str(), 0555);
                        // Both modes matter: with the directory alone read-only, a writable file
                        // could still be written in place.
                        return dir + "/old.txt";
                    },
                    true},
        SaveFailure{"NewFileInAReadOnlyDirectory",
                    [](const std::string& dir) {
                        ::chmod(dir.c_str(), 0555);
                        // There is no file to write in place and none can be created.
                        return dir + "/new.txt";
                    },
                    true},
        SaveFailure{"ReadOnlyTargetFile",
                    [](const std::string& dir) {
                        ::chmod((dir + "/old.txt").c_str(), 0444);
                        // The directory stays writable, so renaming a new file over this one would
                        // work; the save must respect the file's own mode and refuse.
                        return dir + "/old.txt";
                    },
                    true}),
    [](const ::testing::TestParamInfo<SaveFailure>& row) { return std::string(row.param.tag); });

TEST_F(SaveAndLoad, AWriteThatFailsPartWayKeepsTheOldFile)
{
    // A file size limit makes the write fail after the first bytes, as a full disk would.
    const std::string file = path("old.txt");
    writeRaw(file, kOldBytes);
    // Comes to 17,000 bytes with the line breaks, far beyond the limit of 100 set below.
    Lines lines(1000, "[123456;654321]");

    rlimit start{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &start), 0);
    rlimit small = start;
    // Lowers just the soft limit; with the hard limit unchanged, an ordinary user can raise it
    // again afterwards.
    small.rlim_cur = 100;
    // Going over the limit raises SIGXFSZ, which ends the process by default. While it is ignored,
    // the write fails with an error that the save can report.
    const auto startHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([&] { SaveVertexFile(file, LineList(lines)); });
    ::setrlimit(RLIMIT_FSIZE, &start);
    std::signal(SIGXFSZ, startHandler);

    // Checked after the limit is lifted, because it applies to the whole process and would also
    // cut off test output written to a file.
    EXPECT_EQ(error, "Cannot create file " + file);
    EXPECT_EQ(readRaw(file), kOldBytes);
    EXPECT_EQ(listing(), Lines{file});
}

// A load that cannot read its file: the open error naming the path, and the list as it was.
struct LoadFailure {
    const char* tag;
    std::function<std::string(const std::string& dir)> prepare;  // returns the path to load
    bool asOrdinaryUser;                                         // permissions that do not stop root
};

void PrintTo(const LoadFailure& failure, std::ostream* out) { *out << failure.tag; }

class FailedLoad : public TemporaryDirectory, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(FailedLoad, ThrowsTheOpenErrorAndLeavesTheListAsItWas)
{
    const std::string source = GetParam().prepare(dir_);
    const auto load = [&] {
        // Holds a line before the load, so that a list emptied or partly filled by a failed load
        // would show.
        LineList into({"[7;7]"});
        const std::string error = ErrorOf([&] { LoadLines(source, into); });
        // The error and the list's first line go back as one string, so a single comparison covers
        // both.
        return error + " / " + std::string(into.get(0));
    };
    EXPECT_EQ(GetParam().asOrdinaryUser ? AsOrdinaryUser(load) : load(), "Cannot open file " + source + " / [7;7]");
}

INSTANTIATE_TEST_SUITE_P(
    Loading, FailedLoad,
    ::testing::Values(LoadFailure{"MissingFile", [](const std::string& dir) { return dir + "/missing.txt"; }, false},
                      LoadFailure{"Directory", [](const std::string& dir) { return dir; }, false},
                      LoadFailure{"PathGoesThroughAFile",
                                  [](const std::string& dir) {
                                      writeRaw(dir + "/file.txt", "[1;2]\r\n");
                                      // file.txt is a regular file, so the system cannot look up a
                                      // name beneath it.
                                      return dir + "/file.txt/inner.txt";
                                  },
                                  false},
                      LoadFailure{"EmptyPath", [](const std::string&) { return std::string(); }, false},
                      LoadFailure{"UnreadableFile",
                                  [](const std::string& dir) {
                                      writeRaw(dir + "/secret.txt", "[1;2]\r\n");
                                      ::chmod((dir + "/secret.txt").c_str(), 0);
                                      // Mode 0 stops even the file's owner, but not root, hence
                                      // the ordinary user.
                                      return dir + "/secret.txt";
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<LoadFailure>& row) { return std::string(row.param.tag); });

}  // namespace
