#include "files/save/SaveLeftovers.h"

#include "files/save/CarefulSave.h"
#include "files/save/SaveLock.h"
#include "files/save/SaveNames.h"

#include <functional>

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

// The first in name order, so every look finds the same one.
std::optional<std::string> FirstAbandoned(int folder, const std::function<bool(const std::string&)>& matches)
{
    std::optional<std::string> found;
    ForEachEntry(folder, [&](const std::string& entry) {
        Descriptor held;
        if (matches(entry) && (!found || entry < *found) && IsAbandoned(folder, entry, held))
            found = entry;
    });
    return found;
}

}  // namespace

std::optional<std::string> FindLeftoverCopy(const SaveTarget& target, const struct stat* file)
{
    const std::string& name = target.name;
    if (const auto beside = FirstAbandoned(target.folder.get(), [&](const std::string& entry) {
            return IsBesideCopyNameOf(entry, name);
        }))
        return target.folderPath + *beside;
    if (!file)
        return std::nullopt;
    const std::optional<StateFolder> state = OpenStateFolder(false);
    if (!state)
        return std::nullopt;
    if (const auto kept = FirstAbandoned(state->folder.get(), [&](const std::string& entry) {
            return IsStateCopyNameOf(entry, *file);
        }))
        return state->path + *kept;
    return std::nullopt;
}

void RemoveLeftoverTemporaries(const SaveTarget& target)
{
    ForEachEntry(target.folder.get(), [&](const std::string& entry) {
        Descriptor held;
        if (IsTemporaryNameOf(entry, target.name) && IsAbandoned(target.folder.get(), entry, held))
            ::unlinkat(target.folder.get(), entry.c_str(), 0);  // another try comes with the next save
    });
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
    return "Ukládání souboru " + path + " bylo přerušeno; jeho dřívější obsah zůstal v souboru " + copy + ".";
}
