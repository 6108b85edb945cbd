#pragma once
// Advisory locks that keep two saves of one file from interleaving, and that mark a save's own
// temporary files and copies as in use while it runs.
#include <chrono>
#include <functional>

// Takes an exclusive flock on the descriptor, trying again until `patience` has passed, so a window
// never hangs on another program's lock. `busy` is called once when the first try finds it held.
bool LockWithin(int fd, std::chrono::milliseconds patience, const std::function<void()>& busy = {});

// True when nobody holds a lock on the descriptor's file; the caller then holds it.
bool LockIfFree(int fd);
