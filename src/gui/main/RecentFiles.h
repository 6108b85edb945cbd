#pragma once
// "Naposledy otevřené": the files last loaded or saved, newest first, remembered between runs.
// What the settings hold is read back bounded: at most kKeptFiles names of a path's length.
#include <QString>
#include <QStringList>

inline constexpr int kKeptRecentFiles = 8;

QStringList RecentFiles();
// Puts the file first, once; the oldest beyond kKeptRecentFiles go.
void RememberRecentFile(const QString& fileName);
void ForgetRecentFile(const QString& fileName);

// A file name as a menu entry's text: shown as it is ('&' is no mnemonic, a tab no shortcut column),
// a very long one shortened in the middle.
QString RecentFileMenuText(const QString& fileName);
