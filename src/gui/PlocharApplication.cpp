/*
 * Sets the application's names, translation and accessibility factory once at start, then passes
 * events on and reports the standard exceptions their handlers let out.
 */
#include "gui/PlocharApplication.h"

#include "gui/CzechTranslator.h"
#include "gui/Handler.h"
#include "gui/PreviewImage.h"

#include <QAccessible>

PlocharApplication::PlocharApplication(int& argc, char** argv)
    : QApplication(argc, argv), presenter_(std::make_unique<Presenter>())
{
    setOrganizationName("Plochar");
    setApplicationName("plochar");
    InstallCzechTranslation(*this);
    QAccessible::installFactory(AccessibleAsImage);
}

PlocharApplication::~PlocharApplication() = default;

bool PlocharApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        // Stopped here, the exception does not unwind through Qt's event loop; the event then
        // counts as not handled.
        ShowCaughtException();
    }
    return false;
}
