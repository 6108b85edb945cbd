/*
 * Runs SaveFileCarefully on real files, links, locks and mounts, then checks the content, the
 * error text and the exact set of files left behind. The CarefulSave fixture gives a test its own
 * scratch folder and state home. SaveSteps steers the faults: it limits space, denies room for a
 * copy, sets the patience for a lock and calls back as steps are reached. Saves that must die or
 * stop midway run in a forked child, where that callback kills or pauses them. A second hard link
 * makes a save overwrite in place behind a copy of the old content, while a file with one name in
 * a writable folder is replaced by a rename.
 */
#include "files/save/CarefulSave.h"
#include "files/save/CarefulSaveSteps.h"

#include "platform/PlocharError.h"
#include "support/AsOrdinaryUser.h"
#include "support/ErrorOf.h"
#include "support/RawFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
// Two lines of 7 bytes each, 14 in all; the space limits in the fault table are chosen around that
// length.
const std::string kOld = "[5;5]\r\n[6;6]\r\n";

// Numbers the lines from 0 and puts the same text after the semicolon: vertexBytes(3, "1") gives
// [0;1], [1;1] and [2;1], each ended by CR LF, 21 bytes together. A count of 0 gives an empty
// string.
std::string vertexBytes(int count, const std::string& line)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += "[" + std::to_string(i) + ";" + line + "]\r\n";
    return bytes;
}

// Sorted, because a directory is read in no promised order and the tests compare whole listings.
Names listingOf(const std::string& directory)
{
    Names names;
    // With an error code the iterator does not throw on a folder that is not there but starts at
    // its end, so a state folder that was never made lists as empty.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(directory, missing))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A scratch folder for the files and, beside it, the state home that in-place copies may use,
// set for the test's length so no test writes into the real one.
class CarefulSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a string
        // of its own that can be changed.
        std::string pattern = (fs::temp_directory_path() / "plochar-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set only once the folder exists: TearDown takes an empty root_ to mean that there is
        // nothing to remove.
        root_ = pattern;
        dir_ = root_ + "/files";
        ASSERT_EQ(::mkdir(dir_.c_str(), 0777), 0);
        // Open to the ordinary user that root's permission checks run as.
        ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
        // The umask cuts the mode given to mkdir, so the full mode is set again here; without it
        // the ordinary user could not create files in the folder.
        ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
        // The value is copied before setenv runs, since that call may invalidate the pointer. The
        // optional keeps a variable that was unset apart from one that was set but empty, so that
        // TearDown can restore either.
        const char* before = std::getenv("XDG_STATE_HOME");
        if (before)
            stateHomeBefore_ = before;
        ::setenv("XDG_STATE_HOME", (root_ + "/state").c_str(), 1);
    }

    void TearDown() override
    {
        if (stateHomeBefore_)
            ::setenv("XDG_STATE_HOME", stateHomeBefore_->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
        // The mount has to go before the removal, because a mount point cannot be deleted.
        // MNT_DETACH takes it out of the tree even if something still has a file open on it.
        if (mounted_)
            ::umount2(dir_.c_str(), MNT_DETACH);
        if (root_.empty())
            return;
        ::chmod(dir_.c_str(), 0700);
        // The mode was widened just above because a test may leave the folder at 0555, in which an
        // ordinary user could not delete the entries. Errors are dropped so that cleaning up never
        // fails a test by itself.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    Names listing() const { return listingOf(dir_); }
    Names stateListing() const { return listingOf(root_ + "/state/plochar"); }

    std::string root_, dir_;
    std::optional<std::string> stateHomeBefore_;
    // True only after a mount on dir_ succeeded, so TearDown does not try to unmount a plain
    // folder.
    bool mounted_ = false;
};

// Runs a save in a child process; its exit status tells whether it threw.
pid_t startSave(const std::string& file, const std::string& bytes, const SaveSteps& steps)
{
    // The child gets a copy of the steps, callback included, so whatever a callback changes in
    // memory stays in the child; only pipes, files and the exit status reach the test.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child leaves through _exit in both cases, so it neither goes on with the rest of the
        // test nor runs the exit handlers and flushes the output buffers it shares with the test
        // runner by the fork. Status 1 stands for a refused or failed save.
        try {
            SaveFileCarefully(file, bytes, steps);
        } catch (const PlocharError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return child;
}

// Gives the raw wait status, not the exit code: 0 means an exit with 0, while a child that left
// with 1 shows as 256 on Linux. Use the WIF macros for anything but a comparison with 0.
int statusOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A child save that stops at one step until the test lets it go on.
class Pause {
public:
    // Both pipes must exist before the fork, so that the test and the child hold the same ones.
    // Make a new Pause for each child that is to be stopped.
    Pause()
    {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0)
            ADD_FAILURE() << "no pipe";
    }
    ~Pause()
    {
        for (const int fd : {ready_[0], ready_[1], go_[0], go_[1]})
            ::close(fd);
    }
    // For the child: tell the test and wait for it.
    std::function<void(SaveStep)> at(SaveStep wanted)
    {
        // Captures this, so the Pause has to outlive the callback. After a fork the child works on
        // its own copy of the object, with the same descriptors.
        return [this, wanted](SaveStep step) {
            if (step != wanted)
                return;
            // The read blocks until release sends its byte. Exit code 3 keeps a broken pipe apart
            // from a save that threw, which exits with 1.
            char byte = 'r';
            if (::write(ready_[1], &byte, 1) != 1 || ::read(go_[0], &byte, 1) != 1)
                ::_exit(3);
        };
    }
    // Bounded, so a save that never gets there fails the test instead of hanging it.
    bool waitReached()
    {
        // The limit is 30 seconds. The test keeps the pipe's writing end open too, so a child that
        // dies early brings no end of file and is noticed only when this time runs out.
        pollfd ready{ready_[0], POLLIN, 0};
        char byte = 0;
        return ::poll(&ready, 1, 30'000) == 1 && ::read(ready_[0], &byte, 1) == 1;
    }
    void release()
    {
        // One byte lets one stopped step go on. It stays in the pipe if the child has not begun to
        // read yet, so the order of the two does not matter.
        const char byte = 'g';
        EXPECT_EQ(::write(go_[1], &byte, 1), 1);
    }

private:
    // ready_ carries the child's word to the test, go_ the test's answer back; in both, index 0 is
    // the reading end.
    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
};

// A save killed at a step, as by a crash or a power cut.
void killSaveAt(const std::string& file, const std::string& bytes, SaveStep where)
{
    SaveSteps steps;
    // SIGKILL cannot be caught, so no destructor or clean-up of the save runs and the files stay
    // just as they were at that step. The kernel still drops the dead process's locks.
    steps.reached = [where](SaveStep step) {
        if (step == where)
            ::raise(SIGKILL);
    };
    const int status = statusOf(startSave(file, bytes, steps));
    // A step that is never reached lets the child end normally, which fails here. In a helper
    // ASSERT returns only from the helper, so the calling test goes on.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed at its step";
}

// The text goes into the link as it stands, so a relative one is resolved from the link's own
// folder and not from the test's working directory.
void plantLink(const std::string& text, const std::string& at, uid_t owner)
{
    ASSERT_EQ(::symlink(text.c_str(), at.c_str()), 0) << at;
    // lchown changes the link itself, where chown would follow it and change the owner of the
    // target. Giving the link to another user needs root.
    ASSERT_EQ(::lchown(at.c_str(), owner, owner == 0 ? 0 : kNoGroup), 0) << at;
}

// In place, copies go beside the file; a name too long to carry the copy's decoration sends the
// copy to the state folder, where it is found by the file's inode.
struct CopyPlace {
    const char* tag;
    std::string name;
    bool beside;
};

// The second name is 200 + 4 = 204 bytes long, within the usual limit of 255 for the file itself.
// Tests that loop over both rows cover both ways of finding a copy again.
const CopyPlace kCopyPlaces[] = {
    {"copy beside the file", "a.txt", true},
    {"copy in the state folder", std::string(200, 'n') + ".txt", false},
};

TEST_F(CarefulSave, AnInPlaceSaveThatFailsPartWayPutsTheOldContentBackAndRemovesItsCopy)
{
    // 2000 lines of 11 bytes plus the digits of their number, 28,890 bytes in all, so this content
    // exceeds the space in each row that uses it.
    const std::string larger = vertexBytes(2000, "654321");
    const struct {
        const char* tag;
        std::string bytes;
        // Handed to spaceForNewBytes. With 14 old bytes, kOld.size() + 10 is 24 and reaches past
        // the old end, while 5 stops within the old bytes; the last row has 3 for a content of 7
        // bytes.
        size_t space;
        bool noFallocate;
    } faults[] = {
        {"the write fails after the space was reserved", larger, 1000, false},
        {"without fallocate, the new tail finds no space", larger, kOld.size() + 10, true},
        {"without fallocate, the write over the old bytes fails", larger, 5, true},
        {"a shorter content fails part way", "[1;2]\r\n", 3, false},
    };
    for (const CopyPlace& place : kCopyPlaces) {
        for (const auto& fault : faults) {
            const std::string tag = std::string(place.tag) + ", " + fault.tag;
            const std::string file = path(place.name), link = path("link.txt");
            writeRaw(file, kOld);
            // The second name is what forces the save in place: a rename would give the new
            // content to one name and leave the other with the old.
            ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
            // Taken with both names present, so a copy or temporary that stays behind shows up as
            // a difference later.
            const Names before = listing();
            SaveSteps steps;
            steps.spaceForNewBytes = fault.space;
            steps.noFallocate = fault.noFallocate;
            EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, fault.bytes, steps); }), "Cannot create file " + file)
                << tag;
            EXPECT_EQ(readRaw(file), kOld) << tag;
            EXPECT_EQ(readRaw(link), kOld) << tag;
            EXPECT_EQ(listing(), before) << tag;
            EXPECT_EQ(stateListing(), Names{}) << tag;
            EXPECT_EQ(LeftoverSaveCopy(file), std::nullopt) << tag;
            // Both names go before the next row, since link fails when its new name already
            // exists.
            fs::remove(file);
            fs::remove(link);
        }
    }
}

