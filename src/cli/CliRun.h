#pragma once
// plochar-cli's whole behaviour, callable in-process. The file is loaded and checked as the load
// command does it, the vertex list prepared and ordered as the polygon commands do it, and the answer
// written to `out`. Every message goes to `err` as the desktop shows it, followed by "\n".
//   0  answered (check: the file loads), or the usage or version shown for --help or --version
//   1  a message: the load check, too few vertices, a span too large, an error's display text,
//      "Nedostatek paměti." when memory runs out, or kCannotWriteOutput when `out` failed a write or
//      its final flush
//   2  usage (on `err`)
#include "geometry/WorkProgress.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

inline constexpr const char* kCannotWriteOutput = "Cannot write to standard output.";

// Whoever watches the command from outside (the program's progress line and its Ctrl+C): `progress`
// is the callback of the long computations' meter (the area, the convexity test), and `answering` is called when the
// work is done, right before the answer, a message or the picture is written (a second call changes
// nothing).
struct CliWatch {
    WorkProgress::Callback progress;
    std::function<void()> answering;
};

// `args` are the arguments after the program name.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const CliWatch& watch = {});
