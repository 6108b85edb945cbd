#include "files/VertexFileIO.h"

#include "files/CarefulSave.h"
#include "files/FileDescriptor.h"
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

FileBytes ReadFileBuffer(const std::string& path)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer; only regular files are read, and
    // for them the flag changes nothing.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.valid())
        throw PlocharError(ErrorText::CannotOpenFile(path));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw PlocharError(ErrorText::CannotOpenFile(path));

    const auto tooLarge = [&path] { throw PlocharError(ErrorText::FileTooLarge(path)); };
    if (info.st_size > 0 && static_cast<uint64_t>(info.st_size) > kMaxVertexFileBytes)
        tooLarge();

    // One spare byte lets a file end with a single read that returns 0; a /proc file reports no
    // size and grows the buffer as it goes.
    FileBytes bytes;
    size_t capacity = info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096;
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

SaveReport SaveVertexFile(const std::string& path, const LineList& lines)
{
    return SaveFileCarefully(path, VertexFileBytes(lines));
}
