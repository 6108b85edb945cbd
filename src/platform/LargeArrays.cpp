/*
 * Turns a byte range into a page-aligned madvise request and leaves ranges under 2 MB alone.
 */
#include "platform/LargeArrays.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void PreferHugePages(const void* data, size_t bytes)
{
    constexpr size_t kHugePage = size_t{2} << 20;
    if (bytes < kHugePage)
        return;
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so it is rounded up: with 4096-byte pages, 5000 becomes
    // 8192.
    const auto begin = (reinterpret_cast<uintptr_t>(data) + page - 1) / page * page;
    const auto end = reinterpret_cast<uintptr_t>(data) + bytes;
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
