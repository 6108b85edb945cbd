#pragma once
// The steps a careful save passes, where a test may stop or kill it, and the faults it may inject
// (a full disk, a file system without fallocate): what the save and its writers all take.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

enum class SaveStep {
    LockBusy,        // another save holds the file's lock; this one starts to wait
    Locked,          // the file's lock is held; nothing is written yet
    CopyWritten,     // in place: the old content's copy is synced under its temporary name
    CopyKept,        // in place: the old content's copy is on disk; the file is untouched
    Overwritten,     // in place: the new bytes are over the old ones, not yet cut to size nor synced
    TemporaryNamed,  // replacing: the complete new file has its temporary name, not yet renamed
};

struct SaveSteps {
    std::function<void(SaveStep)> reached;
    // Writing the new content fails with ENOSPC beyond this offset, as on a full disk.
    std::optional<size_t> spaceForNewBytes;
    // Reserving space fails with EOPNOTSUPP, as on file systems without fallocate.
    bool noFallocate = false;
    // No place takes a copy of the old content, as when the disk is full or no folder may be written.
    bool noRoomForCopy = false;
    // How long to wait for a lock that another program holds.
    std::chrono::milliseconds lockPatience{5000};

    void reach(SaveStep step) const
    {
        if (reached)
            reached(step);
    }
};
