/*
 * Writes whole buffers at explicit offsets, leaving the descriptor's own file position alone, and
 * flushes folders.
 */
#include "files/save/SaveWriting.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

bool WriteAllAt(int fd, const char* data, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, at);
        // One call may write only part of the buffer, so the loop advances by what was taken.
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
        at += written;
    }
    return true;
}

bool WriteNewBytes(int fd, std::string_view bytes, off_t at, const SaveSteps& steps)
{
    if (steps.spaceForNewBytes) {
        const size_t space = *steps.spaceForNewBytes;
        const size_t start = static_cast<size_t>(at);
        // With space 10, offset 8 and 5 bytes, 2 bytes are written before the failure. errno is
        // set last, since the partial write may change it.
        if (start + bytes.size() > space) {
            const size_t fits = space > start ? space - start : 0;
            WriteAllAt(fd, bytes.data(), fits, at);
            errno = ENOSPC;
            return false;
        }
    }
    return WriteAllAt(fd, bytes.data(), bytes.size(), at);
}

void SyncFolder(int folder)
{
    // fsync refuses an O_PATH descriptor, so the folder is opened again for reading.
    const int listable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listable < 0)
        return;
    ::fsync(listable);
    ::close(listable);
}
