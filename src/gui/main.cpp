#include "gui/app/PlocharApplication.h"
#include "gui/app/StartArguments.h"
#include "gui/main/MainWindow.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {
// Without a display the toolkit would abort with a page of diagnostics; one line says it better.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fputs("plochar: no graphical display (DISPLAY is not set); without one, try: xvfb-run -a plochar\n",
                   stderr);
        return 1;
    }
    // The toolkit takes its own options (and removes them) only from before "--".
    int toolkitArgc = ToolkitArgumentCount(argc, argv);
    std::vector<char*> toolkitArgs(argv, argv + toolkitArgc);
    toolkitArgs.push_back(nullptr);
    PlocharApplication application(toolkitArgc, toolkitArgs.data());
    application.setWindowIcon(QIcon(":/plochar/plochar-256.png"));
    QGuiApplication::setDesktopFileName("org.example.plochar");
    MainWindow mainWindow;
    mainWindow.show();
    // `plochar FILE`: loaded once the window is up, so that a message about the file has its owner on screen.
    if (const std::optional<QString> file = FileNamedAtStart(toolkitArgc, toolkitArgs.data(), argc, argv))
        QTimer::singleShot(0, &mainWindow, [&mainWindow, file = *file] { mainWindow.openFileAtStart(file); });
    application.exec();
    return 0;
}
