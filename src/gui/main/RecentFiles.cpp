/*
 * Keeps a short list of file names in the settings and turns a name into menu text. Nothing is
 * cached: a change reads the stored list through RecentFiles(), which filters it, edits that copy
 * and writes the whole list back. Entries the filter drops therefore leave the settings with the
 * next change.
 */
#include "gui/main/RecentFiles.h"

#include "gui/support/LocalFileNames.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char* const kRecentFilesKey = "recentFiles";
// Longer than any path the system opens: such an entry did not come from this program.
constexpr qsizetype kLongestPath = 4096;
constexpr qsizetype kLongestMenuText = 100;

void store(const QStringList& files) { QSettings().setValue(kRecentFilesKey, files); }

}  // namespace

QStringList RecentFiles()
{
    QStringList files;
    const QVariant stored = QSettings().value(kRecentFilesKey);
    if (!stored.canConvert<QStringList>())
        return files;
    for (const QString& file : stored.toStringList()) {
        if (files.size() == kKeptRecentFiles)
            break;
        if (!file.isEmpty() && file.size() <= kLongestPath && !files.contains(file))
            files.append(file);
    }
    return files;
}

void RememberRecentFile(const QString& fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files.mid(0, kKeptRecentFiles));
}

void ForgetRecentFile(const QString& fileName)
{
    QStringList files = RecentFiles();
    // Matched exactly as stored, with no conversion to an absolute path here.
    files.removeAll(fileName);
    store(files);
}

QString RecentFileMenuText(const QString& fileName)
{
    QString text = fileName;
    text.replace('\t', ' ');  // a tab would start the menu's shortcut column; other controls are escaped
    text = ShownFileName(text);
    if (text.size() > kLongestMenuText) {
        // With the limit of 100: 50 characters, the ellipsis, then 49 from the end.
        const qsizetype head = kLongestMenuText / 2, tail = kLongestMenuText - head - 1;
        text = text.left(head) + QString::fromUtf8("…") + text.right(tail);
    }
    // Doubled after the cut, which could otherwise split a pair.
    text.replace('&', "&&");
    return text;
}
