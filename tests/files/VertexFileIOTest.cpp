#include "files/ValidateVertexFile.h"
#include "files/VertexFileIO.h"

#include "platform/PlocharError.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

bool runningAsRoot() { return ::geteuid() == 0; }

void writeRaw(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// Read independently of the code under test, so a fault in one cannot hide one in the other.
std::string readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
        std::string pattern = (fs::temp_directory_path() / "plochar-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }

    void TearDown() override
    {
        if (dir_.empty())
            return;
        allowRemoval(dir_);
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
        for (const auto& entry : fs::directory_iterator(directory, error)) {
            if (entry.is_symlink())
                continue;
            if (entry.is_directory())
                allowRemoval(entry.path());
            else
                ::chmod(entry.path().c_str(), 0600);
        }
    }
};

TEST(VertexFileBytes, EveryLineByteForByteWithCrLf)
{
    const struct { const char* tag; Lines lines; std::string bytes; } rows[] = {
        {"no lines", {}, ""},
        {"one vertex", {"[1;2]"}, "[1;2]\r\n"},
        {"forms kept as written", {"[007;-0]", "[;5]", "[-;-]"}, "[007;-0]\r\n[;5]\r\n[-;-]\r\n"},
        {"empty line", {"", "[1;2]"}, "\r\n[1;2]\r\n"},
        {"lone CR and non-ASCII bytes", {"[1;2]\r", "\xEF\xBB\xBF[\0;\xFF]"s}, "[1;2]\r\r\n\xEF\xBB\xBF[\0;\xFF]\r\n"s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VertexFileBytes(LineList(LineList::Kind::ListBox, row.lines)), row.bytes) << row.tag;
}

using SaveAndLoad = TemporaryDirectory;

TEST_F(SaveAndLoad, SavedListLoadsBackLineForLine)
{
    const struct { const char* tag; Lines lines; std::string bytes; } rows[] = {
        {"leading zeros and minus zero", {"[007;-0]", "[-0;007]", "[1;2]"}, "[007;-0]\r\n[-0;007]\r\n[1;2]\r\n"},
        {"empty coordinates and lone minus signs", {"[;5]", "[5;]", "[-;-]"}, "[;5]\r\n[5;]\r\n[-;-]\r\n"},
        {"a single vertex", {"[-2147483648;2147483647]"}, "[-2147483648;2147483647]\r\n"},
        {"twenty digits", {"[77777777777777777777;1]"}, "[77777777777777777777;1]\r\n"},
    };
    for (const auto& row : rows) {
        const std::string file = path("vertices.txt");
        SaveVertexFile(file, LineList(LineList::Kind::ListBox, row.lines));
        EXPECT_EQ(readRaw(file), row.bytes) << row.tag;

        LineList loaded(LineList::Kind::HiddenText, {"[9;9]"});
        LoadVertexFile(file, loaded);
        EXPECT_EQ(loaded.lines(), row.lines) << row.tag;
        EXPECT_TRUE(ValidateVertexFile(loaded).accepted()) << row.tag;
    }
    EXPECT_EQ(listing(), Lines{path("vertices.txt")});
}

TEST_F(SaveAndLoad, ALargeListLoadsBackWhole)
{
    Lines lines;
    for (int i = 0; i < 200000; ++i)
        lines.push_back("[" + std::to_string(i) + ";-" + std::to_string(i % 977) + "]");
    const std::string file = path("large.txt");
    SaveVertexFile(file, LineList(LineList::Kind::ListBox, lines));
    LineList loaded;
    LoadVertexFile(file, loaded);
    EXPECT_EQ(loaded.count(), 200000);
    EXPECT_TRUE(loaded.lines() == lines);
}

TEST_F(SaveAndLoad, LoadingTakesTheBytesAsTheyStand)
{
    const std::string file = path("raw.txt");
    writeRaw(file, "[1;2]\n[3;\r4]\r\n\0x\xEF\r\n\r\n"s);
    LineList loaded;
    LoadVertexFile(file, loaded);
    EXPECT_EQ(loaded.lines(), (Lines{"[1;2]", "[3;\r4]", "\0x\xEF"s, ""}));
}

TEST_F(SaveAndLoad, ReadingAFileOfUnknownSizeGetsAllOfIt)
{
    // A pipe reports no size: the reader must keep going to its end rather than trust the size.
    std::string bytes;
    for (int i = 0; i < 30000; ++i)
        bytes += "[" + std::to_string(i) + ";1]\r\n";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const auto startHandler = std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early fails, not hangs
    std::thread writer([&] {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t written = ::write(ends[1], bytes.data() + done, bytes.size() - done);
            if (written <= 0)
                break;
            done += static_cast<size_t>(written);
        }
        ::close(ends[1]);
    });
    std::string read;
    const std::string error = ErrorOf([&] { read = ReadFileBytes("/proc/self/fd/" + std::to_string(ends[0])); });
    ::close(ends[0]);
    writer.join();
    std::signal(SIGPIPE, startHandler);
    EXPECT_EQ(error, "(no error)");
    EXPECT_EQ(read.size(), bytes.size());
    EXPECT_TRUE(read == bytes);
}

TEST_F(SaveAndLoad, FilesTooLargeToHoldAreRefusedWithTheirName)
{
    // A sparse file reports its size without taking disk space; a device never ends at all.
    const std::string huge = path("huge.txt");
    writeRaw(huge, "[1;2]\r\n");
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxVertexFileBytes) + 1), 0);
    for (const std::string& file : {huge, std::string("/dev/zero")}) {
        LineList loaded(LineList::Kind::HiddenText, {"kept"});
        EXPECT_EQ(ErrorOf([&] { LoadVertexFile(file, loaded); }), "Soubor " + file + " je příliš velký.") << file;
        EXPECT_EQ(loaded.lines(), Lines{"kept"}) << file;
    }
}

