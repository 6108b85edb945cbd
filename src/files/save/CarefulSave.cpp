#include "files/save/CarefulSave.h"

#include "files/save/CarefulSaveSteps.h"
#include "files/save/ExtendedAttributes.h"
#include "files/save/InPlaceSave.h"
#include "files/save/SaveLeftovers.h"
#include "files/save/SaveLock.h"
#include "files/save/SaveNames.h"
#include "files/save/SaveTarget.h"
#include "files/save/SaveWriting.h"
#include "platform/CoreTexts.h"
#include "platform/MessageText.h"
#include "platform/PlocharError.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Any descriptor takes a lock; a file the user may only read or only write is still saved over.
Descriptor OpenExisting(int folder, const std::string& name, int access)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor file(::openat(folder, name.c_str(), access | flags));
    if (!file.valid() && errno == EACCES)
        file = Descriptor(::openat(folder, name.c_str(), O_WRONLY | flags));
    return file;
}

// The target as it stands, locked. A rename path replaces the file's inode, so once the lock is
// held the name must still lead to the locked file; otherwise the replacement is locked instead.
// `file` stays invalid when there is no file yet.
bool LockTarget(const SaveTarget& target, const SaveSteps& steps, Descriptor& file, struct stat& existing)
{
    const int folder = target.folder.get();
    const char* name = target.name.c_str();
    const Clock::time_point deadline = Clock::now() + steps.lockPatience;
    for (;;) {
        struct stat named {};
        if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        // A directory, a device, a FIFO or a socket is not a file to replace; not even opened.
        if (!S_ISREG(named.st_mode))
            return false;
        file = OpenExisting(folder, target.name, O_RDONLY);
        if (!file.valid()) {
            if (errno == ENOENT)
                continue;
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!LockWithin(file.get(), std::max(left, std::chrono::milliseconds(0)),
                        [&] { steps.reach(SaveStep::LockBusy); }))
            return false;
        struct stat now {};
        if (::fstat(file.get(), &existing) != 0)
            return false;
        if (::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(now, existing))
            return true;
        if (Clock::now() >= deadline)
            return false;
        file.closeNow();
    }
}

// The replaced file's mode, and its owner and group as far as the user may give them away.
bool KeepAttributes(int fd, const struct stat& existing)
{
    // Only root may give a file away; a member of its group may still keep the group.
    const bool owned = ::fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
                       ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
    static_cast<void>(owned);
    return ::fchmod(fd, existing.st_mode & 0777) == 0;
}

// The new file complete and on disk, carrying what the old one had. Locked before it gets a
// name: a later save then knows this temporary is in use, and a save waiting on the old file's
// lock finds the new one held until this save ends (`held`).
bool FillNewFile(Descriptor& file, const struct stat* existing, int oldFile, std::string_view bytes,
                 const SaveSteps& steps, Descriptor& held)
{
    held = Descriptor(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    if (!held.valid() || !LockIfFree(held.get()))
        return false;
    if (existing) {
        if (!KeepAttributes(file.get(), *existing))
            return false;
        CopyExtendedAttributes(oldFile, file.get());
    }
    return WriteNewBytes(file.get(), bytes, 0, steps) && ::fsync(file.get()) == 0;
}

enum class Replacement { Done, Failed, Unsupported };

// The content is written into a file without a name, which gets one only once it is complete, so a
// save killed part way leaves nothing behind.
Replacement ReplaceThroughUnnamedFile(const SaveTarget& target, const struct stat* existing, int oldFile,
                                      std::string_view bytes, const SaveSteps& steps, Descriptor& held)
{
    const int folder = target.folder.get();
    Descriptor file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.valid())
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Replacement::Unsupported
                                                                         : Replacement::Failed;
    if (!FillNewFile(file, existing, oldFile, bytes, steps, held))
        return Replacement::Failed;
    // The name is given through /proc: linking the descriptor itself needs a privilege.
    const std::string descriptor = "/proc/self/fd/" + std::to_string(file.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = TemporaryNameFor(target.name);
        if (::linkat(AT_FDCWD, descriptor.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return errno == ENOENT ? Replacement::Unsupported : Replacement::Failed;
        }
        steps.reach(SaveStep::TemporaryNamed);
        if (!file.closeNow() || ::renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0) {
            ::unlinkat(folder, temporary.c_str(), 0);
            return Replacement::Failed;
        }
        return Replacement::Done;
    }
    return Replacement::Failed;
}

// Where no unnamed file can be made: a hidden file beside the target, removed again on failure.
bool ReplaceThroughNamedFile(const SaveTarget& target, const struct stat* existing, int oldFile, std::string_view bytes,
                             const SaveSteps& steps, Descriptor& held)
{
    const int folder = target.folder.get();
    std::string temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temporary = TemporaryNameFor(target.name);
        file =
            Descriptor(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!file.valid() && errno != EEXIST)
            return false;
    }
    if (!file.valid())
        return false;
    const bool written = FillNewFile(file, existing, oldFile, bytes, steps, held);
    if (written)
        steps.reach(SaveStep::TemporaryNamed);
    if (!file.closeNow() || !written || ::renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    return true;
}

bool Replace(const SaveTarget& target, const struct stat* existing, int oldFile, std::string_view bytes,
             const SaveSteps& steps, Descriptor& held)
{
    Replacement result = ReplaceThroughUnnamedFile(target, existing, oldFile, bytes, steps, held);
    if (result == Replacement::Unsupported)
        result = ReplaceThroughNamedFile(target, existing, oldFile, bytes, steps, held) ? Replacement::Done
                                                                                        : Replacement::Failed;
    if (result != Replacement::Done)
        return false;
    SyncFolder(target.folder.get());
    return true;
}

}  // namespace

