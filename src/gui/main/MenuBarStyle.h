#pragma once
// Alt alone hands the keyboard to the menu bar. Fusion highlights a menu bar entry only
// while its menu is open, so the entry the keys now act on would not show: the menu bar's style
// highlights it as soon as the menu bar has the focus.
class QMenuBar;

void HighlightKeyboardEntry(QMenuBar* menuBar);
