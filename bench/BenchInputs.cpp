/*
 * Holds the input directory in one file-wide string, which has to be set before a path is built,
 * and turns file names into paths and, on first request, into line lists kept until the process
 * ends.
 */
#include "BenchInputs.h"

#include "files/VertexFileIO.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {
std::string directory;
}

void SetBenchInputDirectory(int argc, char** argv, const char* program)
{
    struct stat info {};
    // One known file stands for the whole set, so other missing inputs go unnoticed here. A flag
    // still left in argv also makes argc differ from 2.
    if (argc != 2 || ::stat((std::string(argv[1]) + "/random-1000.txt").c_str(), &info) != 0) {
        std::fprintf(stderr,
                     "usage: %s INPUT_DIRECTORY [--benchmark_...]\n"
                     "  INPUT_DIRECTORY: written by scripts/make-bench-inputs.py\n",
                     program);
        std::exit(2);
    }
    directory = argv[1];
}

std::string BenchInputPath(const std::string& name) { return directory + "/" + name; }

const LineList& BenchInputLines(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<LineList>> loaded;
    // A new name gets a null pointer here, filled in below through this reference; later calls
    // find it set and return the same list.
    std::unique_ptr<LineList>& lines = loaded[name];
    if (!lines) {
        lines = std::make_unique<LineList>();
        lines->replaceAll(LineStore::FromText(ReadFileBuffer(BenchInputPath(name)).release()));
    }
    return *lines;
}