TEST_F(SaveAndLoad, SavingReplacesAnExistingFileWholeAndKeepsItsPermissions)
{
    const std::string file = path("old.txt");
    writeRaw(file, std::string(5000, 'x') + "\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    SaveVertexFile(file, LineList(LineList::Kind::ListBox, {"[1;2]"}));
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    EXPECT_EQ(permissionsOf(file), 0640u);
    EXPECT_EQ(listing(), Lines{file});
}

TEST_F(SaveAndLoad, ANewFileGetsTheDefaultPermissionsLessTheUmask)
{
    const fs::path startDirectory = fs::current_path();
    const mode_t startMask = ::umask(027);
    const struct { const char* tag; std::string given; std::string created; } rows[] = {
        {"full path", path("full.txt"), path("full.txt")},
        {"bare name in the working directory", "bare.txt", path("bare.txt")},
    };
    fs::current_path(dir_);
    for (const auto& row : rows) {
        SaveVertexFile(row.given, LineList(LineList::Kind::ListBox, {"[3;4]"}));
        EXPECT_EQ(readRaw(row.created), "[3;4]\r\n") << row.tag;
        EXPECT_EQ(permissionsOf(row.created), 0640u) << row.tag;
    }
    fs::current_path(startDirectory);
    ::umask(startMask);
    EXPECT_EQ(listing(), (Lines{path("bare.txt"), path("full.txt")}));
}

TEST_F(SaveAndLoad, SavingOverASymlinkReplacesTheLinkNotItsTarget)
{
    const std::string target = path("target.txt");
    const std::string link = path("link.txt");
    writeRaw(target, "[9;9]\r\n");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    SaveVertexFile(link, LineList(LineList::Kind::ListBox, {"[1;2]"}));
    EXPECT_EQ(readRaw(target), "[9;9]\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
    EXPECT_EQ(readRaw(link), "[1;2]\r\n");
}

// A save that cannot complete: the create error naming the path, the old file untouched, and no
// temporary file left anywhere in the directory.
struct SaveFailure {
    const char* tag;
    std::function<std::string(const std::string& dir)> prepare;  // returns the path to save to
    bool rootCanWrite;
};

void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.tag; }

class FailedSave : public TemporaryDirectory, public ::testing::WithParamInterface<SaveFailure> {};

const char* const kOldBytes = "[5;5]\r\n[6;6]\r\n";

TEST_P(FailedSave, KeepsTheOldFileAndLeavesNoTemporaryFile)
{
    if (GetParam().rootCanWrite && runningAsRoot())
        GTEST_SKIP() << "permissions do not stop root from writing";
    writeRaw(path("old.txt"), kOldBytes);
    const std::string target = GetParam().prepare(dir_);
    const Lines before = listing();

    EXPECT_EQ(ErrorOf([&] { SaveVertexFile(target, LineList(LineList::Kind::ListBox, {"[1;2]", "[3;4]"})); }),
              "Cannot create file " + target);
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
        SaveFailure{"ReadOnlyDirectory",
                    [](const std::string& dir) {
                        ::chmod(dir.c_str(), 0555);
                        return dir + "/old.txt";
                    },
                    true},
        SaveFailure{"ReadOnlyTargetFile",
                    [](const std::string& dir) {
                        ::chmod((dir + "/old.txt").c_str(), 0444);
                        return dir + "/old.txt";
                    },
                    true}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return std::string(info.param.tag); });

