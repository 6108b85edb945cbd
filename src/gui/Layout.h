#pragma once
// Windows are laid out at fixed pixel positions, as designed at 96 dpi. The designed font is the
// system's sans-serif UI font at the given pixel height.
#include <QFont>

class QWidget;
class QLabel;

QFont UiFont(int pixelHeight = 11, bool bold = false);

// Gives a widget or an action the object name that is its member's name, so tests find it.
template <typename Object>
Object* Named(Object* object, const char* name)
{
    object->setObjectName(name);
    return object;
}

// Places a widget at its designed position and size.
void Place(QWidget* widget, int x, int y, int width, int height);

// Places a label; a label grows to its text, as auto-sized labels do, so no text is ever cut off.
void PlaceLabel(QLabel* label, int x, int y, int width = 0, int height = 0);
