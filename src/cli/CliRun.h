#pragma once
// plochar-cli's whole behaviour, callable in-process. The file is loaded and checked as the load
// command does it, the vertex list prepared and ordered as the polygon commands do it, and the answer
// written to `out`. Every message goes to `err` as the desktop shows it, followed by "\n".
//   0  answered (check: the file loads), or the usage or version shown for --help or --version
//   1  a message: the load check, too few vertices, a span too large, an error's display text,
//      "Nedostatek paměti." when memory runs out, or kCannotWriteOutput when `out` failed a write or
//      its final flush
//   2  a usage error: "plochar-cli: WORD: what was wrong" and kCliUsageHint (on `err`)
// Messages are one line each: control characters and bytes that are not UTF-8 are escaped as
// \xNN, and a message longer than 200 characters is shortened around "…". A copy of a file's old
// content that a killed save left is reported for the input file and for draw's picture, as the
// desktop reports it; the exit code stays that of the command.
#include "geometry/WorkProgress.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

inline constexpr const char* kCannotWriteOutput = "Cannot write to standard output.";
// After draw's refusal to overwrite a file in place without a copy of its old content.
inline constexpr const char* kWithoutCopyHint = "plochar-cli: --no-backup saves it without a copy";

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
