#pragma once
// Where a save writes: the folder that holds the file a path names once its symbolic links are
// followed, and the file's name in it. Later steps work relative to the open folder, so a folder
// renamed or replaced by a link meanwhile cannot redirect them.
#include "platform/FileDescriptor.h"

#include <optional>
#include <string>

#include <sys/stat.h>

struct SaveTarget {
    Descriptor folder;       // opened with O_PATH
    std::string folderPath;  // as the links led there, ending with "/" (empty for the working folder)
    std::string name;        // not ".", "..", empty, nor a symbolic link when it was resolved
};

// Follows every symbolic link on the way, at most 40, and each only where the kernel's
// protected-symlinks rule would let the effective user follow it: a link in a sticky folder that
// everyone may write is followed only when the user or the folder's owner owns it. Empty when a
// link is refused, a folder on the way is missing, or the path names no possible file.
std::optional<SaveTarget> ResolveSaveTarget(const std::string& path);

// The kernel's protected-regular and protected-hardlinks rules, whatever the sysctls say and for root
// too: in a sticky folder that everyone may write, an existing file (`file`, in the target's
// folder) is saved over only when the effective user or the folder's owner owns it and it has no
// other hard link; another user may have planted it there, or linked a file of the user's to it.
bool MayWriteExisting(const SaveTarget& target, const struct stat& file);
