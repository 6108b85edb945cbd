#pragma once
// Saving a file's whole content the way careful editors do, whatever the content is (a vertex
// list, a picture). Toolkit-free; every failure is one error naming the path.
#include "files/save/WithoutCopy.h"
#include "platform/PlocharError.h"

#include <optional>
#include <string>
#include <string_view>

struct SaveReport {
    // A copy of the file's old content that an earlier save, killed part way, left behind. The save
    // keeps it; the caller shows InterruptedSaveMessage(path, *leftoverCopy).
    std::optional<std::string> leftoverCopy;
};

// The in-place save that WithoutCopy::Refuse stopped before anything was written. Its message
// (NoCopyMessage) says why; the caller may ask the user and save again with WithoutCopy::Allow.
class SaveNeedsCopy : public PlocharError {
public:
    explicit SaveNeedsCopy(const std::string& path);
};

// Writes `bytes` as the whole content of the file `path` names:
//  - through symbolic links the file they name is written, and the links stay. A link in a sticky
//    folder that everyone may write (such as /tmp) is followed only when the user or the folder's
//    owner owns it, at every step, as the kernel's protected-symlinks rule has it;
//  - usually the content goes into a new file beside the target (unnamed until complete, where the
//    file system allows), is flushed to disk and renamed over the target, so a failed save leaves
//    the old file whole. It keeps the old file's permission bits, its owner and group where the user
//    may set them, and its extended attributes and ACLs where the user may set them; a new file
//    gets 0666 less the umask;
//  - in a sticky folder that everyone may write (such as /tmp), an existing file is saved over only
//    when the user or the folder's owner owns it and it has no other hard link, as the kernel's
//    protected-regular and protected-hardlinks rules have it, whatever the sysctls say, root too;
//  - a file with more than one hard link, or a writable file in a folder the user may not write, is
//    overwritten in place: its new size is reserved first and a copy of its old content is kept
//    (beside it, else in the state folder) until the new content is on disk. The copy is written
//    under a temporary name, synced, and gets its ".old" name only when whole, so a copy that
//    exists is complete. A failure puts the old content back; a save killed part way leaves the
//    copy, which LeftoverSaveCopy finds. While such a copy is left, a later in-place save keeps it
//    (it holds the content from before the first killed save) and makes no second one. Where no
//    copy can be kept the save throws SaveNeedsCopy before writing anything, unless `withoutCopy`
//    allows it;
//  - the file is locked (flock) for the whole save, so saves never interleave; a lock that another
//    program holds for more than a few seconds makes the save fail rather than wait on;
//  - temporaries that an earlier killed save of the same file left are removed.
// Anything but a regular file (a directory, a device, a FIFO, a socket) is refused, as is a file the
// user may not write. Any failure throws PlocharError(ErrorText::CannotCreateFile(path)).
SaveReport SaveFileCarefully(const std::string& path, std::string_view bytes,
                             WithoutCopy withoutCopy = WithoutCopy::Refuse);

// A copy of the old content of the file `path` names, left by a save that was killed part way and
// still not removed by the user: beside the file as ".NAME.XXXXXXXXXXXX.old", or in
// $XDG_STATE_HOME/plochar/ (default ~/.local/state/plochar/). Where several are left, the oldest
// (by the time of the save that made it, its modification time), which holds the content from
// before the first killed save. Its path, or nothing.
std::optional<std::string> LeftoverSaveCopy(const std::string& path);

// The message, in Czech, that tells the user where a killed save of `path` left the old content.
// Both paths come from outside and must be shown as plain text; they are escaped as messages show names.
std::string InterruptedSaveMessage(const std::string& path, const std::string& copy);

// SaveNeedsCopy's message, in Czech: no copy of the file's old content can be kept, so it is not saved.
std::string NoCopyMessage(const std::string& path);
