// The main window's file commands: "Načíst hodnoty ze souboru" (or a file dropped on the window)
// and "Uložit jako...".
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "gui/BusyCursor.h"
#include "gui/FileDrop.h"
#include "gui/Handler.h"
#include "gui/MainWindow.h"
#include "gui/Presenter.h"
#include "gui/VertexListBox.h"
#include "gui/VertexListChanges.h"
#include "platform/PlocharError.h"

#include <QDropEvent>
#include <QFile>

#include <new>
#include <optional>

namespace {

std::string localPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

FileDialogRequest openRequest() { return {FileDialogRequest::Mode::Open, "soubor TxT (*.txt)", "txt"}; }

FileDialogRequest saveRequest() { return {FileDialogRequest::Mode::Save, "soubor TXT (*.txt)", "txt"}; }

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
    VertexFileVerdict verdict;
    {
        BusyCursor busy;
        FileBytes bytes = ReadFileBuffer(path);
        verdict = CheckVertexFile(bytes.view());
        if (verdict.accepted()) {
            // The file's own buffer becomes the list's text; one step, so the list never shows half a file.
            changeList(std::make_unique<LinesReplaced>(*vertexList, LineStore::FromText(std::move(bytes).release())));
        }
    }
    if (!verdict.accepted())
        ShowMessage(verdict.message());
    // A save of this file that was killed part way left its old content aside: loaded or not, the
    // user learns where it is.
    if (const std::optional<std::string> copy = LeftoverSaveCopy(path))
        ShowMessage(InterruptedSaveMessage(fileName.toStdString(), *copy));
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

void MainWindow::saveVertexFileAs()
{
    if (vertexList->items().empty()) {
        ShowMessage(QString("Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !"));
        return;
    }
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(this, saveRequest());
    if (!chosen || chosen->isEmpty())
        return;
    std::optional<BusyCursor> busy(std::in_place);
    const SaveReport report = SaveVertexFile(localPath(*chosen), vertexList->items());
    busy.reset();
    if (report.leftoverCopy)
        ShowMessage(InterruptedSaveMessage(chosen->toStdString(), *report.leftoverCopy));
}
