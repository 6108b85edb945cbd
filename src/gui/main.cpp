#include "gui/main/MainWindow.h"
#include "gui/app/PlocharApplication.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>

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
        std::fputs("plochar: no graphical display (DISPLAY is not set); without one, try: xvfb-run -a plochar\n", stderr);
        return 1;
    }
    PlocharApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/plochar/plochar-256.png"));
    QGuiApplication::setDesktopFileName("org.example.plochar");
    MainWindow mainWindow;
    mainWindow.show();
    // `plochar FILE`: loaded once the window is up, so that a message about the file has its owner on screen.
    const QStringList arguments = application.arguments();
    if (arguments.size() > 1)
        QTimer::singleShot(0, &mainWindow, [&mainWindow, file = arguments.at(1)] { mainWindow.openFileAtStart(file); });
    application.exec();
    return 0;
}
