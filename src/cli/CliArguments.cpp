#include "cli/CliArguments.h"

namespace {

std::optional<CliCommand> CommandNamed(const std::string& word)
{
    for (const CliCommandName& known : kCliCommands)
        if (word == known.name)
            return known.command;
    return std::nullopt;
}

std::string UsageText()
{
    std::string commands;
    for (const CliCommandName& known : kCliCommands)
        commands += (commands.empty() ? "" : "|") + std::string(known.name);
    return "usage: plochar-cli [--locale] [--as-entered] " + commands + " FILE\n"
           "       plochar-cli --help | --version\n"
           "  FILE \"-\" reads standard input; --locale writes numbers with the locale's decimal separator;\n"
           "  --as-entered measures the vertices in the file's order instead of ordering them around the centre\n";
}

}  // namespace

const std::string kCliUsage = UsageText();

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
    const std::optional<CliCommand> command = words.size() == 2 ? CommandNamed(words[0]) : std::nullopt;
    if (!command)
        return std::nullopt;
    // Checking a file orders nothing.
    if (*command == CliCommand::Check && request.order == VertexOrder::AsEntered)
        return std::nullopt;
    request.command = *command;
    request.file = words[1];
    return request;
}