TEST_F(CarefulSave, AFullDiskLeavesTheOldContentWhole)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Covers the scratch folder with a file system of 1 MiB, so that space really runs out and no
    // fault has to be simulated.
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=1m,mode=0777") != 0)
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs: " << std::strerror(errno);
    mounted_ = true;
    // 200,000 lines make 2,888,890 bytes, well over the 1,048,576 that the mount can hold.
    const std::string large = vertexBytes(200'000, "-977");
    const struct {
        const char* tag;
        bool hardLinked;
    } rows[] = {
        {"in place (hard-linked)", true},
        {"through a new file and a rename", false},
    };
    for (const auto& row : rows) {
        const std::string file = path("a.txt"), link = path("b.txt");
        writeRaw(file, kOld);
        if (row.hardLinked) {
            ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
        }
        const Names before = listing();
        // The times are kept because equal content alone would not tell an untouched file from one
        // that was overwritten and then restored; a write moves the modification time.
        struct stat untouched {};
        ASSERT_EQ(::stat(file.c_str(), &untouched), 0);
        EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, large); }), "Cannot create file " + file) << row.tag;
        EXPECT_EQ(readRaw(file), kOld) << row.tag;
        // Not even written and put back: the space was missing before any old byte changed.
        struct stat now {};
        ASSERT_EQ(::stat(file.c_str(), &now), 0);
        EXPECT_EQ(now.st_mtim.tv_sec, untouched.st_mtim.tv_sec) << row.tag;
        EXPECT_EQ(now.st_mtim.tv_nsec, untouched.st_mtim.tv_nsec) << row.tag;
        if (row.hardLinked) {
            EXPECT_EQ(readRaw(link), kOld) << row.tag;
        }
        EXPECT_EQ(listing(), before) << row.tag;
        fs::remove(file);
        fs::remove(link);
    }
}

TEST_F(CarefulSave, AKilledInPlaceSaveLeavesACopyThatTheNextLoadAndSaveReport)
{
    // 21 bytes against the 590 of the old content, so the overwriting save also has to shorten the
    // file.
    const std::string newer = vertexBytes(3, "1");
    for (const CopyPlace& place : kCopyPlaces) {
        const std::string file = path(place.name), link = path("link.txt");
        writeRaw(file, vertexBytes(50, "77777"));
        ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
        const std::string old = readRaw(file);
        // By this step the copy has its final name and the file's own bytes have been overwritten,
        // so the old content survives only in the copy.
        killSaveAt(file, newer, SaveStep::Overwritten);

        // Both names of the file lead to the copy, which holds the old content whole.
        const std::optional<std::string> copy = LeftoverSaveCopy(file);
        // ASSERT and not EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(copy.has_value()) << place.tag;
        EXPECT_EQ(readRaw(*copy), old) << place.tag;
        EXPECT_EQ(place.beside, fs::path(*copy).parent_path() == dir_) << place.tag << ": " << *copy;
        // Checked only for the state folder, where the inode leads to the copy and either name
        // will do. A copy beside the file carries that file's name, and link.txt is a different
        // one.
        if (!place.beside) {
            EXPECT_EQ(LeftoverSaveCopy(link), copy) << place.tag;
        }

        // The next save reports the copy, leaves it alone and removes only its own.
        const Names withCopy = listing();
        const Names stateWithCopy = stateListing();
        SaveReport report;
        // ErrorOf gives the text of what was thrown, or "(no error)". The report is filled from
        // inside the lambda, so it keeps its empty default if the save throws.
        EXPECT_EQ(ErrorOf([&] { report = SaveFileCarefully(file, newer); }), "(no error)") << place.tag;
        EXPECT_EQ(report.leftoverCopy, copy) << place.tag;
        EXPECT_EQ(readRaw(file), newer) << place.tag;
        EXPECT_EQ(readRaw(*copy), old) << place.tag;
        EXPECT_EQ(listing(), withCopy) << place.tag;
        EXPECT_EQ(stateListing(), stateWithCopy) << place.tag;

        fs::remove(*copy);
        // The report rests on the copy itself: once someone has deleted it, nothing is remembered
        // about the interrupted save.
        EXPECT_EQ(LeftoverSaveCopy(file), std::nullopt) << place.tag;
        fs::remove(file);
        fs::remove(link);
    }
}

