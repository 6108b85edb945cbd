#pragma once
// The application object: the title every box is captioned with, the Presenter, the language in
// use, and the catch where an error thrown inside any event handler ends that handler and is shown
// in the error box.
#include "gui/app/Language.h"
#include "gui/support/Presenter.h"
#include "gui/support/ProgramTitle.h"

#include <QApplication>
#include <memory>

class PlocharApplication : public QApplication {
public:
    PlocharApplication(int& argc, char** argv);
    ~PlocharApplication() override;

    static PlocharApplication* instance() { return static_cast<PlocharApplication*>(QCoreApplication::instance()); }

    // The caption of every message box and of the error box (ProgramTitle.h).
    QString title() const { return ProgramTitle(); }

    Presenter& presenter() { return *presenter_; }
    void setPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }

    // "Možnosti → Jazyk": remembered, and applied at once to every window.
    LanguageChoice languageChoice() const { return languageChoice_; }
    void setLanguageChoice(LanguageChoice choice);
    Language language() const { return translations_.language(); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<Presenter> presenter_;
    ProgramTranslations translations_;
    LanguageChoice languageChoice_;
};
