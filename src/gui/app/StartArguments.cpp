/*
 * Splits the command line at the first "--" and picks the file to load.
 */
#include "gui/app/StartArguments.h"

#include "gui/support/LocalFileNames.h"

#include <cstring>

int ToolkitArgumentCount(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0)
            return i;
    return argc;
}

std::optional<QString> FileNamedAtStart(int toolkitArgc, char** toolkitArgs, int argc, char** argv)
{
    if (toolkitArgc > 1)
        return DecodedFileName(QByteArray(toolkitArgs[1]));
    const int dash = ToolkitArgumentCount(argc, argv);
    // Without "--" dash equals argc, so this fails, as it does when "--" comes last.
    if (dash + 1 < argc)
        return DecodedFileName(QByteArray(argv[dash + 1]));
    return std::nullopt;
}
