#include "files/VertexFileIO.h"

#include "platform/LargeArrays.h"
#include "platform/PlocharError.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns a descriptor so every early exit closes it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { closeNow(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Close reports write-back errors on some file systems, so a save must see its result.
    bool closeNow()
    {
        if (fd_ < 0)
            return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& bytes)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A hidden name in the target's directory that no other save picks at the same time. The target's
// name is shortened so the temporary name stays within the file system's name limit.
std::string temporaryNameFor(const std::string& directoryPrefix, const std::string& name)
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char hex[] = "0123456789abcdef";
    std::string suffix;
    unsigned long long bits = generator();
    for (int i = 0; i < 12; ++i, bits >>= 4)
        suffix += hex[bits & 0xF];
    return directoryPrefix + "." + name.substr(0, 64) + "." + suffix + ".tmp";
}

void fsyncDirectory(const std::string& directory)
{
    const Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());  // the rename is done; a failure here cannot undo the save
}

}  // namespace

FileBytes ReadFileBuffer(const std::string& path)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer; only regular files are read, and
    // for them the flag changes nothing.
    const Descriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!descriptor.valid())
        throw PlocharError(ErrorText::CannotOpenFile(path));
    struct stat info {};
    if (::fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw PlocharError(ErrorText::CannotOpenFile(path));

    const auto tooLarge = [&path] { throw PlocharError(ErrorText::FileTooLarge(path)); };
    if (info.st_size > 0 && static_cast<uint64_t>(info.st_size) > kMaxVertexFileBytes)
        tooLarge();

    // One spare byte lets a file end with a single read that returns 0; a /proc file reports no
    // size and grows the buffer as it goes.
    FileBytes file;
    ByteBuffer& bytes = file.bytes_;
    bytes.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096);
    for (;;) {
        if (bytes.size() > kMaxVertexFileBytes)
            tooLarge();
        if (bytes.size() == bytes.capacity())
            bytes.reserve(std::min(bytes.capacity() * 2, kMaxVertexFileBytes + 1));
        const ssize_t got = ::read(descriptor.get(), bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw PlocharError(ErrorText::CannotOpenFile(path));
        }
        if (got == 0)
            break;
        bytes.setSize(bytes.size() + static_cast<size_t>(got));
    }
    return file;
}

std::string ReadFileBytes(const std::string& path) { return std::string(ReadFileBuffer(path).view()); }

void LoadVertexFile(const std::string& path, LineList& into)
{
    into.replaceAll(LineStore::FromText(ReadFileBuffer(path).release()));
}

std::string VertexFileBytes(const LineList& lines)
{
    std::string bytes;
    bytes.reserve(lines.store().textBytes() + 2 * static_cast<size_t>(lines.count()));
    for (const std::string_view line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The file a path names once every symbolic link on its last step is followed, even a link whose
// file does not exist yet; empty for a loop.
std::string FollowLinks(std::string path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<size_t>(length) >= link.size())
            return {};
        link.resize(static_cast<size_t>(length));
        path = link[0] == '/' ? link : DirectoryOf(path) + link;
    }
    return {};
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

bool WriteAndSync(int fd, const std::string& bytes) { return writeAll(fd, bytes) && ::fsync(fd) == 0; }

enum class Replacement { Done, Failed, Unsupported };

// The content is written into a file without a name, which gets one only once it is complete, so a
// save killed part way leaves nothing behind.
Replacement ReplaceThroughUnnamedFile(const std::string& target, const std::string& bytes, const struct stat* existing)
{
    const std::string directory = DirectoryOf(target);
    Descriptor file(::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.valid())
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Replacement::Unsupported
                                                                          : Replacement::Failed;
    if ((existing && !KeepAttributes(file.get(), *existing)) || !WriteAndSync(file.get(), bytes))
        return Replacement::Failed;
    // The name is given through /proc: linking the descriptor itself needs a privilege.
    const std::string name = target.substr(target.rfind('/') + 1);
    const std::string descriptor = "/proc/self/fd/" + std::to_string(file.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryNameFor(directory == "." ? "" : directory, name);
        if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return errno == ENOENT ? Replacement::Unsupported : Replacement::Failed;
        }
        if (!file.closeNow() || ::rename(temporary.c_str(), target.c_str()) != 0) {
            ::unlink(temporary.c_str());
            return Replacement::Failed;
        }
        return Replacement::Done;
    }
    return Replacement::Failed;
}

// Where no unnamed file can be made: a hidden file beside the target, removed again on failure.
bool ReplaceThroughNamedFile(const std::string& target, const std::string& bytes, const struct stat* existing)
{
    const std::string directory = DirectoryOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(directory == "." ? "" : directory, name);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    Descriptor file(fd);
    const bool written = (!existing || KeepAttributes(file.get(), *existing)) && WriteAndSync(file.get(), bytes);
    if (!file.closeNow() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Truncates and writes the file itself: the only way that keeps a hard link whole, or that works in
// a directory the user may not write. A failure here can leave the file part written.
bool OverwriteInPlace(const std::string& target, const std::string& bytes)
{
    Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return ::ftruncate(file.get(), 0) == 0 && WriteAndSync(file.get(), bytes) && file.closeNow();
}

}  // namespace

void SaveVertexFile(const std::string& path, const LineList& lines)
{
    const auto fail = [&path] { throw PlocharError(ErrorText::CannotCreateFile(path)); };

    // Through a symbolic link the file it names is written, and the link stays as it is.
    const std::string target = FollowLinks(path);
    const size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        fail();

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        fail();
    if (exists) {
        // A directory, a device, a FIFO or a socket is not a vertex file to replace.
        if (!S_ISREG(existing.st_mode))
            fail();
        // Renaming would replace a file the user may not write, which writing in place never could.
        if (::access(target.c_str(), W_OK) != 0)
            fail();
    }

    const std::string bytes = VertexFileBytes(lines);
    const std::string directory = DirectoryOf(target);
    if (exists && (existing.st_nlink > 1 || ::access(directory.c_str(), W_OK) != 0)) {
        if (!OverwriteInPlace(target, bytes))
            fail();
        return;
    }
    const struct stat* replaced = exists ? &existing : nullptr;
    Replacement result = ReplaceThroughUnnamedFile(target, bytes, replaced);
    if (result == Replacement::Unsupported)
        result = ReplaceThroughNamedFile(target, bytes, replaced) ? Replacement::Done : Replacement::Failed;
    if (result != Replacement::Done)
        fail();
    fsyncDirectory(directory);
}
