#pragma once
// The command line of plochar-cli: one command, one file ("-" for standard input), --locale anywhere
// among them, and --as-entered before the command; or --help or --version alone. "draw" takes the
// picture's options after it (--scale S, a whole number or 1/k; --axes; --fan) and the picture file
// OUT after the vertex file, its type by its extension (.png or .svg).
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/KeptPicture.h"
#include "preview/PreviewPicture.h"

#include <optional>
#include <string>
#include <vector>

enum class CliAction { Answer, ShowUsage, ShowVersion };

enum class CliCommand { Check, Order, Convex, Area, Perimeter, Draw };

struct CliCommandName {
    const char* name;
    CliCommand command;
};

// Every command by the name it is called with, in the order the usage lists them.
inline constexpr CliCommandName kCliCommands[] = {
    {"check", CliCommand::Check}, {"order", CliCommand::Order},         {"convex", CliCommand::Convex},
    {"area", CliCommand::Area},   {"perimeter", CliCommand::Perimeter}, {"draw", CliCommand::Draw},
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
};

// The usage text, its commands taken from kCliCommands.
extern const std::string kCliUsage;

// Nothing when the arguments (without the program name) are not a valid request.
std::optional<CliRequest> ParseCliArguments(const std::vector<std::string>& args);
