// The vertex list and the clipboard: Ctrl+V or "Vložit vrcholy ze schránky" appends the vertices
// another program copied, Ctrl+C on the list copies its lines for a spreadsheet or a text file.
#include "gui/list/VertexListBox.h"
#include "gui/list/VertexListChanges.h"
#include "gui/main/MainWindow.h"
#include "gui/support/Presenter.h"
#include "vertices/PastedVertices.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// What other programs on this system expect between lines of pasted text.
#ifdef Q_OS_WIN
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

}  // namespace

void MainWindow::pasteVertices()
{
    PastedVertices pasted = ReadPastedVertices(QGuiApplication::clipboard()->text().toStdString());
    if (!pasted.accepted()) {
        ShowMessage(pasted.message());
        return;
    }
    changeList(std::make_unique<VerticesAppended>(*vertexList, LineStore(pasted.lines)));
    vertexList->scrollToBottom();
}

void MainWindow::copyVertices()
{
    // The selected line, or every line when none is selected; each followed by the line end, as a
    // spreadsheet copies rows. An empty list leaves the clipboard as it was.
    const LineList& lines = vertexList->items();
    if (lines.empty())
        return;
    const int selected = vertexList->itemIndex();
    const int first = selected < 0 ? 0 : selected;
    const int end = selected < 0 ? lines.count() : selected + 1;
    size_t size = 0;
    for (int i = first; i < end; ++i)
        size += lines.get(i).size() + kLineEnd.size();
    std::string text;
    text.reserve(size);
    for (int i = first; i < end; ++i) {
        text += lines.get(i);
        text += kLineEnd;
    }
    // Lines are ASCII when typed or loaded; the list shows any other byte as Latin-1, and so copies it.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
}
