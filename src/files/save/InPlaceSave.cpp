#include "files/save/InPlaceSave.h"

#include "files/save/SaveLock.h"
#include "files/save/SaveNames.h"
#include "files/save/SaveWriting.h"

#include <cerrno>
#include <optional>
#include <vector>

#include <fcntl.h>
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

// A private new file named `name` in `folder` holding the old content, synced with its name.
std::optional<KeptCopy> CopyInto(int folder, const std::string& name, int file, off_t size)
{
    KeptCopy copy{Descriptor(::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)),
                  folder, name};
    if (!copy.file.valid())
        return std::nullopt;
    if (!LockIfFree(copy.file.get()) || !CopyBytes(file, copy.file.get(), size) || ::fsync(copy.file.get()) != 0) {
        copy.remove();
        return std::nullopt;
    }
    SyncFolder(folder);
    return copy;
}

// Beside the file where the folder takes it (and the name says whose it is), else in the user's
// state folder. Nothing where the old content cannot be read or no place takes it.
std::optional<KeptCopy> KeepCopy(const SaveTarget& target, int file, const struct stat& old,
                                 std::optional<StateFolder>& state)
{
    if (NameFitsWhole(target.name))
        if (auto copy = CopyInto(target.folder.get(), BesideCopyNameFor(target.name), file, old.st_size))
            return copy;
    state = OpenStateFolder(true);
    if (!state)
        return std::nullopt;
    return CopyInto(state->folder.get(), StateCopyNameFor(target.name, old), file, old.st_size);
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

bool OverwriteInPlace(const SaveTarget& target, int file, const struct stat& old, std::string_view bytes,
                      const SaveSteps& steps)
{
    // Holds the state folder open while a copy lives in it.
    std::optional<StateFolder> state;
    // Without a place for a copy (an unreadable file, no folder that takes one) the save still
    // goes on, as before copies were kept: the reserved space still keeps a full disk from tearing it.
    std::optional<KeptCopy> copy = KeepCopy(target, file, old, state);
    steps.reach(SaveStep::CopyKept);

    bool tailWritten = false;
    if (!ReserveSpace(file, old.st_size, bytes, steps, tailWritten)) {
        if (copy)
            copy->remove();
        return false;
    }
    if (WriteNewContent(file, old.st_size, bytes, tailWritten, steps)) {
        if (copy)
            copy->remove();
        return true;
    }
    // Where even the copy cannot be written back, it stays for the user and the next load names it.
    if (copy && PutBack(*copy, file, old.st_size))
        copy->remove();
    return false;
}
