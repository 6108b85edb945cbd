/*
 * Builds the decorated names under which a save's temporaries and old-content copies live,
 * recognises them again in a folder listing, and opens the user's state folder. Builders and
 * matchers share one layout (a prefix, twelve random hex digits, an ending), so a change to one
 * side must be made to the other or leftovers are no longer found. Entries beside a file are tied
 * to it by name, those in the state folder by device and inode.
 */
#include "files/save/SaveNames.h"

#include <cerrno>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Leaves room in a 255-byte name for the longest decoration (a state copy's device and inode).
constexpr size_t kNameStem = 180;
constexpr size_t kSuffixDigits = 12;

std::string StemOf(const std::string& name) { return name.substr(0, kNameStem); }

// Twelve digits use the low 48 of the 64 random bits, lowest four first. Nothing here rules out a
// repeat, so a caller must create the file exclusively and ask for another name on EEXIST.
std::string RandomSuffix()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char hex[] = "0123456789abcdef";
    std::string suffix;
    unsigned long long bits = generator();
    for (size_t i = 0; i < kSuffixDigits; ++i, bits >>= 4)
        suffix += hex[bits & 0xF];
    return suffix;
}

std::string FileKey(const struct stat& file)
{
    return std::to_string(static_cast<unsigned long long>(file.st_dev)) + "-" +
           std::to_string(static_cast<unsigned long long>(file.st_ino));
}

// "PREFIX" + 12 lowercase hex digits + "ENDING", exactly.
bool MatchesDecorated(const std::string& entry, const std::string& prefix, const std::string& ending)
{
    // The exact length keeps one file from claiming another's entry: for "a" the prefix ".a."
    // gives 3 + 12 + 4 = 19 characters, so ".a.b.0123456789ab.tmp" with 21 fails. It also keeps
    // the loop below within the entry.
    if (entry.size() != prefix.size() + kSuffixDigits + ending.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    for (size_t i = prefix.size(); i < prefix.size() + kSuffixDigits; ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

std::optional<std::string> StateHome()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // The XDG rules ignore a relative path here.
    if (state && state[0] == '/')
        return std::string(state);
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] == '/' ? home : "";
    if (base.empty()) {
        const passwd* user = ::getpwuid(::geteuid());
        if (!user || !user->pw_dir || user->pw_dir[0] != '/')
            return std::nullopt;
        base = user->pw_dir;
    }
    return base + "/.local/state";
}

// Checks the name itself and then what it leads to, so a symbolic link passes only when the user
// owns both the link and the folder behind it.
bool IsUsersOwn(const std::string& home)
{
    struct stat named {
    }, reached{};
    if (::lstat(home.c_str(), &named) != 0 || named.st_uid != ::geteuid())
        return false;
    return ::stat(home.c_str(), &reached) == 0 && S_ISDIR(reached.st_mode) && reached.st_uid == ::geteuid();
}

}  // namespace

std::string TemporaryNameFor(const std::string& name) { return "." + StemOf(name) + "." + RandomSuffix() + ".tmp"; }

std::string BesideCopyNameFor(const std::string& name) { return "." + StemOf(name) + "." + RandomSuffix() + ".old"; }

std::string StateCopyNameFor(const std::string& name, const struct stat& file)
{
    // With two 20-digit numbers in the key this is at most 180 + 1 + 41 + 1 + 12 + 4 = 239 bytes.
    return StemOf(name) + "." + FileKey(file) + "." + RandomSuffix() + ".old";
}

std::string StateTemporaryNameFor(const std::string& name, const struct stat& file)
{
    return StemOf(name) + "." + FileKey(file) + "." + RandomSuffix() + ".tmp";
}

// Longer names that agree in their first 180 bytes share a stem, so the matchers for entries
// beside a file answer false for them.
bool NameFitsWhole(const std::string& name) { return name.size() <= kNameStem; }

bool IsTemporaryNameOf(const std::string& entry, const std::string& name)
{
    return NameFitsWhole(name) && MatchesDecorated(entry, "." + name + ".", ".tmp");
}

bool IsBesideCopyNameOf(const std::string& entry, const std::string& name)
{
    return NameFitsWhole(name) && MatchesDecorated(entry, "." + name + ".", ".old");
}

namespace {
bool IsStateNameOf(const std::string& entry, const struct stat& file, const std::string& ending)
{
    // The name in front is only a hint for the user; the key decides.
    const std::string key = "." + FileKey(file) + ".";
    // For device 2049 and inode 77 the key ".2049-77." has 9 characters, so the last 25 are
    // compared and at least one must precede them. The key's leading dot keeps device 12049 from
    // matching.
    const size_t tail = key.size() + kSuffixDigits + ending.size();
    return entry.size() > tail && MatchesDecorated(entry.substr(entry.size() - tail), key, ending);
}

}  // namespace

bool IsStateCopyNameOf(const std::string& entry, const struct stat& file) { return IsStateNameOf(entry, file, ".old"); }

bool IsStateTemporaryNameOf(const std::string& entry, const struct stat& file)
{
    return IsStateNameOf(entry, file, ".tmp");
}

std::optional<StateFolder> OpenStateFolder(bool create)
{
    const std::optional<std::string> home = StateHome();
    if (!home)
        return std::nullopt;
    const std::string path = *home + "/plochar";
    if (create) {
        // Missing parents too, private as the XDG rules ask; an existing one is left as it is.
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    // Another user's link or folder here would take copies of the user's files (and a chmod).
    if (!IsUsersOwn(*home))
        return std::nullopt;
    if (create)
        ::mkdir(path.c_str(), 0700);
    // Ownership and mode are checked on the opened descriptor, so they hold for the very folder
    // returned even if the path changes meanwhile. Earlier mkdir failures surface here.
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!folder.valid() || ::fstat(folder.get(), &info) != 0 || info.st_uid != ::geteuid())
        return std::nullopt;
    // Copies of old content may be private; nobody else should see them.
    if ((info.st_mode & 077) != 0 && ::fchmod(folder.get(), 0700) != 0)
        return std::nullopt;
    return StateFolder{std::move(folder), path + "/"};
}
