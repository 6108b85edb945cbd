#include "cli/ProcessMemory.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

void PrepareProcessMemory()
{
    // Every array from the one heap (arrays up to the largest size mallopt allows there), and nothing
    // given back before the end.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // The heap grows by a quarter of a gigabyte at once, marked as a whole: arrays that follow each
    // other share huge pages instead of each starting and ending on small ones.
    constexpr int kHeapStep = 256 << 20;
    mallopt(M_TOP_PAD, kHeapStep);
    // A first block larger than what the heap has left makes it grow now.
    void* const first = std::malloc(size_t{1} << 20);
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<uintptr_t>(first) + page - 1) / page * page;
    const auto end = reinterpret_cast<uintptr_t>(::sbrk(0));
    if (first && end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    std::free(first);
    // Where any of this is refused, memory is only used less well.
}
