#include "gui/app/PlocharApplication.h"

#include "gui/app/CzechTranslator.h"
#include "gui/support/Handler.h"

PlocharApplication::PlocharApplication(int& argc, char** argv)
    : QApplication(argc, argv), presenter_(std::make_unique<Presenter>())
{
    setOrganizationName("Plochar");
    setApplicationName("plochar");
    InstallCzechTranslation(*this);
}

PlocharApplication::~PlocharApplication() = default;

bool PlocharApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        ShowCaughtException();
    }
    return false;
}
