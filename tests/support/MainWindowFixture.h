#pragma once
// A GUI test case on a fresh main window: it is made and shown before every test function, and
// destroyed, with the dialogs it owns, and the recorder emptied after it. Each test function also
// gets a fresh directory for the files it writes.
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/ShortcutsDialog.h"
#include "gui/dialogs/VertexEditDialog.h"
#include "gui/list/VertexListBox.h"
#include "gui/main/MainWindow.h"
#include "support/GuiTestSupport.h"
#include "support/LinesOf.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

class MainWindowFixture : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<MainWindow> mainWindow;

    // Controls of the main window's own panel (the edit dialog's entries have the same names).
    template <typename Control> Control* control(const char* name) const
    {
        return Find<Control>(mainWindow->centralWidget(), name);
    }
    VertexListBox* vertexList() const { return control<VertexListBox>("vertexList"); }
    LineList& listLines() const { return vertexList()->items(); }
    QLineEdit* entryX() const { return control<QLineEdit>("entryX"); }
    QLineEdit* entryY() const { return control<QLineEdit>("entryY"); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QAction* action(const char* name) const { return Find<QAction>(mainWindow.get(), name); }

    VertexEditDialog* vertexEditDialog() const { return Find<VertexEditDialog>(mainWindow.get(), "vertexEditDialog"); }
    ShortcutsDialog* shortcutsDialog() const { return Find<ShortcutsDialog>(mainWindow.get(), "shortcutsDialog"); }
    AboutDialog* aboutDialog() const { return Find<AboutDialog>(mainWindow.get(), "aboutDialog"); }

    void fill(const Lines& lines) { listLines().replaceAll(LineStore(lines)); }
    // "Načíst hodnoty ze souboru" with the file dialog answering `path`.
    void load(const QString& path)
    {
        Recorder().fileAnswers = {path};
        Activate(action("loadAction"));
    }

    std::unique_ptr<QTemporaryDir> scratch;
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = scratch->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a fixture");
        return path;
    }

protected slots:
    void init()
    {
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch->isValid());
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    }
    void cleanup()
    {
        mainWindow.reset();
        scratch.reset();
        Recorder().reset();
        QSettings().clear();
    }
};
