/*
 * Turns designed pixel sizes into fonts and widget geometry.
 */
#include "gui/Layout.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>

QFont UiFont(int pixelHeight, bool bold)
{
    QFont font = QApplication::font();
    font.setFamily("sans-serif");
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void Place(QWidget* widget, int x, int y, int width, int height) { widget->setGeometry(x, y, width, height); }

void PlaceLabel(QLabel* label, int x, int y, int width, int height)
{
    // The hint depends on text and font, so both are set before this: width 16 with a hint of 20
    // gives 20.
    const QSize hint = label->sizeHint();
    label->setGeometry(x, y, std::max(width, hint.width()), std::max(height, hint.height()));
}