SaveReport SaveFileCarefully(const std::string& path, std::string_view bytes, WithoutCopy withoutCopy)
{
    return SaveFileCarefully(path, bytes, SaveSteps{}, withoutCopy);
}

SaveReport SaveFileCarefully(const std::string& path, std::string_view bytes, const SaveSteps& steps,
                             WithoutCopy withoutCopy)
{
    const auto fail = [&path] { throw PlocharError(ErrorText::CannotCreateFile(path)); };

    const std::optional<SaveTarget> target = ResolveSaveTarget(path);
    if (!target)
        fail();
    const int folder = target->folder.get();
    const char* name = target->name.c_str();

    Descriptor locked;
    struct stat existing {};
    if (!LockTarget(*target, steps, locked, existing))
        fail();
    const bool exists = locked.valid();
    steps.reach(SaveStep::Locked);

    // The new file's lock, held until the end like the old one's.
    Descriptor held;
    SaveReport report;
    report.leftoverCopy = FindLeftoverCopy(*target, exists ? &existing : nullptr);
    // Renaming would replace a file the user may not write, which writing in place never could.
    if (exists && (::faccessat(folder, name, W_OK, 0) != 0 || !MayWriteExisting(*target, existing)))
        fail();

    if (exists && (existing.st_nlink > 1 || ::faccessat(folder, ".", W_OK, 0) != 0)) {
        const Descriptor file = OpenExisting(folder, target->name, O_RDWR);
        struct stat opened {};
        if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !SameFile(opened, existing))
            fail();
        switch (OverwriteInPlace(*target, file.get(), existing, bytes, steps, report.leftoverCopy.has_value(),
                                 withoutCopy)) {
        case InPlaceResult::Saved:
            break;
        case InPlaceResult::Failed:
            fail();
            break;
        case InPlaceResult::NoCopy:
            throw SaveNeedsCopy(path);
        }
    } else {
        if (!Replace(*target, exists ? &existing : nullptr, locked.get(), bytes, steps, held))
            fail();
    }
    RemoveLeftoverTemporaries(*target, exists ? &existing : nullptr);
    return report;
}

std::optional<std::string> LeftoverSaveCopy(const std::string& path)
{
    const std::optional<SaveTarget> target = ResolveSaveTarget(path);
    if (!target)
        return std::nullopt;
    struct stat file {};
    const bool exists = ::fstatat(target->folder.get(), target->name.c_str(), &file, 0) == 0 && S_ISREG(file.st_mode);
    return FindLeftoverCopy(*target, exists ? &file : nullptr);
}

std::string InterruptedSaveMessage(const std::string& path, const std::string& copy)
{
    return CoreText::With(CoreText::SaveInterrupted, {EscapedForMessage(path), EscapedForMessage(copy)});
}

std::string NoCopyMessage(const std::string& path)
{
    return CoreText::With(CoreText::SaveNeedsCopy, {EscapedForMessage(path)});
}

SaveNeedsCopy::SaveNeedsCopy(const std::string& path) : PlocharError(NoCopyMessage(path)) {}
