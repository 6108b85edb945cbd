// The main window's file commands: "Načíst hodnoty ze souboru" and "Uložit jako...".
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "gui/BusyCursor.h"
#include "gui/MainWindow.h"
#include "gui/Presenter.h"
#include "gui/VertexListBox.h"
#include "platform/PlocharError.h"

#include <QFile>

#include <new>

namespace {

std::string localPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

FileDialogRequest openRequest() { return {FileDialogRequest::Mode::Open, "soubor TxT (*.txt)", "txt"}; }

FileDialogRequest saveRequest() { return {FileDialogRequest::Mode::Save, "soubor TXT (*.txt)", "txt"}; }

}  // namespace

void MainWindow::loadVertexFile()
{
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(this, openRequest());
    if (!chosen)
        return;
    VertexFileVerdict verdict;
    try {
        BusyCursor busy;
        const FileBytes bytes = ReadFileBuffer(localPath(*chosen));
        verdict = ScanVertexFile(bytes.view()).verdict;
        if (verdict.accepted()) {
            // One step, so the list never shows half a file.
            vertexList->items().setText(bytes.view());
            return;
        }
    } catch (const std::bad_alloc&) {
        throw PlocharError(ErrorText::FileTooLarge(chosen->toStdString()));
    }
    ShowMessage(verdict.message());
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
    BusyCursor busy;
    SaveVertexFile(localPath(*chosen), vertexList->items());
}
