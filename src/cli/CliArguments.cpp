#include "cli/CliArguments.h"

#include <algorithm>
#include <array>

namespace {

bool IsCommand(const std::string& word)
{
    static constexpr std::array<const char*, 5> commands = {"check", "order", "convex", "area", "perimeter"};
    return std::any_of(commands.begin(), commands.end(), [&](const char* command) { return word == command; });
}

}  // namespace

std::optional<CliRequest> ParseCliArguments(const std::vector<std::string>& args)
{
    CliRequest request;
    if (args.size() == 1 && args[0] == "--help") {
        request.action = CliAction::ShowUsage;
        return request;
    }
    if (args.size() == 1 && args[0] == "--version") {
        request.action = CliAction::ShowVersion;
        return request;
    }
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        if (arg == "--locale")
            request.useLocale = true;
        else if (arg == "--as-entered" && words.empty())
            request.order = VertexOrder::AsEntered;
        else if (arg.starts_with("--"))
            return std::nullopt;
        else
            words.push_back(arg);
    }
    if (words.size() != 2 || !IsCommand(words[0]))
        return std::nullopt;
    // Checking a file orders nothing.
    if (words[0] == "check" && request.order == VertexOrder::AsEntered)
        return std::nullopt;
    request.command = words[0];
    request.file = words[1];
    return request;
}
