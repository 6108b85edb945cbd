/*
 * Turns the argument list into a request or into a one-line problem, stopping at the first fault
 * found. The --help and --version options are settled first; then one pass sets the options and
 * collects the remaining words in order as command, FILE and OUT. Checks that need the whole line,
 * such as the word count or --locale with draw, wait until that pass is over. The usage text takes
 * its command names from the same table that recognises them.
 */
#include "cli/CliArguments.h"

#include "platform/Conversions.h"
#include "platform/MessageText.h"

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
    // draw is left out because it has a usage line of its own; the others join as
    // "check|order|convex" and so on.
    for (const CliCommandName& known : kCliCommands)
        if (known.command != CliCommand::Draw)
            commands += (commands.empty() ? "" : "|") + std::string(known.name);
    return "usage: plochar-cli [--locale] [--as-entered] " + commands +
           " FILE\n"
           "       plochar-cli [--as-entered] draw [--scale S] [--axes] [--fan] [--no-backup] FILE OUT.png|OUT.svg\n"
           "       plochar-cli --help | --version\n"
           "  FILE \"-\" reads standard input; --locale writes numbers with the locale's decimal separator;\n"
           "  --as-entered measures the vertices in the file's order instead of ordering them around the centre;\n"
           "  draw writes the preview's picture, S a whole number (1 to 1000) or 1/k; --no-backup overwrites\n"
           "  a file that is saved in place even where no copy of its old content can be kept\n";
}

// "3" or "1/4"; nothing for anything else, 0 and 1/0 included.
std::optional<PreviewScale> ScaleNamed(const std::string& text)
{
    const bool over = text.starts_with("1/");
    int32_t value = 0;
    // For "1/4" only the "4" is converted. The test below 1 refuses zero and negative numbers in
    // both forms.
    if (!TryStrToInt(over ? std::string_view(text).substr(2) : std::string_view(text), value) || value < 1)
        return std::nullopt;
    if (over)
        return PreviewScale::Over(value);
    // The upper limit holds for whole scales only; the k of 1/k has returned already.
    if (value > kPreviewMaxScale)
        return std::nullopt;
    return PreviewScale(value);
}

std::optional<PictureFormat> FormatOf(const std::string& path)
{
    // Only the last four characters count, in either case, so "a.PNG" is a PNG. A shorter name
    // leaves the extension empty and matches nothing.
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

// The word as the user typed it, but one line and of bounded length whatever it holds.
CliParse Problem(const std::string& word, const char* why)
{
    return {std::nullopt, ShortenedForMessage(EscapedForMessage(word)) + ": " + why};
}

CliParse ParseCliArguments(const std::vector<std::string>& args)
{
    CliRequest request;
    // Looked for anywhere in the arguments, before anything else is judged. With both given,
    // --help is the one reported.
    for (const char* alone : {"--help", "--version"}) {
        if (std::find(args.begin(), args.end(), alone) == args.end())
            continue;
        if (args.size() != 1)
            return Problem(alone, "takes no other argument");
        request.action = args[0] == "--help" ? CliAction::ShowUsage : CliAction::ShowVersion;
        return {request, {}};
    }
    std::vector<std::string> words;
    bool scaleGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // True only once "draw" has been collected as the first word, which is why its options are
        // refused in front of it.
        const bool drawing = !words.empty() && words[0] == "draw";
        if (arg == "--locale") {
            request.useLocale = true;
        } else if (arg == "--as-entered") {
            if (!words.empty())
                return Problem(arg, "goes before the command");
            request.order = VertexOrder::AsEntered;
        } else if (arg == "--axes" || arg == "--fan" || arg == "--scale" || arg == "--no-backup") {
            if (!drawing)
                return Problem(arg, "is an option of draw, after the command");
            if (arg == "--axes")
                request.toggles.axes = true;
            else if (arg == "--fan")
                request.toggles.fan = true;
            else if (arg == "--no-backup")
                request.withoutCopy = true;
            else if (scaleGiven)
                return Problem(arg, "is given twice");
            else if (i + 1 == args.size())
                return Problem(arg, "needs a scale");
            else if (const std::optional<PreviewScale> scale = ScaleNamed(args[++i])) {
                // The condition has already moved i on to the scale's value, so the loop does not
                // take "3" in "--scale 3" for a file name.
                request.scale = *scale;
                scaleGiven = true;
            } else
                return Problem("--scale " + args[i], "the scale is a whole number from 1 to 1000 or 1/k");
        } else if (arg.starts_with("--")) {
            // A lone "-" does not match here and is collected as a word, so it can stand for
            // standard input.
            return Problem(arg, "unknown option");
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty())
        return {std::nullopt, "no command given"};
    const std::optional<CliCommand> command = CommandNamed(words[0]);
    if (!command)
        return Problem(words[0], "unknown command");
    // The command counts as a word: draw needs itself, FILE and OUT, the others themselves and
    // FILE.
    const size_t wanted = *command == CliCommand::Draw ? 3u : 2u;
    if (words.size() < wanted)
        return Problem(words[0], words.size() == 1 ? "FILE is missing" : "OUT.png or OUT.svg is missing");
    // Names the first surplus word: "area a b" reports "b".
    if (words.size() > wanted)
        return Problem(words[wanted], "one argument too many");
    if (*command == CliCommand::Draw) {
        const std::optional<PictureFormat> format = FormatOf(words[2]);
        if (!format)
            return Problem(words[2], "the picture's name ends with .png or .svg");
        // Can only be judged here, as --locale may come before or after the command.
        if (request.useLocale)
            return Problem("--locale", "draw writes no numbers");
        request.picture = words[2];
        request.format = *format;
    }
    // Checking a file orders nothing.
    if (*command == CliCommand::Check && request.order == VertexOrder::AsEntered)
        return Problem("--as-entered", "check orders nothing");
    request.command = *command;
    request.file = words[1];
    return {request, {}};
}
