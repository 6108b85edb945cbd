#include "gui/MainWindow.h"
#include "gui/PlocharApplication.h"

#include <QIcon>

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
    application.exec();
    return 0;
}
