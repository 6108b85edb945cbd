#include "cli/CliRun.h"
#include "cli/TerminalProgress.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // One command, then the end: the large arrays of one step are kept when freed and taken up by
    // the next, instead of each being mapped afresh and faulted in page by page (page faults took
    // over a quarter of a million-vertex answer). Where a setting is refused, memory is only used
    // less well.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    const std::vector<std::string> args(argv + 1, argv + argc);
    TerminalProgress progress(STDERR_FILENO);
    ExitOnInterrupt();
    const CliWatch watch{progress.keepGoing(), [&progress] {
                             progress.clear();
                             HoldInterrupts();
                         }};
    int code = RunCli(args, std::cin, std::cout, std::cerr, watch);
    // RunCli has flushed everything; closing can still fail where a file system reports a write
    // late (NFS, quotas). A standard output that was never open wrote nothing and lost nothing.
    if (std::fclose(stdout) != 0 && errno != EBADF) {
        std::cerr << kCannotWriteOutput << '\n';
        code = 1;
    }
    // Ctrl+C while the answer was written: it is whole, and the command still ends as interrupted.
    return InterruptHeld() ? kInterruptedExit : code;
}
