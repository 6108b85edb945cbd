#include "files/save/InPlaceSave.h"

#include "files/save/SaveLock.h"
#include "files/save/SaveNames.h"
#include "files/save/SaveWriting.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

constexpr size_t kCopyChunk = size_t{1} << 20;

// The old content's copy: its own descriptor (locked, so nobody takes it for a leftover while
// this save runs) and its place.
struct KeptCopy {
    Descriptor file;
    int folder = -1;
    std::string name;

    void remove()
    {
        ::unlinkat(folder, name.c_str(), 0);
        file.closeNow();
    }
};

bool CopyBytes(int from, int to, off_t size)
{
    std::vector<char> chunk(kCopyChunk);
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(from, chunk.data(), chunk.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || !WriteAllAt(to, chunk.data(), static_cast<size_t>(got), at))
            return false;
        at += got;
    }
    return true;
}

// Gives a complete copy its copy's name, never over another copy (EEXIST then).
bool NameCopy(int folder, const std::string& from, const std::string& to)
{
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse to replace: a second name first, then the first one goes.
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return false;
    static_cast<void>(::unlinkat(folder, from.c_str(), 0) == 0);  // a left temporary goes with the next save
    return true;
}

// The old content, whole and synced, in a private new file under a temporary name;
// renamed to a name `named` gives once complete (where there is `named`), so a copy under a copy's name is
// never torn. A temporary that a kill leaves is removed by the file's next save.
std::optional<KeptCopy> CopyInto(int folder, const std::function<std::string()>& temporaryName,
                                 const std::function<std::string()>& named, int file, off_t size,
                                 const SaveSteps& steps)
{
    KeptCopy copy{Descriptor(), folder, {}};
    // A name another save took meanwhile (or left) is no reason to give up.
    for (int attempt = 0; attempt < 100 && !copy.file.valid(); ++attempt) {
        copy.name = temporaryName();
        copy.file =
            Descriptor(::openat(folder, copy.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!copy.file.valid() && errno != EEXIST)
            return std::nullopt;
    }
    if (!copy.file.valid())
        return std::nullopt;
    if (!LockIfFree(copy.file.get()) || !CopyBytes(file, copy.file.get(), size) || ::fsync(copy.file.get()) != 0) {
        copy.remove();
        return std::nullopt;
    }
    steps.reach(SaveStep::CopyWritten);
    if (named) {
        std::string name;
        bool done = false;
        for (int attempt = 0; attempt < 100 && !done; ++attempt) {
            name = named();
            done = NameCopy(folder, copy.name, name);
            if (!done && errno != EEXIST)
                break;
        }
        if (!done) {
            copy.remove();
            return std::nullopt;
        }
        copy.name = name;
    }
    SyncFolder(folder);
    return copy;
}

// Beside the file where the folder takes it (and the name says whose it is), else in the user's
// state folder. Nothing where the old content cannot be read or no place takes it. `named`: the
// copy gets a copy's name; otherwise it keeps its temporary one.
std::optional<KeptCopy> KeepCopy(const SaveTarget& target, int file, const struct stat& old, bool named,
                                 std::optional<StateFolder>& state, const SaveSteps& steps)
{
    if (steps.noRoomForCopy)
        return std::nullopt;
    if (NameFitsWhole(target.name))
        if (auto copy = CopyInto(
                target.folder.get(), [&] { return TemporaryNameFor(target.name); },
                named ? std::function<std::string()>([&] { return BesideCopyNameFor(target.name); }) : nullptr, file,
                old.st_size, steps))
            return copy;
    state = OpenStateFolder(true);
    if (!state)
        return std::nullopt;
    return CopyInto(
        state->folder.get(), [&] { return StateTemporaryNameFor(target.name, old); },
        named ? std::function<std::string()>([&] { return StateCopyNameFor(target.name, old); }) : nullptr, file,
        old.st_size, steps);
}

// Makes sure the disk holds the new size before any old byte changes. Where the file system
// cannot reserve, the new content's tail goes beyond the old end first; the old bytes stay as
// they are either way. `tailWritten` tells which way it went.
bool ReserveSpace(int file, off_t oldSize, std::string_view bytes, const SaveSteps& steps, bool& tailWritten)
{
    tailWritten = false;
    const off_t newSize = static_cast<off_t>(bytes.size());
    if (newSize <= oldSize)
        return true;
    int result = EOPNOTSUPP;
    if (!steps.noFallocate) {
        // Kept at the old size, so readers never see zeros past the old content.
        do
            result = ::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0 ? 0 : errno;
        while (result == EINTR);
    }
    if (result == 0)
        return true;
    if (result != EOPNOTSUPP && result != ENOSYS)
        return false;
    tailWritten = WriteNewBytes(file, bytes.substr(static_cast<size_t>(oldSize)), oldSize, steps);
    if (!tailWritten)
        static_cast<void>(::ftruncate(file, oldSize) == 0);  // the old bytes are whole; only the tail goes
    return tailWritten;
}

bool WriteNewContent(int file, off_t oldSize, std::string_view bytes, bool tailWritten, const SaveSteps& steps)
{
    const std::string_view head = tailWritten ? bytes.substr(0, static_cast<size_t>(oldSize)) : bytes;
    const bool written = WriteNewBytes(file, head, 0, steps);
    steps.reach(SaveStep::Overwritten);
    return written && ::ftruncate(file, static_cast<off_t>(bytes.size())) == 0 && ::fsync(file) == 0;
}

bool PutBack(KeptCopy& copy, int file, off_t oldSize)
{
    return CopyBytes(copy.file.get(), file, oldSize) && ::ftruncate(file, oldSize) == 0 && ::fsync(file) == 0;
}

}  // namespace

InPlaceResult OverwriteInPlace(const SaveTarget& target, int file, const struct stat& old, std::string_view bytes,
                               const SaveSteps& steps, bool originalKept, WithoutCopy withoutCopy)
{
    // Holds the state folder open while a copy lives in it.
    std::optional<StateFolder> state;
    // A second named copy would hold what a killed save may have torn; the left one is the original.
    std::optional<KeptCopy> copy = KeepCopy(target, file, old, !originalKept, state, steps);
    if (!copy && !originalKept && withoutCopy == WithoutCopy::Refuse)
        return InPlaceResult::NoCopy;
    steps.reach(SaveStep::CopyKept);

    bool tailWritten = false;
    if (!ReserveSpace(file, old.st_size, bytes, steps, tailWritten)) {
        if (copy)
            copy->remove();
        return InPlaceResult::Failed;
    }
    if (WriteNewContent(file, old.st_size, bytes, tailWritten, steps)) {
        if (copy)
            copy->remove();
        return InPlaceResult::Saved;
    }
    // Where even the copy cannot be written back, it stays for the user and the next load names it.
    if (copy && PutBack(*copy, file, old.st_size))
        copy->remove();
    return InPlaceResult::Failed;
}
