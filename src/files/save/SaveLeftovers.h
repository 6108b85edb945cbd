#pragma once
// What a killed save leaves: a copy of the file's old content, or its new content still under a
// temporary name. Copies are reported, never removed by anyone but their own save; temporaries
// are removed by the next save of the same file.
#include "files/save/SaveTarget.h"

#include <optional>
#include <string>

#include <sys/stat.h>

// The oldest copy of the file's old content that no running save holds: beside the file, or in the
// state folder (only where `file` tells its device and inode). Its path, as the user would open it.
std::optional<std::string> FindLeftoverCopy(const SaveTarget& target, const struct stat* file);

// Removes the file's own temporaries (new content, or copies not yet whole) that no running save
// holds and that the user owns: beside it, and in the state folder where `file` tells its device
// and inode. Call it only while holding the file's lock.
void RemoveLeftoverTemporaries(const SaveTarget& target, const struct stat* file);
