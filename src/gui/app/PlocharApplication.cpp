#include "gui/app/PlocharApplication.h"

#include "gui/preview/PreviewImage.h"
#include "gui/support/Handler.h"

#include <QAccessible>

PlocharApplication::PlocharApplication(int& argc, char** argv)
    : QApplication(argc, argv), presenter_(std::make_unique<Presenter>()), translations_(*this)
{
    setOrganizationName("Plochar");
    setApplicationName("plochar");
    languageChoice_ = RememberedLanguageChoice();
    translations_.apply(LanguageFor(languageChoice_, DesktopLanguages()));
    // The preview's picture reads as an image on the accessibility bus, not as an empty filler.
    QAccessible::installFactory(AccessibleAsImage);
}

void PlocharApplication::setLanguageChoice(LanguageChoice choice)
{
    languageChoice_ = choice;
    RememberLanguageChoice(choice);
    translations_.apply(LanguageFor(choice, DesktopLanguages()));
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

// The presenter seam's one way in: the application's.
Presenter& CurrentPresenter() { return PlocharApplication::instance()->presenter(); }
