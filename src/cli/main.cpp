#include "cli/CliRun.h"
#include "cli/ProcessMemory.h"
#include "cli/TerminalProgress.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    PrepareProcessMemory();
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
