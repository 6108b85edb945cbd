#pragma once
// The command line of plochar-cli: one command, one file ("-" for standard input), --locale anywhere
// among them, and --as-entered before the command; or --help or --version alone. "draw" takes the
// picture's options after it (--scale S, a whole number or 1/k; --axes; --fan) and the picture file
// OUT after the vertex file, its type by its extension (.png or .svg); --no-backup lets it overwrite
// a file in place without a copy of the old content.
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/KeptPicture.h"
#include "preview/PreviewPicture.h"

#include <optional>
#include <string>
#include <vector>

enum class CliAction { Answer, ShowUsage, ShowVersion };

enum class CliCommand { Check, Order, Convex, Area, Perimeter, Draw, Simple };

struct CliCommandName {
    const char* name;
    CliCommand command;
};

// Every command by the name it is called with, in the order the usage lists them.
inline constexpr CliCommandName kCliCommands[] = {
    {"check", CliCommand::Check},   {"order", CliCommand::Order},         {"convex", CliCommand::Convex},
    {"area", CliCommand::Area},     {"perimeter", CliCommand::Perimeter}, {"draw", CliCommand::Draw},
    {"simple", CliCommand::Simple},
};

struct CliRequest {
    CliAction action = CliAction::Answer;
    CliCommand command = CliCommand::Check;
    std::string file;
    bool useLocale = false;
    VertexOrder order = VertexOrder::Automatic;
    // draw only:
    std::string picture;
    PictureFormat format = PictureFormat::Png;
    PreviewScale scale;
    PreviewToggles toggles;
    // --no-backup: overwrite a file in place even where no copy of its old content can be kept.
    bool withoutCopy = false;
};

// The usage text, its commands taken from kCliCommands.
extern const std::string kCliUsage;

// The hint that follows a usage error instead of the whole usage.
inline constexpr const char* kCliUsageHint = "Try 'plochar-cli --help' for more information.";

// The request, or what was wrong with the arguments: "WORD: why", WORD the argument at fault as
// given (or the command that misses one; escaped and shortened as messages are), for the line
// "plochar-cli: WORD: why".
struct CliParse {
    std::optional<CliRequest> request;
    std::string problem;
};

// `args` without the program name.
CliParse ParseCliArguments(const std::vector<std::string>& args);
