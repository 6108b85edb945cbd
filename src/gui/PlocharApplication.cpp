#include "gui/PlocharApplication.h"

#include "gui/CzechTranslator.h"
#include "platform/PlocharError.h"

#include <new>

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
    } catch (const PlocharError& error) {
        ShowException(error.message());
    } catch (const std::bad_alloc&) {
        ShowException(ErrorText::OutOfMemory);
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
    return false;
}
