// The main window's file commands: "Načíst hodnoty ze souboru" (or a file dropped on the window, a
// recent file, the file named at start), "Uložit jako...", "Uložit", and the question that guards
// unsaved changes before a load or the close.
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "gui/support/BusyCursor.h"
#include "gui/main/FileDrop.h"
#include "gui/support/Handler.h"
#include "gui/main/MainWindow.h"
#include "gui/support/Presenter.h"
#include "gui/main/RecentFiles.h"
#include "gui/list/VertexListBox.h"
#include "gui/list/VertexListChanges.h"
#include "gui/list/VertexListHistory.h"
#include "gui/support/LocalFileNames.h"
#include "gui/support/SaveWithoutCopy.h"
#include "platform/PlocharError.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <new>
#include <optional>

namespace {

std::string localPath(const QString& fileName) { return EncodedFileName(fileName); }

FileDialogRequest openRequest()
{
    return {FileDialogRequest::Mode::Open, QCoreApplication::translate("FileCommands", "soubor TxT (*.txt)"), "txt",
            QString()};
}

FileDialogRequest saveRequest(const QString& startAt)
{
    return {FileDialogRequest::Mode::Save, QCoreApplication::translate("FileCommands", "soubor TXT (*.txt)"), "txt", startAt};
}

bool refuseEmptySave(const LineList& lines)
{
    if (!lines.empty())
        return false;
    ShowMessage(QCoreApplication::translate("FileCommands", "Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !"));
    return true;
}

}  // namespace

void MainWindow::loadVertexFile()
{
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(this, openRequest());
    if (chosen)
        loadVertexFileFrom(*chosen);
}

void MainWindow::loadVertexFileFrom(const QString& fileName)
{
    // Running out of memory on the way ends in "Nedostatek paměti." (Handler.h) with the list as it
    // was: nothing reaches it before the whole file is read and checked.
    const std::string path = localPath(fileName);
    std::optional<BusyCursor> busy(std::in_place);
    FileBytes bytes = ReadFileBuffer(path);
    const VertexFileVerdict verdict = CheckVertexFile(bytes.view());
    busy.reset();
    // A faulty file changes nothing, so there is nothing to ask before it is reported.
    if (!verdict.accepted())
        ShowMessage(verdict.message());
    else if (mayReplaceList()) {
        busy.emplace();
        // The file's own buffer becomes the list's text; one step, so the list never shows half a file.
        changeList(std::make_unique<LinesReplaced>(*vertexList, LineStore::FromText(std::move(bytes).release())));
        busy.reset();
        listIsInFile(fileName);
    }
    // A save of this file that was killed part way left its old content aside: loaded or not, the
    // user learns where it is.
    if (const std::optional<std::string> copy = LeftoverSaveCopy(path))
        ShowMessage(InterruptedSaveMessage(path, *copy));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedVertexFile(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QString> file = DroppedVertexFile(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    // Loaded once the drop is over: the program it came from waits for the drop to end, and the
    // load may show a message.
    QMetaObject::invokeMethod(
        this, [this, fileName = *file] { RunHandler([&] { loadVertexFileFrom(fileName); }); }, Qt::QueuedConnection);
}

void MainWindow::saveVertexFileAs() { saveListAs(); }

void MainWindow::saveVertexFile() { saveList(); }

bool MainWindow::saveList() { return currentFile.isEmpty() ? saveListAs() : saveListTo(currentFile); }

bool MainWindow::saveListAs()
{
    if (refuseEmptySave(vertexList->items()))
        return false;
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(this, saveRequest(currentFile));
    if (!chosen || chosen->isEmpty())
        return false;
    return saveListTo(*chosen);
}

bool MainWindow::saveListTo(const QString& fileName)
{
    if (refuseEmptySave(vertexList->items()))
        return false;
    const std::string path = localPath(fileName);
    const std::optional<SaveReport> report = SaveAskingAboutCopy(this, fileName, [&](WithoutCopy withoutCopy) {
        const BusyCursor busy;
        return SaveVertexFile(path, vertexList->items(), withoutCopy);
    });
    if (!report)
        return false;
    listIsInFile(fileName);
    if (report->leftoverCopy)
        ShowMessage(InterruptedSaveMessage(path, *report->leftoverCopy));
    return true;
}

void MainWindow::listIsInFile(const QString& fileName)
{
    undoHistory->markClean();
    currentFile = QFileInfo(fileName).absoluteFilePath();
    RememberRecentFile(currentFile);
    updateRecentFilesMenu();
}

bool MainWindow::mayReplaceList()
{
    if (vertexList->items().empty() || undoHistory->isClean())
        return true;
    switch (CurrentPresenter().askAboutUnsavedChanges(
        tr("Seznam vrcholů obsahuje neuložené změny. Chcete je uložit?"))) {
    case UnsavedChangesAnswer::Save: {
        // A failed save is reported here and keeps everything as it was.
        bool saved = false;
        RunHandler([&] { saved = saveList(); });
        return saved;
    }
    case UnsavedChangesAnswer::Discard:
        return true;
    case UnsavedChangesAnswer::Cancel:
        break;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    RunHandler([&] { mayClose = mayReplaceList(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void MainWindow::openRecentFile(const QString& fileName)
{
    // The load reports it missing; it is not offered again.
    if (!QFileInfo::exists(fileName)) {
        ForgetRecentFile(fileName);
        updateRecentFilesMenu();
    }
    loadVertexFileFrom(fileName);
}

void MainWindow::openFileAtStart(const QString& fileName)
{
    RunHandler([&] { loadVertexFileFrom(fileName); });
}

void MainWindow::updateRecentFilesMenu()
{
    recentFilesMenu->clear();
    const QStringList files = RecentFiles();
    for (const QString& file : files) {
        QAction* entry = recentFilesMenu->addAction(RecentFileMenuText(file));
        entry->setObjectName("recentFileAction");
        entry->setData(file);
        connect(entry, &QAction::triggered, this, [this, file] { RunHandler([&] { openRecentFile(file); }); });
    }
    recentFilesMenu->menuAction()->setEnabled(!files.isEmpty());
}
