#include "files/save/SaveLeftovers.h"

#include "files/save/SaveLock.h"
#include "files/save/SaveNames.h"

#include <functional>
#include <optional>

#include <sys/stat.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

void ForEachEntry(int folder, const std::function<void(const std::string&)>& visit)
{
    const int listable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listable < 0)
        return;
    DIR* entries = ::fdopendir(listable);
    if (!entries) {
        ::close(listable);
        return;
    }
    while (const dirent* entry = ::readdir(entries))
        visit(entry->d_name);
    ::closedir(entries);
}

// A regular file of the effective user that no running save holds locked. Its lock is kept in
// `held` for as long as the caller needs it.
bool IsAbandoned(int folder, const std::string& entry, Descriptor& held)
{
    struct stat info {};
    if (::fstatat(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    held = Descriptor(::openat(folder, entry.c_str(), O_RDONLY | flags));
    if (!held.valid())
        held = Descriptor(::openat(folder, entry.c_str(), O_WRONLY | flags));
    struct stat opened {};
    return held.valid() && ::fstat(held.get(), &opened) == 0 && opened.st_ino == info.st_ino &&
           opened.st_dev == info.st_dev && LockIfFree(held.get());
}

// A left copy with the time of the save that made it (its last write), so the oldest can be told.
struct FoundCopy {
    std::string path;
    struct timespec madeAt {};

    bool olderThan(const FoundCopy& other) const
    {
        if (madeAt.tv_sec != other.madeAt.tv_sec)
            return madeAt.tv_sec < other.madeAt.tv_sec;
        if (madeAt.tv_nsec != other.madeAt.tv_nsec)
            return madeAt.tv_nsec < other.madeAt.tv_nsec;
        return path < other.path;  // so every look finds the same one
    }
};

// Keeps in `oldest` the oldest abandoned entry of `folder` that `matches`.
void KeepOldestAbandoned(int folder, const std::string& shownFolder,
                         const std::function<bool(const std::string&)>& matches, std::optional<FoundCopy>& oldest)
{
    ForEachEntry(folder, [&](const std::string& entry) {
        Descriptor held;
        struct stat info {};
        if (!matches(entry) || !IsAbandoned(folder, entry, held) || ::fstat(held.get(), &info) != 0)
            return;
        const FoundCopy found{shownFolder + entry, info.st_mtim};
        if (!oldest || found.olderThan(*oldest))
            oldest = found;
    });
}

}  // namespace

std::optional<std::string> FindLeftoverCopy(const SaveTarget& target, const struct stat* file)
{
    const std::string& name = target.name;
    std::optional<FoundCopy> oldest;
    KeepOldestAbandoned(
        target.folder.get(), target.folderPath,
        [&](const std::string& entry) { return IsBesideCopyNameOf(entry, name); }, oldest);
    if (file)
        if (const std::optional<StateFolder> state = OpenStateFolder(false))
            KeepOldestAbandoned(
                state->folder.get(), state->path,
                [&](const std::string& entry) { return IsStateCopyNameOf(entry, *file); }, oldest);
    if (!oldest)
        return std::nullopt;
    return oldest->path;
}

void RemoveLeftoverTemporaries(const SaveTarget& target, const struct stat* file)
{
    const auto removeFrom = [](int folder, const std::function<bool(const std::string&)>& matches) {
        ForEachEntry(folder, [&](const std::string& entry) {
            Descriptor held;
            if (matches(entry) && IsAbandoned(folder, entry, held))
                ::unlinkat(folder, entry.c_str(), 0);  // another try comes with the next save
        });
    };
    removeFrom(target.folder.get(), [&](const std::string& entry) { return IsTemporaryNameOf(entry, target.name); });
    if (file)
        if (const std::optional<StateFolder> state = OpenStateFolder(false))
            removeFrom(state->folder.get(),
                       [&](const std::string& entry) { return IsStateTemporaryNameOf(entry, *file); });
}
