#pragma once
// The command line of plochar-cli: one command, one file ("-" for standard input), and --locale
// anywhere among them.
#include <optional>
#include <string>
#include <vector>

struct CliRequest {
    std::string command;  // check, order, convex, area or perimeter
    std::string file;
    bool useLocale = false;
};

inline constexpr const char* kCliUsage =
    "usage: plochar-cli [--locale] check|order|convex|area|perimeter FILE\n"
    "  FILE \"-\" reads standard input; --locale writes numbers with the locale's decimal separator\n";

// Nothing when the arguments (without the program name) are not a valid request.
std::optional<CliRequest> ParseCliArguments(const std::vector<std::string>& args);
