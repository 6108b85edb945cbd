/*
 * Sets up the application with its presenter and Czech translation, and turns exceptions that
 * leave an event handler into an error box.
 */
#include "platform/qt/PlocharApplication.h"

#include "platform/PlocharError.h"

#include "platform/qt/CzechTranslator.h"

PlocharApplication::PlocharApplication(int& argc, char** argv)
    : QApplication(argc, argv), presenter_(std::make_unique<Presenter>())
{
    setApplicationName("plochar");
    InstallCzechTranslation(*this);
}

PlocharApplication::~PlocharApplication() = default;

bool PlocharApplication::notify(QObject* receiver, QEvent* event)
{
    // Exceptions are stopped here, before they reach Qt's event loop; the event then counts as not
    // handled.
    try {
        return QApplication::notify(receiver, event);
    } catch (const PlocharError& error) {
        ShowException(error.message());
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
    return false;
}
