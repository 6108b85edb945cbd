/*
 * Builds a menu of three mutually exclusive language entries, each handing its choice to the
 * application object. The check marks follow the application: retranslate reads its current choice
 * at construction and again on each LanguageChange event.
 */
#include "gui/main/LanguageMenu.h"

#include "gui/app/PlocharApplication.h"
#include "gui/support/Handler.h"
#include "gui/support/Layout.h"

#include <QActionGroup>
#include <QEvent>

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent)
{
    // A QActionGroup is exclusive by default, so checking one entry unchecks the one before.
    auto* group = new QActionGroup(this);
    const auto entry = [this, group](const char* name, LanguageChoice choice) {
        QAction* action = Named(addAction(QString()), name);
        action->setCheckable(true);
        group->addAction(action);
        // triggered comes from a user's pick and not from setChecked, so retranslate can move the
        // check mark without setting the language again.
        connect(action, &QAction::triggered, this,
                [choice] { RunHandler([choice] { PlocharApplication::instance()->setLanguageChoice(choice); }); });
        return action;
    };
    systemLanguageAction = entry("systemLanguageAction", LanguageChoice::System);
    czechAction = entry("czechAction", LanguageChoice::Czech);
    englishAction = entry("englishAction", LanguageChoice::English);
    retranslate();
}

void LanguageMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void LanguageMenu::retranslate()
{
    setTitle(tr("Jazyk"));
    systemLanguageAction->setText(tr("Podle systému"));
    // Each language by its own name, whatever the language in use: the way back from a language
    // one does not read.
    czechAction->setText(QString::fromUtf8("Čeština"));
    englishAction->setText(QString::fromUtf8("English"));
    // The choice may have been made in another window's menu.
    const LanguageChoice choice = PlocharApplication::instance()->languageChoice();
    systemLanguageAction->setChecked(choice == LanguageChoice::System);
    czechAction->setChecked(choice == LanguageChoice::Czech);
    englishAction->setChecked(choice == LanguageChoice::English);
}
