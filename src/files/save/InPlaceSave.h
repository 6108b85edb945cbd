#pragma once
// Writing new content over a file's own bytes, the only way that keeps its hard links whole or
// that works in a folder the user may not write, without ever leaving it torn.
#include "files/save/SaveSteps.h"
#include "files/save/SaveTarget.h"
#include "files/save/WithoutCopy.h"

#include <string_view>

#include <sys/stat.h>

// `file` is the target opened for writing (and reading, where the user may), `old` its state
// before. The new size is reserved before any old byte is touched, and a copy of the old content
// is kept until the new one is synced; a failure puts the old content back.
// `originalKept`: a copy that an earlier killed save left still holds the content from before it;
// this save then names no copy of its own (it keeps one under a temporary name only to put the
// content back on failure), and goes on even without that one. Otherwise, where no copy can be
// kept, it writes nothing and answers NoCopy unless `withoutCopy` allows it.
enum class InPlaceResult { Saved, Failed, NoCopy };
InPlaceResult OverwriteInPlace(const SaveTarget& target, int file, const struct stat& old, std::string_view bytes,
                               const SaveSteps& steps, bool originalKept, WithoutCopy withoutCopy);
