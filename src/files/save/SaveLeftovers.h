#pragma once
// What a killed save leaves: a copy of the file's old content, or its new content still under a
// temporary name. Copies are reported, never removed by anyone but their own save; temporaries
// are removed by the next save of the same file.
#include "files/save/SaveTarget.h"

#include <optional>
#include <string>

#include <sys/stat.h>

// A copy of the file's old content that no running save holds: beside the file, else in the state
// folder (only where `file` tells its device and inode). Its path, as the user would open it.
std::optional<std::string> FindLeftoverCopy(const SaveTarget& target, const struct stat* file);

// Removes the file's own temporaries that no running save holds and that the user owns. Call
// it only while holding the file's lock.
void RemoveLeftoverTemporaries(const SaveTarget& target);
