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
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid())
        throw PlocharError(ErrorText::CannotOpenFile(path));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode))
        throw PlocharError(ErrorText::CannotOpenFile(path));

    const auto tooLarge = [&path] { throw PlocharError(ErrorText::FileTooLarge(path)); };
    if (info.st_size > 0 && static_cast<uint64_t>(info.st_size) > kMaxVertexFileBytes)
        tooLarge();

    // One spare byte lets a regular file end with a single read that returns 0; a pipe or a
    // /proc file reports no size and grows the buffer as it goes.
    FileBytes bytes;
    size_t capacity = info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 64 * 1024;
    bytes.data_.reset(new char[capacity]);
    PreferHugePages(bytes.data_.get(), capacity);
    for (;;) {
        if (bytes.size_ > kMaxVertexFileBytes)
            tooLarge();
        if (bytes.size_ == capacity) {
            capacity = std::min(capacity * 2, kMaxVertexFileBytes + 1);
            std::unique_ptr<char[]> grown(new char[capacity]);
            std::copy(bytes.data_.get(), bytes.data_.get() + bytes.size_, grown.get());
            bytes.data_ = std::move(grown);
        }
        const ssize_t got = ::read(file.get(), bytes.data_.get() + bytes.size_, capacity - bytes.size_);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw PlocharError(ErrorText::CannotOpenFile(path));
        }
        if (got == 0)
            break;
        bytes.size_ += static_cast<size_t>(got);
    }
    return bytes;
}

std::string ReadFileBytes(const std::string& path) { return std::string(ReadFileBuffer(path).view()); }

void LoadVertexFile(const std::string& path, LineList& into) { into.setText(ReadFileBytes(path)); }

std::string VertexFileBytes(const LineList& lines)
{
    size_t size = 0;
    for (const std::string& line : lines.lines())
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines.lines()) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void SaveVertexFile(const std::string& path, const LineList& lines)
{
    const auto fail = [&path] { throw PlocharError(ErrorText::CannotCreateFile(path)); };

    const size_t slash = path.rfind('/');
    const std::string directoryPrefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        fail();

    mode_t mode = 0666;
    bool keepMode = false;
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (S_ISREG(existing.st_mode)) {
            // Renaming would replace a file the user may not write, which writing in place never could.
            if (::access(path.c_str(), W_OK) != 0)
                fail();
            mode = existing.st_mode & 0777;
            keepMode = true;
        }
    } else if (errno != ENOENT) {
        fail();
    }

    const std::string bytes = VertexFileBytes(lines);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(directoryPrefix, name);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            fail();
    }
    if (fd < 0)
        fail();
    Descriptor file(fd);

    const bool written = (!keepMode || ::fchmod(file.get(), mode) == 0) && writeAll(file.get(), bytes)
                         && ::fsync(file.get()) == 0;
    if (!file.closeNow() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        fail();
    }
    fsyncDirectory(directoryPrefix.empty() ? std::string(".") : directoryPrefix);
}
