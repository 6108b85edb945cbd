#pragma once
// The names a save gives its temporary files and its copies of a file's old content, and where it
// finds them again: beside the file, or in the user's own state folder.
#include "platform/FileDescriptor.h"

#include <optional>
#include <string>

#include <sys/stat.h>

// The new content before it is renamed over the file: ".NAME.0123456789ab.tmp".
std::string TemporaryNameFor(const std::string& name);
// A copy of the old content beside the file: ".NAME.0123456789ab.old".
std::string BesideCopyNameFor(const std::string& name);
// A copy in the state folder, found by the file's device and inode, which hard links share:
// "NAME.DEVICE-INODE.0123456789ab.old".
std::string StateCopyNameFor(const std::string& name, const struct stat& file);
// A copy in the state folder while it is written: "NAME.DEVICE-INODE.0123456789ab.tmp".
std::string StateTemporaryNameFor(const std::string& name, const struct stat& file);

// Whether the names above stand for this file alone: a name too long for them is shortened.
bool NameFitsWhole(const std::string& name);
bool IsTemporaryNameOf(const std::string& entry, const std::string& name);
bool IsBesideCopyNameOf(const std::string& entry, const std::string& name);
bool IsStateCopyNameOf(const std::string& entry, const struct stat& file);
bool IsStateTemporaryNameOf(const std::string& entry, const struct stat& file);

// $XDG_STATE_HOME/plochar/, else ~/.local/state/plochar/; opened only when it is a folder the
// effective user owns (made 0700 when `create` and missing), and only when the state home itself
// is the user's: a folder the user owns, or a symbolic link the user owns to one. Its path ends with "/".
struct StateFolder {
    Descriptor folder;
    std::string path;
};
std::optional<StateFolder> OpenStateFolder(bool create);
