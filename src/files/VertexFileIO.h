#pragma once
// Vertex files on disk: read whole and split into lines for the load command, written whole from
// the vertex list by the save command. One vertex line a line, CR LF after every line.
#include "files/save/CarefulSave.h"
#include "platform/ByteBuffer.h"
#include "platform/LineList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Files larger than this are refused: a device such as /dev/zero never ends, and a list's text is
// held with 32-bit offsets.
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

// Every line byte for byte, each followed by CR LF.
std::string VertexFileBytes(const LineList& lines);

// Writes VertexFileBytes(lines) as SaveFileCarefully does, with its report and its error.
SaveReport SaveVertexFile(const std::string& path, const LineList& lines,
                          WithoutCopy withoutCopy = WithoutCopy::Refuse);
