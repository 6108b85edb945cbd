/*
 * Walks a path component by component, keeping a descriptor open on the folder reached so far and
 * expanding symbolic links itself, so that each can be judged before it is followed. A link's own
 * components go to the front of the queue still to be walked, and the walk ends at the first last
 * component that is no link. MayWriteExisting then judges a file found under that name, using the
 * folder descriptor the walk left open.
 */
#include "files/save/SaveTarget.h"

#include <cerrno>
#include <deque>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40;  // the kernel's own limit for one path

std::deque<std::string> ComponentsOf(const std::string& text)
{
    std::deque<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t slash = text.find('/', start);
        const size_t end = slash == std::string::npos ? text.size() : slash;
        // Empty pieces are dropped, so "/a//b/" gives "a" and "b"; callers must check for leading
        // and trailing slashes themselves.
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

// O_DIRECTORY with O_NOFOLLOW makes the open fail if the name has become a link since it was
// examined. The failure shows as an invalid descriptor, which the walk checks before its next
// step.
Descriptor OpenFolder(int at, const char* name)
{
    return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Another user's link in a shared sticky folder such as /tmp may have been planted to turn the
// save against a file of the user's; the kernel refuses those only where fs.protected_symlinks is on.
bool IsSharedSticky(const struct stat& folder) { return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH); }

bool MayFollow(int folder, const struct stat& link)
{
    struct stat info {};
    if (::fstat(folder, &info) != 0)
        return false;
    return !IsSharedSticky(info) || link.st_uid == ::geteuid() || link.st_uid == info.st_uid;
}

bool ReadLinkText(int folder, const std::string& name, std::string& text)
{
    text.assign(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    // readlinkat cuts a long text without an error, so a full buffer counts as failure. Success
    // means a text that isn't empty, which the caller's front() and back() rely on.
    if (length <= 0 || static_cast<size_t>(length) >= text.size())
        return false;
    text.resize(static_cast<size_t>(length));
    return true;
}

}  // namespace

std::optional<SaveTarget> ResolveSaveTarget(const std::string& path)
{
    // A path that ends with a slash names a folder, never a file to write.
    if (path.empty() || path.back() == '/')
        return std::nullopt;
    const bool absolute = path.front() == '/';
    SaveTarget target{OpenFolder(AT_FDCWD, absolute ? "/" : "."), absolute ? "/" : "", {}};
    std::deque<std::string> parts = ComponentsOf(path);
    int links = 0;
    while (!parts.empty()) {
        if (!target.folder.valid())
            return std::nullopt;
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        if (part == "." || part == "..") {
            if (last)
                return std::nullopt;
            target.folder = OpenFolder(target.folder.get(), part.c_str());
            if (part == "..")
                target.folderPath += "../";
            continue;
        }
        struct stat info {};
        if (::fstatat(target.folder.get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only the last component may be missing: it is a file yet to be created, possibly one
            // that a dangling link names.
            if (last && errno == ENOENT) {
                target.name = part;
                return target;
            }
            return std::nullopt;
        }
        if (S_ISLNK(info.st_mode)) {
            std::string text;
            // The count also ends link cycles. The slash test must come after the read, and is
            // needed because ComponentsOf would lose the slash that marks a folder.
            if (++links > kMaxLinks || !MayFollow(target.folder.get(), info) ||
                !ReadLinkText(target.folder.get(), part, text) || (last && text.back() == '/'))
                return std::nullopt;
            std::deque<std::string> inner = ComponentsOf(text);
            // With "a/b" and a link a to "x/y", the queue becomes x, y, b. A relative text
            // continues from the folder holding the link, so the descriptor stays.
            parts.insert(parts.begin(), inner.begin(), inner.end());
            if (text.front() == '/') {
                target.folder = OpenFolder(AT_FDCWD, "/");
                target.folderPath = "/";
            }
            if (parts.empty())  // a link to "/" names a folder
                return std::nullopt;
            continue;
        }
        if (last) {
            target.name = part;
            return target;
        }
        target.folder = OpenFolder(target.folder.get(), part.c_str());
        target.folderPath += part + "/";
    }
    return std::nullopt;
}

bool MayWriteExisting(const SaveTarget& target, const struct stat& file)
{
    struct stat folder {};
    if (::fstat(target.folder.get(), &folder) != 0)
        return false;
    if (!IsSharedSticky(folder))
        return true;
    return (file.st_uid == ::geteuid() || file.st_uid == folder.st_uid) && file.st_nlink == 1;
}
