/*
 * Gives one menu bar a proxy over the application's style that draws the selected entry as pressed
 * while the bar has the keyboard focus. Everything else is passed on unchanged.
 */
#include "gui/main/MenuBarStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

class KeyboardEntryHighlight : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Hovering with the mouse selects an entry too; the focus test keeps that case in its
        // usual look.
        if (element == CE_MenuBarItem && entry && (entry->state & State_Selected) && widget && widget->hasFocus()) {
            // The option is const, so the added state goes on a copy.
            QStyleOptionMenuItem pressed = *entry;
            pressed.state |= State_Sunken;
            QProxyStyle::drawControl(element, &pressed, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void HighlightKeyboardEntry(QMenuBar* menuBar)
{
    // The application's own style underneath, whatever it is; the menu bar owns the proxy.
    auto* style = new KeyboardEntryHighlight(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(menuBar);
    menuBar->setStyle(style);
}
