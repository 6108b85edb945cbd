#pragma once
// Enter on a focused push button presses it, as Space does: what users of the classic desktop
// expect of every button. (Qt's buttons take Enter only as a dialog's default button.)
class QPushButton;

void PressOnEnter(QPushButton* button);
