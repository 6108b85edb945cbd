#include "files/save/SaveLock.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <sys/file.h>

namespace {

// 0 when locked, otherwise the errno of the try.
int TryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

}  // namespace

bool LockWithin(int fd, std::chrono::milliseconds patience, const std::function<void()>& busy)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    int result = TryLock(fd);
    if (result == EWOULDBLOCK && busy)
        busy();
    // Short naps keep the wait responsive without a thread or a signal to break a blocking flock.
    auto nap = std::chrono::milliseconds(2);
    while (result == EWOULDBLOCK && Clock::now() < deadline) {
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, std::chrono::milliseconds(50));
        result = TryLock(fd);
    }
    return result == 0;
}

bool LockIfFree(int fd) { return TryLock(fd) == 0; }
