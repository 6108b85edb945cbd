#pragma once
// Whole writes at an offset, the new content's going through the save's fault seam.
#include "files/save/SaveSteps.h"

#include <string_view>

#include <sys/types.h>

bool WriteAllAt(int fd, const char* data, size_t size, off_t at);

// WriteAllAt for the new content, failing with ENOSPC where steps.spaceForNewBytes ends.
bool WriteNewBytes(int fd, std::string_view bytes, off_t at, const SaveSteps& steps);

// Syncs a folder after a name in it changed; a failure cannot undo what is done, so it is ignored.
void SyncFolder(int folder);
