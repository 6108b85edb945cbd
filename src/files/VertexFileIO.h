#pragma once
// Vertex files on disk: read whole and split into lines for the load command, written whole from
// the vertex list by the save command. One vertex line a line, CR LF after every line.
#include "platform/ByteBuffer.h"
#include "platform/LineList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Files larger than this are refused: their lines would not fit in memory twice (the staging
// list and the vertex list), and a device such as /dev/zero never ends.
inline constexpr size_t kMaxVertexFileBytes = size_t{256} << 20;

// A file's bytes in one buffer, allocated at the file's size and not cleared first: a large file is
// written into memory once, by the read itself. The load command keeps the same buffer as the
// vertex list's text (LineStore::FromText).
class FileBytes {
public:
    std::string_view view() const { return bytes_.view(); }
    ByteBuffer release() && { return std::move(bytes_); }

private:
    friend FileBytes ReadFileBuffer(const std::string& path);
    ByteBuffer bytes_;
};

// The whole file. Throws PlocharError(ErrorText::FileTooLarge(path)) beyond kMaxVertexFileBytes.
// Throws PlocharError(ErrorText::CannotOpenFile(path)) when it cannot be opened or
// read to its end (missing, a directory, no permission, a read error).
FileBytes ReadFileBuffer(const std::string& path);

// The same bytes as a string.
std::string ReadFileBytes(const std::string& path);

// ReadFileBytes, then the bytes become lines at CR LF or LF (LineList::setText).
void LoadVertexFile(const std::string& path, LineList& into);

// Every line byte for byte, each followed by CR LF.
std::string VertexFileBytes(const LineList& lines);

// Writes VertexFileBytes(lines) so that the user's file keeps what a careful editor keeps:
//  - through a symbolic link the file it names is written, and the link stays;
//  - a file with more than one hard link, or a writable file in a directory the user may not write,
//    is truncated and written in place, since a rename would split the link or is not allowed;
//  - otherwise the content goes into a new file beside the target (unnamed until complete, where
//    the file system allows), is flushed to disk and renamed over the target, so a failed save
//    leaves the old file whole and nothing behind;
//  - a replaced file keeps its permission bits, and its owner and group where the user may set
//    them; a new one gets 0666 less the umask.
// Anything but a regular file (a directory, a device, a FIFO, a socket) is refused, as is a file
// the user may not write. Any failure throws PlocharError(ErrorText::CannotCreateFile(path)).
void SaveVertexFile(const std::string& path, const LineList& lines);
