#pragma once
// The program's title: the caption of every message box, the error box and the progress dialog.
// (Not Qt's display name, which the window system would append to every window's caption.)
#include <QString>

inline QString ProgramTitle() { return QStringLiteral("Plochar"); }
