#include "files/VertexFileIO.h"

#include "files/save/CarefulSave.h"
#include "platform/FileDescriptor.h"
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

SaveReport SaveVertexFile(const std::string& path, const LineList& lines, WithoutCopy withoutCopy)
{
    return SaveFileCarefully(path, VertexFileBytes(lines), withoutCopy);
}
