#pragma once
// The command line of the desktop program: `plochar [QT OPTIONS] [FILE]` or
// `plochar [QT OPTIONS] -- FILE`. The toolkit sees only what comes before "--", so a vertex file
// named like one of its options ("-reverse") loads after "--" (or as "./-reverse").
#include <QString>

#include <optional>
#include <vector>

// How many of the arguments (the program's name first) go to the toolkit: those before "--".
int ToolkitArgumentCount(int argc, char** argv);

// The vertex file to load at start: the first argument the toolkit left (its own options removed
// from `toolkitArgs`, the program's name first), else the first after "--". Its bytes are kept
// whatever they are (DecodedFileName).
std::optional<QString> FileNamedAtStart(int toolkitArgc, char** toolkitArgs, int argc, char** argv);
