#pragma once
// plochar-cli's whole behaviour, callable in-process. The file is loaded and checked as the load
// command does it, the vertex list prepared and ordered as the polygon commands do it, and the answer
// written to `out`. Every message goes to `err` as the desktop shows it, followed by "\n".
//   0  answered (check: the file loads)
//   1  a message: the load check, too few vertices, a span too large, an error's display text, or
//      "Nedostatek paměti." when memory runs out
//   2  usage
#include <iosfwd>
#include <string>
#include <vector>

// `args` are the arguments after the program name.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