TEST_F(SaveAndLoad, AWriteThatFailsPartWayKeepsTheOldFile)
{
    // A file size limit makes the write fail after the first bytes, as a full disk would.
    const std::string file = path("old.txt");
    writeRaw(file, kOldBytes);
    Lines lines(1000, "[123456;654321]");

    rlimit start {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &start), 0);
    rlimit small = start;
    small.rlim_cur = 100;
    const auto startHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([&] { SaveVertexFile(file, LineList(LineList::Kind::ListBox, lines)); });
    ::setrlimit(RLIMIT_FSIZE, &start);
    std::signal(SIGXFSZ, startHandler);

    EXPECT_EQ(error, "Cannot create file " + file);
    EXPECT_EQ(readRaw(file), kOldBytes);
    EXPECT_EQ(listing(), Lines{file});
}

// A load that cannot read its file: the open error naming the path, and the list as it was.
struct LoadFailure {
    const char* tag;
    std::function<std::string(const std::string& dir)> prepare;  // returns the path to load
    bool rootCanRead;
};

void PrintTo(const LoadFailure& failure, std::ostream* out) { *out << failure.tag; }

class FailedLoad : public TemporaryDirectory, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(FailedLoad, ThrowsTheOpenErrorAndLeavesTheListAsItWas)
{
    if (GetParam().rootCanRead && runningAsRoot())
        GTEST_SKIP() << "permissions do not stop root from reading";
    const std::string source = GetParam().prepare(dir_);
    LineList into(LineList::Kind::HiddenText, {"[7;7]"});
    EXPECT_EQ(ErrorOf([&] { LoadVertexFile(source, into); }), "Cannot open file " + source);
    EXPECT_EQ(into.lines(), Lines{"[7;7]"});
}

INSTANTIATE_TEST_SUITE_P(
    LoadVertexFile, FailedLoad,
    ::testing::Values(
        LoadFailure{"MissingFile", [](const std::string& dir) { return dir + "/missing.txt"; }, false},
        LoadFailure{"Directory", [](const std::string& dir) { return dir; }, false},
        LoadFailure{"PathGoesThroughAFile",
                    [](const std::string& dir) {
                        writeRaw(dir + "/file.txt", "[1;2]\r\n");
                        return dir + "/file.txt/inner.txt";
                    },
                    false},
        LoadFailure{"EmptyPath", [](const std::string&) { return std::string(); }, false},
        LoadFailure{"UnreadableFile",
                    [](const std::string& dir) {
                        writeRaw(dir + "/secret.txt", "[1;2]\r\n");
                        ::chmod((dir + "/secret.txt").c_str(), 0);
                        return dir + "/secret.txt";
                    },
                    true}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.tag); });

}  // namespace
