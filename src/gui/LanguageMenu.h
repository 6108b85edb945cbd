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
    void retranslate();

    QAction* systemLanguageAction;
    QAction* czechAction;
    QAction* englishAction;
};
