#include "gui/main/VertexFileSession.h"

#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "gui/list/VertexListBox.h"
#include "gui/list/VertexListChanges.h"
#include "gui/list/VertexListHistory.h"
#include "gui/main/RecentFiles.h"
#include "gui/support/BusyCursor.h"
#include "gui/support/Handler.h"
#include "gui/support/LocalFileNames.h"
#include "gui/support/Presenter.h"
#include "gui/support/SaveWithoutCopy.h"
#include "platform/PlocharError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <memory>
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
    return {FileDialogRequest::Mode::Save, QCoreApplication::translate("FileCommands", "soubor TXT (*.txt)"), "txt",
            startAt};
}

bool refuseEmptySave(const LineList& lines)
{
    if (!lines.empty())
        return false;
    ShowMessage(
        QCoreApplication::translate("FileCommands", "Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !"));
    return true;
}

}  // namespace

VertexFileSession::VertexFileSession(QWidget* parentWindow, VertexListBox& vertexList, VertexListHistory& undoHistory)
    : QObject(parentWindow), window(parentWindow), list(vertexList), history(undoHistory)
{
    setObjectName("fileSession");
}

void VertexFileSession::load()
{
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(window, openRequest());
    if (chosen)
        loadFrom(*chosen);
}

void VertexFileSession::loadDropped(const QString& fileName)
{
    // The program the file came from waits for the drop to end, and the load may show a message.
    // Posted to the window, which parents the session, so it goes with the window's other events.
    QMetaObject::invokeMethod(
        window, [this, fileName] { RunHandler([&] { loadFrom(fileName); }); }, Qt::QueuedConnection);
}

void VertexFileSession::openRecentFile(const QString& fileName)
{
    // The load reports it missing; it is not offered again.
    if (!QFileInfo::exists(fileName)) {
        ForgetRecentFile(fileName);
        emit recentFilesChanged();
    }
    loadFrom(fileName);
}

void VertexFileSession::openFileAtStart(const QString& fileName)
{
    RunHandler([&] { loadFrom(fileName); });
}

void VertexFileSession::loadFrom(const QString& fileName)
{
    // Running out of memory on the way ends in "Nedostatek paměti." (Handler.h) with the list as it
    // was: nothing reaches it before the whole file is read and checked.
    const std::string path = localPath(fileName);
    std::optional<BusyCursor> busy(std::in_place);
    FileBytes bytes = ReadFileBuffer(path);
    ScannedVertexFile scanned = ScanVertexFile(bytes.view());
    const VertexFileVerdict verdict = scanned.verdict;
    busy.reset();
    // A faulty file changes nothing, so there is nothing to ask before it is reported.
    if (!verdict.accepted())
        ShowMessage(verdict.message());
    else if (mayReplaceList()) {
        busy.emplace();
        // The file's own buffer becomes the list's text; one step, so the list never shows half a file.
        history.record(std::make_unique<LinesReplaced>(list, LineStore::FromText(std::move(bytes).release())));
        if (takeLoadedNumbers)
            takeLoadedNumbers(std::move(scanned.table));
        busy.reset();
        listIsInFile(fileName);
    }
    // A save of this file that was killed part way left its old content aside: loaded or not, the
    // user learns where it is.
    if (const std::optional<std::string> copy = LeftoverSaveCopy(path))
        ShowMessage(InterruptedSaveMessage(path, *copy));
}

bool VertexFileSession::save() { return currentFile.isEmpty() ? saveAs() : saveTo(currentFile); }

bool VertexFileSession::saveAs()
{
    if (refuseEmptySave(list.items()))
        return false;
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(window, saveRequest(currentFile));
    if (!chosen || chosen->isEmpty())
        return false;
    return saveTo(*chosen);
}

bool VertexFileSession::saveTo(const QString& fileName)
{
    if (refuseEmptySave(list.items()))
        return false;
    const std::string path = localPath(fileName);
    const std::optional<SaveReport> report = SaveAskingAboutCopy(window, fileName, [&](WithoutCopy withoutCopy) {
        const BusyCursor busy;
        return SaveVertexFile(path, list.items(), withoutCopy);
    });
    if (!report)
        return false;
    listIsInFile(fileName);
    if (report->leftoverCopy)
        ShowMessage(InterruptedSaveMessage(path, *report->leftoverCopy));
    return true;
}

void VertexFileSession::listIsInFile(const QString& fileName)
{
    history.markClean();
    currentFile = QFileInfo(fileName).absoluteFilePath();
    RememberRecentFile(currentFile);
    emit recentFilesChanged();
}

bool VertexFileSession::mayReplaceList()
{
    if (list.items().empty() || history.isClean())
        return true;
    // The question keeps the main window's translation context, where it was first asked.
    switch (CurrentPresenter().askAboutUnsavedChanges(
        QCoreApplication::translate("MainWindow", "Seznam vrcholů obsahuje neuložené změny. Chcete je uložit?"))) {
    case UnsavedChangesAnswer::Save: {
        // A failed save is reported here and keeps everything as it was.
        bool saved = false;
        RunHandler([&] { saved = save(); });
        return saved;
    }
    case UnsavedChangesAnswer::Discard:
        return true;
    case UnsavedChangesAnswer::Cancel:
        break;
    }
    return false;
}

bool VertexFileSession::mayClose()
{
    bool allowed = false;
    RunHandler([&] { allowed = mayReplaceList(); });
    return allowed;
}
