#include "platform/qt/PlocharApplication.h"

#include "platform/PlocharError.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

PlocharApplication::PlocharApplication(int& argc, char** argv)
    : QApplication(argc, argv), presenter_(std::make_unique<Presenter>())
{
    setApplicationName("plochar");
    loadCzechTranslation();
}

PlocharApplication::~PlocharApplication() = default;

void PlocharApplication::loadCzechTranslation()
{
    // The whole interface is Czech, so Qt's own buttons and dialogs are too, whatever the locale.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool PlocharApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const PlocharError& error) {
        ShowException(error.message());
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
    return false;
}
