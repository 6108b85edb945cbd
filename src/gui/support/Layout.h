#pragma once
// Windows are laid out at fixed pixel positions, as designed at 96 dpi. The designed font is the
// system's sans-serif UI font at the given pixel height.
#include <QFont>
#include <QSize>

class QWidget;
class QLabel;
class QPushButton;

QFont UiFont(int pixelHeight = 11, bool bold = false);

// The primary screen's available area (without panels and task bars); 1024x768 with no screen.
QSize AvailableScreenSize();

// Gives a widget or an action the object name that is its member's name, so tests find it.
template <typename Object> Object* Named(Object* object, const char* name)
{
    object->setObjectName(name);
    return object;
}

// Places a widget at its designed position and size.
void Place(QWidget* widget, int x, int y, int width, int height);

// Places a label; a label grows to its text, as auto-sized labels do, so no text is ever cut off.
void PlaceLabel(QLabel* label, int x, int y, int width = 0, int height = 0);

// Places a push button; like a label, it grows to its text (to the right) instead of cutting it off.
// Returns the width it got.
int PlaceButton(QPushButton* button, int x, int y, int width, int height);

// Moves a window so that its frame, title bar included, lands at (x, y) of the screen. The window's
// size is settled first: a window the toolkit resizes after its native window exists is placed by
// its inside instead, a title bar's height too low.
void PlaceWindowFrame(QWidget* window, int x, int y);

// Moves a window that is about to be shown so that its frame, title bar included, is centred on the
// screen's available area. The frame is the window system's: it is taken to be as wide as that of
// the windows already on screen.
void CentreWindowFrame(QWidget* window);

// For a modal window: where a window manager offers to minimise it (openbox does on every dialog,
// and minimises the owner with it), a minimised window is restored at once, with the windows it
// blocks, rather than leave them blocked with nothing to show.
void KeepFromMinimising(QWidget* window);
