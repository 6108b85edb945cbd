#pragma once
// "Možnosti → Jazyk": "Podle systému", "Čeština", "English". The checked entry is the choice in
// use; picking one remembers it and retranslates every window at once.
#include <QMenu>

class QAction;

class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The texts in the program's language, and the entry of the choice in use checked.
    void retranslate();

    QAction* systemLanguageAction;
    QAction* czechAction;
    QAction* englishAction;
};
