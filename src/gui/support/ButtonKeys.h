#pragma once
// Enter on a focused push button presses it, as Space does: what users of the classic desktop
// expect of every button. (Qt's buttons take Enter only as a dialog's default button.)
class QPushButton;
class QWidget;

void PressOnEnter(QPushButton* button);

// A window that opens with a button focused, for Enter to press, shows the focus ring at once, as
// after a Tab, rather than only once the keyboard has moved the focus (Qt clears that at every show).
void ShowFocusOnOpening(QWidget* window);
