// The main window's file commands: "Načíst hodnoty ze souboru" and "Uložit jako...".
#include "files/ValidateVertexFile.h"
#include "files/VertexFileIO.h"
#include "platform/PlocharError.h"
#include "platform/qt/BusyCursor.h"
#include "vertices/qt/TForm1.h"

#include <QFile>

#include <new>

namespace {
// The name in the encoding the file system calls take; messages use the UTF-8 of toStdString()
// instead.
std::string localPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }
}  // namespace

void TForm1::Nasthodnotyzesouboru1Click()
{
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(this, OD);
    if (!chosen)
        return;
    VertexFileVerdict verdict;
    try {
        // Ends with the try block, so it is gone before a verdict's message is shown.
        BusyCursor busy;
        LoadVertexFile(localPath(*chosen), BUFFER);
        verdict = ValidateVertexFile(BUFFER);
        if (verdict.accepted()) {
            // One step, so the list never shows half a file.
            LIST->items().replaceAll(BUFFER);
            return;
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory while loading, checking or filling the list is reported as a file
        // too large, after the partial text is dropped.
        BUFFER.clear();
        throw PlocharError(ErrorText::FileTooLarge(chosen->toStdString()));
    }
    ShowMessage(verdict.message());
    BUFFER.clear();
}

void TForm1::SaveClick()
{
    if (LIST->items().empty()) {
        ShowMessage(QString("Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !"));
        return;
    }
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(this, SD);
    // An empty name counts as a cancelled choice.
    if (!chosen || chosen->isEmpty())
        return;
    // The save runs with the default WithoutCopy::Refuse, so SaveNeedsCopy, like other save
    // errors, passes out of this method.
    BusyCursor busy;
    SaveVertexFile(localPath(*chosen), LIST->items());
}
