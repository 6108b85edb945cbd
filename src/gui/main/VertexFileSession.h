#pragma once
// The vertex list's file session: which file the list was last loaded from or saved to, whether it
// has changed since, the recent files, and the question about unsaved changes. The main window
// routes its file commands, a drop, a recent file, the file named at start and its close here.
//
//   in:  a file name (chosen in the open dialog, dropped, recent, named at start) --ScanVertexFile-->
//        the list replaced in one recorded step, once unsaved changes are saved or given up; the
//        numbers the check read on the way go to `takeLoadedNumbers`
//   out: the list's lines --SaveVertexFile, asking about a save without a copy--> the current or a
//        chosen file; either way the file becomes the current and most recent one, the list clean
//   out: recentFilesChanged() after every change of the recent files; mayClose() for the close
#include "vertices/VertexTable.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class VertexListBox;
class VertexListHistory;

class VertexFileSession : public QObject {
    Q_OBJECT
public:
    // The window parents the session and its dialogs; the list and its history outlive the session.
    VertexFileSession(QWidget* parentWindow, VertexListBox& vertexList, VertexListHistory& undoHistory);

    // "Načíst hodnoty ze souboru": the file chosen in the open dialog.
    void load();
    // A file dropped on the window: loaded once the drop is over, its errors shown in the error box.
    void loadDropped(const QString& fileName);
    // "Naposledy otevřené": a missing file is reported by the load and not offered again.
    void openRecentFile(const QString& fileName);
    // The file named on the command line; its errors are shown in the error box.
    void openFileAtStart(const QString& fileName);
    // "Uložit" and "Uložit jako...". Each says whether the list is now in the file: a refusal, a
    // cancelled dialog or a failure say no.
    bool save();
    bool saveAs();
    // Whether the window may close: the list is empty or unchanged, or the user answered the question
    // about its unsaved changes with a successful save or "Zahodit". Errors end in the error box.
    bool mayClose();

    // Given the numbers of every line of a file just loaded into the list, which the check read
    // anyway: the first polygon command then need not read the lines again.
    std::function<void(VertexTable&&)> takeLoadedNumbers;

signals:
    void recentFilesChanged();

private:
    void loadFrom(const QString& fileName);
    bool saveTo(const QString& fileName);
    // After a load or a save: the list is unchanged since, and the file is the current and most recent.
    void listIsInFile(const QString& fileName);
    // Whether the list may be replaced or dropped (mayClose's question).
    bool mayReplaceList();

    QWidget* window;
    VertexListBox& list;
    VertexListHistory& history;
    // The file last loaded or saved, absolute; empty before the first.
    QString currentFile;
};
