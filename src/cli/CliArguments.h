#pragma once
// The command line of plochar-cli: one command, one file ("-" for standard input), --locale anywhere
// among them, and --as-entered before the command; or --help or --version alone.
#include "geometry/PolygonPipeline.h"

#include <optional>
#include <string>
#include <vector>

enum class CliAction { Answer, ShowUsage, ShowVersion };

struct CliRequest {
    CliAction action = CliAction::Answer;
    std::string command;  // check, order, convex, area or perimeter
    std::string file;
    bool useLocale = false;
    VertexOrder order = VertexOrder::Automatic;
};

inline constexpr const char* kCliUsage =
    "usage: plochar-cli [--locale] [--as-entered] check|order|convex|area|perimeter FILE\n"
    "       plochar-cli --help | --version\n"
    "  FILE \"-\" reads standard input; --locale writes numbers with the locale's decimal separator;\n"
    "  --as-entered measures the vertices in the file's order instead of ordering them around the centre\n";

// Nothing when the arguments (without the program name) are not a valid request.
std::optional<CliRequest> ParseCliArguments(const std::vector<std::string>& args);
