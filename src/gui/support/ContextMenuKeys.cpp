#include "gui/support/ContextMenuKeys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

void RequestContextMenuFromKeyboard(QWidget* window)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    // Where the window system asks for the Menu key: the control's text cursor, or its middle.
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &request);
}

void OpenContextMenuOnShiftF10(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    key->setObjectName("contextMenuKey");
    QObject::connect(key, &QShortcut::activated, window, [window] { RequestContextMenuFromKeyboard(window); });
}
