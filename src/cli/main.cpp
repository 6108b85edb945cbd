#include "cli/CliRun.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = RunCli(args, std::cin, std::cout, std::cerr);
    // RunCli has flushed everything; closing can still fail where a file system reports a write
    // late (NFS, quotas). A standard output that was never open wrote nothing and lost nothing.
    if (std::fclose(stdout) != 0 && errno != EBADF) {
        std::cerr << kCannotWriteOutput << '\n';
        return 1;
    }
    return code;
}