TEST_F(CarefulSave, TheMessageNamesTheFileAndItsCopy)
{
    // The copy's name is a dot, the file's name, a dot, twelve hexadecimal digits and .old, in the
    // same folder. Valid UTF-8, such as the Czech text of the message, is printed as it is.
    EXPECT_EQ(InterruptedSaveMessage("/home/eva/pozemek.txt", "/home/eva/.pozemek.txt.0123456789ab.old"),
              "Ukládání souboru /home/eva/pozemek.txt bylo přerušeno; jeho dřívější obsah zůstal v souboru "
              "/home/eva/.pozemek.txt.0123456789ab.old.");
    // Names are bytes: neither a control character nor a byte that is not UTF-8 goes out raw.
    EXPECT_EQ(InterruptedSaveMessage("/tmp/caf\xE9\n.txt", "/tmp/.caf\xE9\n.txt.0123456789ab.old"),
              "Ukládání souboru /tmp/caf\\xE9\\x0A.txt bylo přerušeno; jeho dřívější obsah zůstal v souboru "
              "/tmp/.caf\\xE9\\x0A.txt.0123456789ab.old.");
}

TEST_F(CarefulSave, AKillWhileTheCopyIsWrittenLeavesNoCopyToReportAndTheNextSaveRemovesItsTemporary)
{
    for (const CopyPlace& place : kCopyPlaces) {
        const std::string file = path(place.name), link = path("link.txt");
        writeRaw(file, vertexBytes(50, "77777"));
        ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
        const std::string old = readRaw(file);
        // Stops the save earlier than Overwritten does: the copy's bytes are written, but it still
        // goes by a temporary name.
        killSaveAt(file, vertexBytes(3, "1"), SaveStep::CopyWritten);
        // The copy is whole on disk but has no copy's name yet: there is nothing to report, and
        // the file was never touched.
        EXPECT_EQ(LeftoverSaveCopy(file), std::nullopt) << place.tag;
        EXPECT_EQ(readRaw(file), old) << place.tag;
        // Three entries in all: the file, its link and one temporary. The two listings are added
        // up because the temporary lies where the copy would have gone, beside the file or in the
        // state folder.
        EXPECT_EQ(listing().size() + stateListing().size(), 3u) << place.tag << ": the copy's temporary";

        SaveReport report;
        EXPECT_EQ(ErrorOf([&] { report = SaveFileCarefully(file, "[1;2]\r\n"); }), "(no error)") << place.tag;
        EXPECT_EQ(report.leftoverCopy, std::nullopt) << place.tag;
        // Reading through the other name shows that this save really wrote in place; after a
        // rename the link would still lead to the old content.
        EXPECT_EQ(readRaw(link), "[1;2]\r\n") << place.tag;
        Names both{file, link};
        // Sorted because the listing is, and the order differs by row: a.txt comes before
        // link.txt, but the long name of n's comes after it.
        std::sort(both.begin(), both.end());
        EXPECT_EQ(listing(), both) << place.tag;
        EXPECT_EQ(stateListing(), Names{}) << place.tag;
        fs::remove(file);
        fs::remove(link);
    }
}

// Guards the original against repeated crashes. If the second save kept a copy of its own under a
// copy's name, or replaced the first one, torn content could pass for the original.
TEST_F(CarefulSave, KilledSavesInARowKeepAndNameTheOriginalContent)
{
    for (const CopyPlace& place : kCopyPlaces) {
        const std::string file = path(place.name), link = path("link.txt");
        const std::string original = vertexBytes(50, "77777");
        writeRaw(file, original);
        ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
        killSaveAt(file, vertexBytes(3, "1"), SaveStep::Overwritten);
        const std::optional<std::string> first = LeftoverSaveCopy(file);
        ASSERT_TRUE(first.has_value()) << place.tag;
        // Both listings are taken with the first copy in place, so that the final comparison also
        // proves the second killed save's temporary is gone.
        const Names withOneCopy = listing(), stateWithOneCopy = stateListing();

        // The second save starts from the torn file; its own copy of that is only a temporary.
        killSaveAt(file, vertexBytes(5, "22"), SaveStep::Overwritten);
        // Still the first copy, although the second save was killed at the same step.
        EXPECT_EQ(LeftoverSaveCopy(file), first) << place.tag;
        EXPECT_EQ(readRaw(*first), original) << place.tag;

        // The next save that ends keeps the original's copy, reports it and leaves nothing else.
        SaveReport report;
        EXPECT_EQ(ErrorOf([&] { report = SaveFileCarefully(file, "[1;2]\r\n"); }), "(no error)") << place.tag;
        EXPECT_EQ(report.leftoverCopy, first) << place.tag;
        EXPECT_EQ(readRaw(file), "[1;2]\r\n") << place.tag;
        EXPECT_EQ(readRaw(*first), original) << place.tag;
        EXPECT_EQ(listing(), withOneCopy) << place.tag;
        EXPECT_EQ(stateListing(), stateWithOneCopy) << place.tag;
        fs::remove(*first);
        fs::remove(file);
        fs::remove(link);
    }
}

