/*
 * Two event filters, each a child of the widget it watches and so deleted with it. One turns a key
 * press into a click and swallows it; the other acts on a window's show event.
 */
#include "gui/support/ButtonKeys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, so that bit is ignored; Ctrl+Enter or
        // Shift+Enter passes on unhandled.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Repeats from a held key are swallowed without a click, so holding Enter clicks once.
        if (!key->isAutoRepeat())
            button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void PressOnEnter(QPushButton* button) { button->installEventFilter(new EnterPresses(button)); }

namespace {

class FocusShownOnOpening : public QObject {
public:
    explicit FocusShownOnOpening(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            window_->setAttribute(Qt::WA_KeyboardFocusChange);
        // The window must still get its own show event.
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void ShowFocusOnOpening(QWidget* window) { window->installEventFilter(new FocusShownOnOpening(window)); }
