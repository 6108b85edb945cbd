#pragma once
// Shift+F10 opens the context menu of the focused control, as the Menu key does: the desktop's two
// keys for it. The window system turns the Menu key into a context-menu request by itself; Shift+F10
// it leaves to the program. Either request goes to the focused control first, then up its parents.
class QWidget;

void OpenContextMenuOnShiftF10(QWidget* window);

// The request those keys make, for the focused control of `window` (the window itself when none).
void RequestContextMenuFromKeyboard(QWidget* window);
