#pragma once
// The command line of plochar-cli: one command, one file ("-" for standard input), --locale anywhere
// among them, and --as-entered before the command; or --help or --version alone.
#include "geometry/polygon/PolygonPipeline.h"

#include <optional>
#include <string>
#include <vector>

enum class CliAction { Answer, ShowUsage, ShowVersion };

enum class CliCommand { Check, Order, Convex, Area, Perimeter };

struct CliCommandName {
    const char* name;
    CliCommand command;
};

// Every command by the name it is called with, in the order the usage lists them.
inline constexpr CliCommandName kCliCommands[] = {
    {"check", CliCommand::Check}, {"order", CliCommand::Order},         {"convex", CliCommand::Convex},
    {"area", CliCommand::Area},   {"perimeter", CliCommand::Perimeter},
};

struct CliRequest {
    CliAction action = CliAction::Answer;
    CliCommand command = CliCommand::Check;
    std::string file;
    bool useLocale = false;
    VertexOrder order = VertexOrder::Automatic;
};

// The usage text, its commands taken from kCliCommands.
extern const std::string kCliUsage;

// Nothing when the arguments (without the program name) are not a valid request.
std::optional<CliRequest> ParseCliArguments(const std::vector<std::string>& args);