TEST_F(CarefulSave, OfSeveralLeftCopiesTheOldestIsNamed)
{
    // Copies an earlier version of the program left: the name order says nothing about their age.
    const std::string file = path("a.txt");
    writeRaw(file, kOld);
    // By name the zeros come first, by age the f's: 1'700'000'100 is the smallest time. Taking the
    // first name would give the zeros and taking the newest would give the sevens, so neither
    // passes.
    const struct {
        std::string name;
        time_t madeAt;
    } copies[] = {
        {path(".a.txt.000000000000.old"), 1'700'000'200},
        {path(".a.txt.ffffffffffff.old"), 1'700'000'100},
        {path(".a.txt.777777777777.old"), 1'700'000'300},
    };
    for (const auto& copy : copies) {
        writeRaw(copy.name, "[" + std::to_string(copy.madeAt) + ";0]\r\n");
        // Sets the access and modification times, in that order, to whole seconds. It has to
        // follow the write, which would move the modification time to now.
        const timespec times[2] = {{copy.madeAt, 0}, {copy.madeAt, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, copy.name.c_str(), times, 0), 0);
    }
    EXPECT_EQ(LeftoverSaveCopy(file), path(".a.txt.ffffffffffff.old"));
}

// Where no copy of the old content can be kept, an in-place save writes nothing unless allowed.
struct NoCopyCase {
    // Also becomes the last part of the test's name, for which GoogleTest takes only letters,
    // digits and underscores.
    const char* tag;
    // Prepares the scratch folder and the state home (their paths given); the file to save.
    std::function<std::string(const std::string& dir, const std::string& state)> prepare;
    // Runs the save without root's rights, for the row whose obstacle is a folder's mode, which
    // root would pass over.
    bool asOrdinaryUser;
    // Skips the row for an ordinary user, who could not give a link or folder to somebody else.
    bool needsRoot;
};

// GoogleTest finds this by argument lookup and prints the tag in its messages; without it the row
// would appear as raw bytes.
void PrintTo(const NoCopyCase& row, std::ostream* out) { *out << row.tag; }

class NoCopy : public CarefulSave, public ::testing::WithParamInterface<NoCopyCase> {};

// A state home that cannot be made: its parent is a file.
void spoilStateHome(const std::string& state)
{
    // No folder can be made below a regular file, not even by root, so the state home fails for
    // whoever runs the test. TearDown puts the variable back.
    writeRaw(state, "not a folder");
    ::setenv("XDG_STATE_HOME", (state + "/below").c_str(), 1);
}

std::string hardLinked(const std::string& dir, const std::string& name)
{
    const std::string file = dir + "/" + name;
    writeRaw(file, kOld);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return the path.
    EXPECT_EQ(::link(file.c_str(), (dir + "/link.txt").c_str()), 0);
    return file;
}

const std::string kLongName = std::string(200, 'n') + ".txt";  // too long for a copy beside it

// Runs two saves on one file: the refused one must leave everything as it was, and only then does
// the allowed one write. Turned round, the first save would already have replaced the old content.
TEST_P(NoCopy, AnInPlaceSaveWithoutACopyIsRefusedUnlessAllowed)
{
    const NoCopyCase& row = GetParam();
    if (row.needsRoot && !RunningAsRoot())
        GTEST_SKIP() << "planting another user's folder needs root";
    const std::string state = root_ + "/state";
    const std::string file = row.prepare(dir_, state);
    const Names before = listing();
    struct stat stateBefore {};
    // lstat looks at the state home itself, so in the row with a planted link it is the link that
    // is described and not the folder behind it.
    const bool stateThere = ::lstat(state.c_str(), &stateBefore) == 0;
    const auto saveAs = [&](WithoutCopy withoutCopy) {
        // The inner lambda turns the result into text, so the same comparison works whether the
        // save runs directly or as the ordinary user.
        const auto save = [&] { return ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n", withoutCopy); }); };
        return row.asOrdinaryUser ? AsOrdinaryUser(save) : save();
    };
    EXPECT_EQ(saveAs(WithoutCopy::Refuse), NoCopyMessage(file));
    EXPECT_EQ(readRaw(file), kOld);
    EXPECT_EQ(listing(), before);
    // Another user's state folder is neither used nor made private.
    struct stat stateAfter {};
    if (stateThere) {
        ASSERT_EQ(::lstat(state.c_str(), &stateAfter), 0);
        EXPECT_EQ(stateAfter.st_mode, stateBefore.st_mode);
        // Follows a link in the state home, so it would also notice a folder made inside the other
        // user's one. Where the state home is a plain file this is simply false.
        EXPECT_FALSE(fs::exists(state + "/plochar/"));
    }

    EXPECT_EQ(saveAs(WithoutCopy::Allow), "(no error)");
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    // Allowing a save without a copy must not leave a half-made copy or a temporary either.
    EXPECT_EQ(listing(), before);
}

INSTANTIATE_TEST_SUITE_P(SaveFileCarefully, NoCopy,
                         ::testing::Values(NoCopyCase{"NoPlaceBesideAndNoStateFolder",
                                                      [](const std::string& dir, const std::string& state) {
                                                          spoilStateHome(state);
                                                          // Both places fall away: the name is too long for a
                                                          // copy beside the file and the state folder cannot
                                                          // be made.
                                                          return hardLinked(dir, kLongName);
                                                      },
                                                      false, false},
                                           NoCopyCase{"AReadOnlyFolderAndNoStateFolder",
                                                      [](const std::string& dir, const std::string& state) {
                                                          spoilStateHome(state);
                                                          const std::string file = dir + "/shared.txt";
                                                          // This file has a single name. It is the folder's
                                                          // mode 0555 that rules out a new file beside it and
                                                          // with that the rename, while the file's own mode
                                                          // 0666 still lets the ordinary user overwrite it.
                                                          writeRaw(file, kOld);
                                                          ::chmod(file.c_str(), 0666);
                                                          ::chmod(dir.c_str(), 0555);
                                                          return file;
                                                      },
                                                      true, false},
                                           NoCopyCase{"AStateHomeThatIsAnotherUsersLink",
                                                      [](const std::string& dir, const std::string& state) {
                                                          // Lies beside the scratch folder and not in it, so
                                                          // listing() does not see it, and TearDown removes it
                                                          // along with root_.
                                                          const std::string theirs = dir + "/../theirs";
                                                          ::mkdir(theirs.c_str(), 0777);
                                                          ::chmod(theirs.c_str(), 0777);
                                                          // The folder behind the link is open to everyone, so
                                                          // following the link would work; what speaks against
                                                          // it is that the link belongs to another user.
                                                          plantLink(theirs, state, kNobody);
                                                          return hardLinked(dir, kLongName);
                                                      },
                                                      false, true},
                                           NoCopyCase{"AStateHomeThatIsAnotherUsersFolder",
                                                      [](const std::string& dir, const std::string& state) {
                                                          ::mkdir(state.c_str(), 0777);
                                                          ::chmod(state.c_str(), 0777);
                                                          ::chown(state.c_str(), kNobody, kNoGroup);
                                                          // The state home is another user's but has mode
                                                          // 0777, so a folder could well be made in it. The
                                                          // refusal therefore has to come from its owner and
                                                          // not from a failed mkdir.
                                                          return hardLinked(dir, kLongName);
                                                      },
                                                      false, true}),
                         [](const ::testing::TestParamInfo<NoCopyCase>& row) { return std::string(row.param.tag); });

TEST_F(CarefulSave, NoRoomForACopyWritesNothingUnlessAllowed)
{
    const std::string file = path("a.txt"), link = path("b.txt");
    writeRaw(file, kOld);
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    SaveSteps steps;
    // Simulates a copy that cannot be stored although the folder is writable and the name short,
    // which the rows above do not cover.
    steps.noRoomForCopy = true;
    EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n", steps); }), NoCopyMessage(file));
    EXPECT_EQ(readRaw(link), kOld);
    EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n", steps, WithoutCopy::Allow); }), "(no error)");
    EXPECT_EQ(readRaw(link), "[1;2]\r\n");
    // The names are already in sorted order, as listing() returns them.
    EXPECT_EQ(listing(), (Names{file, link}));
}

// The counterpart of the test above: the same lack of room refuses a save there, but here the
// original is already kept from the killed save, so the new save may overwrite without
// WithoutCopy::Allow.
TEST_F(CarefulSave, AKeptOriginalLetsASaveGoOnWithoutRoomForAnotherCopy)
{
    const std::string file = path("a.txt"), link = path("b.txt");
    writeRaw(file, kOld);
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    killSaveAt(file, vertexBytes(3, "1"), SaveStep::Overwritten);
    const std::optional<std::string> original = LeftoverSaveCopy(file);
    ASSERT_TRUE(original.has_value());
    SaveSteps steps;
    // Set only for this second save; the killed one needed room to make the copy that is relied on
    // here.
    steps.noRoomForCopy = true;
    SaveReport report;
    EXPECT_EQ(ErrorOf([&] { report = SaveFileCarefully(file, "[1;2]\r\n", steps); }), "(no error)");
    EXPECT_EQ(report.leftoverCopy, original);
    EXPECT_EQ(readRaw(link), "[1;2]\r\n");
    // The kept copy must outlast the successful save, since it is not that save's own to remove.
    EXPECT_EQ(readRaw(*original), kOld);
}

TEST_F(CarefulSave, ACopyThatARunningSaveHoldsIsNoLeftover)
{
    const std::string file = path("a.txt"), link = path("b.txt");
    writeRaw(file, kOld);
    ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
    Pause pause;
    SaveSteps steps;
    // At CopyKept the copy already has its final name, so the name alone would make it look like
    // the remains of a crash.
    steps.reached = pause.at(SaveStep::CopyKept);
    const pid_t child = startSave(file, "[1;2]\r\n", steps);
    ASSERT_TRUE(pause.waitReached());
    EXPECT_EQ(listing().size(), 3u);  // the copy is there
    EXPECT_EQ(LeftoverSaveCopy(file), std::nullopt);
    pause.release();
    EXPECT_EQ(statusOf(child), 0);
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    // Once the save has ended, its own copy is gone and only the two names are left.
    EXPECT_EQ(listing(), (Names{file, link}));
}

TEST_F(CarefulSave, TwoSavesAtOnceLeaveOneWholeList)
{
    // The second list is longer, 31,890 bytes against 8,890, and differs in its text, so a mixture
    // of the two could not equal either.
    const std::string first = vertexBytes(1000, "1"), second = vertexBytes(3000, "22");
    const struct {
        const char* tag;
        bool hardLinked;
        SaveStep pausedAt;
    } rows[] = {
        {"in place, paused over the old bytes", true, SaveStep::Overwritten},
        {"in place, paused holding the lock", true, SaveStep::Locked},
        {"renamed, paused before the rename", false, SaveStep::TemporaryNamed},
    };
    for (const auto& row : rows) {
        const std::string file = path("a.txt"), link = path("b.txt");
        writeRaw(file, kOld);
        if (row.hardLinked) {
            ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
        }
        // One Pause per save: paused holds the first at the row's step, waiting tells when the
        // second has found the lock taken.
        Pause paused, waiting;
        SaveSteps firstSteps;
        firstSteps.reached = paused.at(row.pausedAt);
        const pid_t firstSave = startSave(file, first, firstSteps);
        ASSERT_TRUE(paused.waitReached()) << row.tag;
        SaveSteps secondSteps;
        // Longer than the 30 seconds that waitReached allows, so the second save does not run out
        // of patience before the test itself gives up.
        secondSteps.lockPatience = std::chrono::seconds(60);
        secondSteps.reached = [&](SaveStep step) {
            if (step == SaveStep::LockBusy)
                waiting.at(SaveStep::LockBusy)(step);
        };
        const pid_t secondSave = startSave(file, second, secondSteps);
        // Only once the second save waits for the lock does the first go on.
        ASSERT_TRUE(waiting.waitReached()) << row.tag;
        // The second save is let go while the first still holds the lock, so it has to go back to
        // waiting for it.
        waiting.release();
        paused.release();
        EXPECT_EQ(statusOf(firstSave), 0) << row.tag;
        EXPECT_EQ(statusOf(secondSave), 0) << row.tag;
        // The second list wins because its save had to wait. Compared inside EXPECT_TRUE so that a
        // failure does not print tens of thousands of bytes.
        EXPECT_TRUE(readRaw(file) == second) << row.tag;
        // A hard-linked file keeps both its names; the renamed one leaves a single entry and no
        // temporary.
        EXPECT_EQ(listing(), (row.hardLinked ? Names{file, link} : Names{file})) << row.tag;
        fs::remove(file);
        fs::remove(link);
    }
}

// A lock belongs to the file that was opened and not to its name. After a rename the old file's
// lock protects nothing, so a save that gets it has to look at the name again and queue for the
// file now found there.
TEST_F(CarefulSave, ASaveThatWaitedForAReplacedFileWaitsForItsReplacementToo)
{
    // Two helpers play a save that renames: one holds the old file's lock, the other a new file's,
    // which is renamed over the old one before the first lets go. (Children, so the save's own
    // process inherits no lock.)
    const std::string file = path("a.txt"), replacement = path("replacement.txt");
    writeRaw(file, kOld);
    writeRaw(replacement, "[3;4]\r\n");
    Pause holdingOld, holdingNew;
    // Forks a helper that takes the lock, reports and then waits. Its exit closes the descriptor,
    // which frees the lock, so release on its Pause is also the release of the lock.
    const auto holdLock = [](const std::string& held, Pause& pause) {
        const pid_t holder = ::fork();
        if (holder == 0) {
            const int fd = ::open(held.c_str(), O_RDONLY);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            // The first call makes the callback, the second runs it at once with the matching
            // step, so the helper stops right here with the lock held.
            pause.at(SaveStep::Locked)(SaveStep::Locked);
            ::_exit(0);
        }
        return holder;
    };
    const pid_t oldHolder = holdLock(file, holdingOld);
    ASSERT_TRUE(holdingOld.waitReached());

    // The save reports its steps through this pipe as single characters, so the test can check
    // their order and not just that one of them was reached.
    int events[2];
    ASSERT_EQ(::pipe(events), 0);
    SaveSteps steps;
    steps.lockPatience = std::chrono::seconds(60);
    steps.reached = [&](SaveStep step) {
        const char code = static_cast<char>('0' + static_cast<int>(step));
        if (::write(events[1], &code, 1) != 1)
            ::_exit(3);
    };
    const auto nextStep = [&] {
        pollfd ready{events[0], POLLIN, 0};
        char code = '?';
        // After 30 seconds without a step the answer is a question mark, which equals neither of
        // the two codes compared below, so the expectation fails and nothing hangs.
        if (::poll(&ready, 1, 30'000) != 1 || ::read(events[0], &code, 1) != 1)
            return '?';
        return code;
    };
    const char busy = static_cast<char>('0' + static_cast<int>(SaveStep::LockBusy));
    const char locked = static_cast<char>('0' + static_cast<int>(SaveStep::Locked));
    const pid_t save = startSave(file, "[1;2]\r\n", steps);
    // The first step reported is that the lock is busy, so the save has opened the old file before
    // it is replaced.
    EXPECT_EQ(nextStep(), busy);

    // The replacement is locked before it gets the file's name, so there is no moment at which the
    // save could find it free.
    const pid_t newHolder = holdLock(replacement, holdingNew);
    ASSERT_TRUE(holdingNew.waitReached());
    // Moves the name to the locked replacement; the old file lives on through the descriptors that
    // the helper and the save hold.
    ASSERT_EQ(::rename(replacement.c_str(), file.c_str()), 0);
    holdingOld.release();
    EXPECT_EQ(statusOf(oldHolder), 0);
    EXPECT_EQ(nextStep(), busy) << "the save went on with the replaced file's lock";
    // The save is waiting again, so the replacement's content has to be untouched at this point.
    EXPECT_EQ(readRaw(file), "[3;4]\r\n");
    holdingNew.release();
    EXPECT_EQ(statusOf(newHolder), 0);
    // Locked is reported only now, after the second helper has let go, and no other step comes in
    // between.
    EXPECT_EQ(nextStep(), locked);
    EXPECT_EQ(statusOf(save), 0);
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    ::close(events[0]);
    ::close(events[1]);
}

TEST_F(CarefulSave, ALockHeldTooLongFailsTheSaveAndWritesNothing)
{
    const std::string file = path("a.txt");
    writeRaw(file, kOld);
    // A flock lock goes with the open file and not with the process, so the save's own open
    // conflicts with this one although both happen in the test itself.
    const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    SaveSteps steps;
    // Short, since the lock is held until the save has given up.
    steps.lockPatience = std::chrono::milliseconds(100);
    EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n", steps); }), "Cannot create file " + file);
    EXPECT_EQ(readRaw(file), kOld);
    // The failed save leaves no temporary behind.
    EXPECT_EQ(listing(), Names{file});
    ::close(holder);
    // With the holder closed the same steps succeed, which shows that it was the lock and nothing
    // else that stopped the save before.
    EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n", steps); }), "(no error)");
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
}

TEST_F(CarefulSave, TheNextSaveRemovesOnlyThisFilesAbandonedTemporaries)
{
    const std::string file = path("a.txt");
    writeRaw(file, kOld);
    // Leaves a real temporary made by the program, so the test does not depend on a made-up name
    // for the one that must be removed.
    killSaveAt(file, "[9;9]\r\n", SaveStep::TemporaryNamed);
    Names abandoned;
    // The temporary's name is not known in advance, so it is found as whatever lies beside the
    // file.
    for (const std::string& entry : listing())
        if (entry != file)
            abandoned.push_back(entry);
    ASSERT_EQ(abandoned.size(), 1u) << "the killed save left no temporary";

    // Near misses that must stay. The second differs by capital letters, the third by a trailing
    // tilde, the fourth has eleven digits where twelve belong, and the last lacks the leading dot.
    Names kept = {
        path(".b.txt.0123456789ab.tmp"),  // another file's
        path(".a.txt.0123456789AB.tmp"),  // not the program's pattern
        path(".a.txt.0123456789ab.tmp~"), path(".a.txt.0123456789a.tmp"), path("a.txt.0123456789ab.tmp"),
    };
    // Its name fits the pattern completely; only the lock marks it as still in use.
    const std::string running = path(".a.txt.00000000000f.tmp");  // a running save's, locked
    kept.push_back(running);
    for (const std::string& name : kept)
        writeRaw(name, "x");
    // This name fits too and nobody holds a lock on it, so only its owner keeps it from being
    // removed. Changing the owner needs root, hence the condition.
    if (RunningAsRoot()) {
        kept.push_back(path(".a.txt.aaaaaaaaaaaa.tmp"));  // owned by someone else
        writeRaw(kept.back(), "x");
        ASSERT_EQ(::chown(kept.back().c_str(), kNobody, kNoGroup), 0);
    }
    // Held across the save below and closed only afterwards; closing it earlier would turn this
    // file into an abandoned one.
    const int holder = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n"); }), "(no error)");
    ::close(holder);
    kept.push_back(file);
    std::sort(kept.begin(), kept.end());
    // The abandoned temporary was never added to kept, so equal lists prove both that it is gone
    // and that the others stayed.
    EXPECT_EQ(listing(), kept);
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
}

// Each case plants links under dir/s and names the path to save; the file behind them is dir/important.conf.
struct LinkCase {
    const char* tag;
    // 01777 is a folder that everyone may write and that has the sticky bit, like /tmp; 0777 is
    // the same without the bit.
    mode_t sharedMode;  // the folder s
    uid_t folderOwner;
    std::function<std::string(const std::string& dir)> plant;  // the path to save
    bool asOrdinaryUser;
    // The expected outcome: true when the save goes through the links to important.conf, false
    // when it is refused.
    bool followed;
};

void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.tag; }

class LinkRule : public CarefulSave, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkRule, ALinkInASharedStickyFolderIsFollowedOnlyForItsOwnerOrTheFolders)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "planting another user's link needs root";
    const LinkCase& row = GetParam();
    const std::string shared = path("s"), important = path("important.conf");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    // Set apart from mkdir, whose mode the umask would cut; a mode that is not open to everyone
    // would change which rule applies.
    ASSERT_EQ(::chmod(shared.c_str(), row.sharedMode), 0);
    ASSERT_EQ(::chown(shared.c_str(), row.folderOwner, row.folderOwner == 0 ? 0 : kNoGroup), 0);
    ASSERT_EQ(::mkdir(path("elsewhere").c_str(), 0777), 0);
    writeRaw(important, kOld);
    // Open to everyone, so a refusal cannot come from the permissions of the target.
    ASSERT_EQ(::chmod(important.c_str(), 0666), 0);
    const std::string saved = row.plant(dir_);
    const auto save = [&] { return ErrorOf([&] { SaveFileCarefully(saved, "[1;2]\r\n"); }); };
    const std::string error = row.asOrdinaryUser ? AsOrdinaryUser(save) : save();
    // The message names the path the caller gave, not the file that the link leads to.
    EXPECT_EQ(error, row.followed ? "(no error)" : "Cannot create file " + saved);
    EXPECT_EQ(readRaw(important), row.followed ? "[1;2]\r\n" : kOld);
    // Holds for refused and successful saves alike: the new content goes to the file behind the
    // link, and the link is not replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(shared + "/report.txt")));
}

INSTANTIATE_TEST_SUITE_P(SaveFileCarefully, LinkRule,
                         ::testing::Values(LinkCase{"AnotherUsersLinkIsRefused", 01777, 0,
                                                    [](const std::string& dir) {
                                                        // The saving user is root here, the link is nobody's
                                                        // and the folder is root's, so neither of the two
                                                        // permitted owners matches.
                                                        plantLink(dir + "/important.conf", dir + "/s/report.txt",
                                                                  kNobody);
                                                        return dir + "/s/report.txt";
                                                    },
                                                    false, false},
                                           LinkCase{"TheUsersOwnLinkIsFollowed", 01777, 0,
                                                    [](const std::string& dir) {
                                                        // Resolved from the folder s, so it leads to
                                                        // important.conf one level up, the same file that
                                                        // the absolute path in the row above names.
                                                        plantLink("../important.conf", dir + "/s/report.txt", 0);
                                                        return dir + "/s/report.txt";
                                                    },
                                                    false, true},
                                           LinkCase{"TheFolderOwnersLinkIsFollowed", 01777, kNobody,
                                                    [](const std::string& dir) {
                                                        // Root saves through nobody's link. It is allowed
                                                        // only because the folder s belongs to nobody as
                                                        // well.
                                                        plantLink("../important.conf", dir + "/s/report.txt", kNobody);
                                                        return dir + "/s/report.txt";
                                                    },
                                                    false, true},
                                           LinkCase{"AnOrdinaryUsersOwnLinkIsFollowedForThem", 01777, 0,
                                                    [](const std::string& dir) {
                                                        plantLink("../important.conf", dir + "/s/report.txt", kNobody);
                                                        return dir + "/s/report.txt";
                                                    },
                                                    true, true},
                                           LinkCase{"AnotherUsersLinkWithoutTheStickyBitIsFollowed", 0777, 0,
                                                    [](const std::string& dir) {
                                                        // The same owners as in the refused first row; only
                                                        // the missing sticky bit makes the difference.
                                                        plantLink("../important.conf", dir + "/s/report.txt", kNobody);
                                                        return dir + "/s/report.txt";
                                                    },
                                                    false, true},
                                           LinkCase{"AnotherUsersLinkLaterInAChainIsRefused", 01777, 0,
                                                    [](const std::string& dir) {
                                                        // The first link is the user's own and would pass by
                                                        // itself. The second one in the chain is nobody's,
                                                        // so the rule has to be applied again at the next
                                                        // link.
                                                        plantLink("second", dir + "/s/report.txt", 0);
                                                        plantLink("../important.conf", dir + "/s/second", kNobody);
                                                        return dir + "/s/report.txt";
                                                    },
                                                    false, false},
                                           LinkCase{"AnotherUsersLinkToAFolderOnTheWayIsRefused", 01777, 0,
                                                    [](const std::string& dir) {
                                                        // Not on the path being saved; it is there for the
                                                        // check at the end of the test, which looks for a
                                                        // link with this name.
                                                        plantLink("../important.conf", dir + "/s/report.txt", 0);
                                                        // Leads from s back to its parent, so
                                                        // s/up/important.conf is the same important.conf.
                                                        // The last part of the path is a plain file, which
                                                        // shows that links to folders on the way are checked
                                                        // too.
                                                        plantLink("..", dir + "/s/up", kNobody);
                                                        return dir + "/s/up/important.conf";
                                                    },
                                                    false, false}),
                         [](const ::testing::TestParamInfo<LinkCase>& row) { return std::string(row.param.tag); });

// The kernel's protected_regular and protected_hardlinks sysctls, set to 0 for the test's length
// where this machine allows it, so that only the program's own rule can refuse.
class KernelRulesOff {
public:
    KernelRulesOff()
    {
        for (const char* name : {"/proc/sys/fs/protected_regular", "/proc/sys/fs/protected_hardlinks"}) {
            const std::string before = readRaw(name);
            std::ofstream out(name);
            // Flushed at once, so that a write the kernel refuses is noticed here. Only settings
            // that were really changed are remembered for restoring.
            if (!before.empty() && (out << "0\n").flush())
                restore_.push_back({name, before});
        }
    }
    ~KernelRulesOff()
    {
        // Runs also when an ASSERT ends the test early, since that is an ordinary return, so the
        // machine gets its settings back.
        for (const auto& [name, value] : restore_)
            std::ofstream(name) << value;
    }

private:
    std::vector<std::pair<std::string, std::string>> restore_;
};

// The file dir/s/report.svg that a save names, planted in the folder s.
struct SharedFileCase {
    const char* tag;
    mode_t sharedMode;  // the folder s
    uid_t folderOwner;
    // Returns nothing, unlike the plant of LinkCase, as the path to save is the same in each row;
    // this also allows ASSERT in the lambdas.
    std::function<void(const std::string& dir)> plant;
    bool asOrdinaryUser;
    bool saved;
};

void PrintTo(const SharedFileCase& row, std::ostream* out) { *out << row.tag; }

class SharedFolderRule : public CarefulSave, public ::testing::WithParamInterface<SharedFileCase> {};

// Writes the old content first and hands the file over afterwards, which needs root when the owner
// is another user.
void plantFile(const std::string& at, uid_t owner, mode_t mode)
{
    writeRaw(at, kOld);
    ASSERT_EQ(::chown(at.c_str(), owner, owner == 0 ? 0 : kNoGroup), 0) << at;
    ASSERT_EQ(::chmod(at.c_str(), mode), 0) << at;
}

// Gives the ordinary user a file that is neither theirs nor the folder owner's.
constexpr uid_t kThirdUser = 65533;  // neither root nor nobody

TEST_P(SharedFolderRule, AFileInASharedStickyFolderIsSavedOnlyWhenItsOwnersAndNotLinked)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "planting another user's file needs root";
    // Kept in a variable for the whole test; a temporary object would restore the settings before
    // the save runs.
    const KernelRulesOff kernelRulesOff;
    const SharedFileCase& row = GetParam();
    const std::string shared = path("s"), target = shared + "/report.svg", important = path("important.conf");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(shared.c_str(), row.sharedMode), 0);
    ASSERT_EQ(::chown(shared.c_str(), row.folderOwner, row.folderOwner == 0 ? 0 : kNoGroup), 0);
    row.plant(dir_);
    // Taken after planting, so it records the owner and mode that the save has to preserve.
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const auto save = [&] { return ErrorOf([&] { SaveFileCarefully(target, "[1;2]\r\n"); }); };
    EXPECT_EQ(row.asOrdinaryUser ? AsOrdinaryUser(save) : save(),
              row.saved ? "(no error)" : "Cannot create file " + target);
    EXPECT_EQ(readRaw(target), row.saved ? "[1;2]\r\n" : kOld);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    // A replacement made by root would belong to root if the owner were not carried over, which
    // the rows that save nobody's file as root would show here.
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The file exists only in the two hard-link rows. There it is the same file as report.svg, so
    // this shows that the refused save did not write through the link.
    if (fs::exists(important)) {
        EXPECT_EQ(readRaw(important), row.saved ? "[1;2]\r\n" : kOld);
    }
    // The one entry is report.svg itself.
    EXPECT_EQ(listingOf(shared).size(), 1u) << "a temporary or a copy was left";
}

// The rule needs a folder that has the sticky bit and is writable for others. 01777 has both; 0777
// lacks the first and 01775 the second, so in those two rows nobody's file is saved by root
// although the owners do not match.
INSTANTIATE_TEST_SUITE_P(
    SaveFileCarefully, SharedFolderRule,
    ::testing::Values(
        SharedFileCase{"AnotherUsersFileIsRefusedToRoot", 01777, 0,
                       [](const std::string& dir) { plantFile(dir + "/s/report.svg", kNobody, 0666); }, false, false},
        SharedFileCase{"AThirdUsersFileIsRefusedToAnOrdinaryUser", 01777, 0,
                       [](const std::string& dir) { plantFile(dir + "/s/report.svg", kThirdUser, 0666); }, true, false},
        SharedFileCase{"AHardLinkToRootsFileIsRefusedToRoot", 01777, 0,
                       [](const std::string& dir) {
                           // Root may write a file of mode 0600 that is its own, so neither the
                           // owner nor the permissions explain the refusal; the second name does.
                           plantFile(dir + "/important.conf", 0, 0600);
                           ASSERT_EQ(::link((dir + "/important.conf").c_str(), (dir + "/s/report.svg").c_str()), 0);
                       },
                       false, false},
        SharedFileCase{"AHardLinkToTheUsersOwnFileIsRefusedToo", 01777, 0,
                       [](const std::string& dir) {
                           // Owned by the user who saves, as in the row below that succeeds, so
                           // the link count of 2 is again the only difference that matters.
                           plantFile(dir + "/important.conf", kNobody, 0600);
                           ASSERT_EQ(::link((dir + "/important.conf").c_str(), (dir + "/s/report.svg").c_str()), 0);
                       },
                       true, false},
        SharedFileCase{"TheUsersOwnFileIsSaved", 01777, 0,
                       [](const std::string& dir) { plantFile(dir + "/s/report.svg", kNobody, 0644); }, true, true},
        SharedFileCase{"TheFolderOwnersFileIsSavedForAnotherUser", 01777, kNobody,
                       [](const std::string& dir) { plantFile(dir + "/s/report.svg", kNobody, 0666); }, false, true},
        SharedFileCase{"AnotherUsersFileWithoutTheStickyBitIsSaved", 0777, 0,
                       [](const std::string& dir) { plantFile(dir + "/s/report.svg", kNobody, 0666); }, false, true},
        SharedFileCase{"AnotherUsersFileInAStickyFolderOthersMayNotWriteIsSaved", 01775, 0,
                       [](const std::string& dir) { plantFile(dir + "/s/report.svg", kNobody, 0666); }, false, true}),
    [](const ::testing::TestParamInfo<SharedFileCase>& row) { return std::string(row.param.tag); });

// A POSIX access ACL as the kernel stores it: a version, then (tag, permissions, id) entries in tag order.
std::string accessAcl()
{
    std::string acl;
    // Copies the number's bytes as they lie in memory. The stored form is little-endian, so this
    // matches it on a little-endian machine.
    const auto add32 = [&acl](uint32_t value) { acl.append(reinterpret_cast<const char*>(&value), 4); };
    // An entry takes 2 + 2 + 4 = 8 bytes; with the 4 of the version, five entries give a value of
    // 44 bytes.
    const auto entry = [&](uint16_t tag, uint16_t permissions, uint32_t id) {
        acl.append(reinterpret_cast<const char*>(&tag), 2);
        acl.append(reinterpret_cast<const char*>(&permissions), 2);
        add32(id);
    };
    add32(2);
    // Entries that name no particular user or group carry the highest 32-bit value in place of an
    // id.
    entry(0x01, 6, UINT32_MAX);  // owner rw
    entry(0x02, 4, kNobody);     // the user nobody r
    entry(0x04, 4, UINT32_MAX);  // owning group r
    entry(0x10, 4, UINT32_MAX);  // mask r
    entry(0x20, 0, UINT32_MAX);  // others nothing
    return acl;
}

std::optional<std::string> attributeOf(const std::string& file, const char* name)
{
    // A longer value makes getxattr fail, which reads as a missing attribute here; the 44 bytes of
    // the ACL fit easily.
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    // Cut to the reported size and not at the first zero byte, because the ACL contains zero
    // bytes.
    value.resize(static_cast<size_t>(size));
    return value;
}

TEST_F(CarefulSave, ExtendedAttributesAndAclsSurviveTheRename)
{
    const std::string file = path("a.txt");
    writeRaw(file, kOld);
    const std::string acl = accessAcl();
    if (::setxattr(file.c_str(), "user.plochar.note", "pozemek", 7, 0) != 0 ||
        ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no extended attributes or ACLs: " << std::strerror(errno);
    // Read after the ACL is set, since setting it changes the mode: owner rw, mask r and others
    // nothing show as 0640.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    EXPECT_EQ(ErrorOf([&] { SaveFileCarefully(file, "[1;2]\r\n"); }), "(no error)");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // The old and the new file exist side by side until the rename, so their inode numbers differ.
    // That makes the checks below meaningful: on a file written in place the attributes would
    // simply have stayed.
    EXPECT_NE(after.st_ino, before.st_ino) << "the save did not replace the file";
    EXPECT_EQ(readRaw(file), "[1;2]\r\n");
    EXPECT_EQ(attributeOf(file, "user.plochar.note"), std::string("pozemek"));
    EXPECT_EQ(attributeOf(file, "system.posix_acl_access"), acl);
    EXPECT_EQ(after.st_mode & 0777, before.st_mode & 0777);
}

}  // namespace
