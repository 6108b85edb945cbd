#pragma once
// The benchmark inputs: vertex files written by scripts/make-bench-inputs.py into one directory,
// named on the command line. Each file is loaded once and kept for every benchmark that uses it.
#include "platform/LineList.h"

#include <string>

// Reads the directory from argv after Google Benchmark has taken its own flags; exits with usage
// when it is missing or holds no inputs.
void SetBenchInputDirectory(int argc, char** argv, const char* program);
std::string BenchInputPath(const std::string& name);

// The lines of an input file, split as the load command splits them, as a hidden-text list.
const LineList& BenchInputLines(const std::string& name);
