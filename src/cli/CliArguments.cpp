#include "cli/CliArguments.h"

#include "platform/Conversions.h"

#include <algorithm>
#include <cctype>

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
        if (known.command != CliCommand::Draw)
            commands += (commands.empty() ? "" : "|") + std::string(known.name);
    return "usage: plochar-cli [--locale] [--as-entered] " + commands + " FILE\n"
           "       plochar-cli [--as-entered] draw [--scale S] [--axes] [--fan] FILE OUT.png|OUT.svg\n"
           "       plochar-cli --help | --version\n"
           "  FILE \"-\" reads standard input; --locale writes numbers with the locale's decimal separator;\n"
           "  --as-entered measures the vertices in the file's order instead of ordering them around the centre;\n"
           "  draw writes the preview's picture, S a whole number (1 to 1000) or 1/k\n";
}

// "3" or "1/4"; nothing for anything else, 0 and 1/0 included.
std::optional<PreviewScale> ScaleNamed(const std::string& text)
{
    const bool over = text.starts_with("1/");
    int32_t value = 0;
    if (!TryStrToInt(over ? std::string_view(text).substr(2) : std::string_view(text), value) || value < 1)
        return std::nullopt;
    if (over)
        return PreviewScale::Over(value);
    if (value > kPreviewMaxScale)
        return std::nullopt;
    return PreviewScale(value);
}

std::optional<PictureFormat> FormatOf(const std::string& path)
{
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png")
        return PictureFormat::Png;
    if (extension == ".svg")
        return PictureFormat::Svg;
    return std::nullopt;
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
    bool scaleGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool drawing = !words.empty() && words[0] == "draw";
        if (arg == "--locale") {
            request.useLocale = true;
        } else if (arg == "--as-entered" && words.empty()) {
            request.order = VertexOrder::AsEntered;
        } else if (drawing && arg == "--axes") {
            request.toggles.axes = true;
        } else if (drawing && arg == "--fan") {
            request.toggles.fan = true;
        } else if (drawing && arg == "--scale" && i + 1 < args.size() && !scaleGiven) {
            const std::optional<PreviewScale> scale = ScaleNamed(args[++i]);
            if (!scale)
                return std::nullopt;
            request.scale = *scale;
            scaleGiven = true;
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            words.push_back(arg);
        }
    }
    const std::optional<CliCommand> command = words.empty() ? std::nullopt : CommandNamed(words[0]);
    if (!command || words.size() != (*command == CliCommand::Draw ? 3u : 2u))
        return std::nullopt;
    if (*command == CliCommand::Draw) {
        const std::optional<PictureFormat> format = FormatOf(words[2]);
        if (!format || request.useLocale)
            return std::nullopt;
        request.picture = words[2];
        request.format = *format;
    }
    // Checking a file orders nothing.
    if (*command == CliCommand::Check && request.order == VertexOrder::AsEntered)
        return std::nullopt;
    request.command = *command;
    request.file = words[1];
    return request;
}
