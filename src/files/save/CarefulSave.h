#pragma once
// Saving a file's whole content the way careful editors do, whatever the content is (a vertex
// list, a picture). Toolkit-free; every failure is one error naming the path.
#include <optional>
#include <string>
#include <string_view>

struct SaveReport {
    // A copy of the file's old content that an earlier save, killed part way, left behind. The save
    // keeps it; the caller shows InterruptedSaveMessage(path, *leftoverCopy).
    std::optional<std::string> leftoverCopy;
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
//  - a file with more than one hard link, or a writable file in a folder the user may not write, is
//    overwritten in place: its new size is reserved first and a copy of its old content is kept
//    (beside it, else in the state folder) until the new content is on disk. A failure puts the old
//    content back; a save killed part way leaves the copy, which LeftoverSaveCopy finds;
//  - the file is locked (flock) for the whole save, so saves never interleave; a lock that another
//    program holds for more than a few seconds makes the save fail rather than wait on;
//  - temporaries that an earlier killed save of the same file left are removed.
// Anything but a regular file (a directory, a device, a FIFO, a socket) is refused, as is a file the
// user may not write. Any failure throws PlocharError(ErrorText::CannotCreateFile(path)).
SaveReport SaveFileCarefully(const std::string& path, std::string_view bytes);

// A copy of the old content of the file `path` names, left by a save that was killed part way and
// still not removed by the user: beside the file as ".NAME.XXXXXXXXXXXX.old", or in
// $XDG_STATE_HOME/plochar/ (default ~/.local/state/plochar/). Its path, or nothing.
std::optional<std::string> LeftoverSaveCopy(const std::string& path);

// The message, in Czech, that tells the user where a killed save of `path` left the old content.
// Both paths come from outside and must be shown as plain text.
std::string InterruptedSaveMessage(const std::string& path, const std::string& copy);
