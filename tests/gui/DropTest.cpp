// A file dropped on the main window is loaded as "Načíst hodnoty ze souboru" loads the file chosen;
// anything else dropped is refused (a faulty or missing file dropped: FaultyFileTest).
#include "support/FileDrops.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

// Drops prepared data on the window at the centre of a named child widget and checks what became
// of the list. One test drops a single vertex file over different widgets and expects it to
// replace the list as an undoable step. The other drops everything else over three widgets in turn
// and expects a silent refusal each time.
class DropTest : public MainWindowFixture {
    Q_OBJECT

    // The centre of a child of the main window's panel, in the window's coordinates.
    QPoint centreOf(const char* name) const
    {
        return CentreIn(*mainWindow, *Find<QWidget>(mainWindow->centralWidget(), name));
    }
    bool dropOnWindow(const QMimeData& data, QPoint at) { return DropOnWindow(*mainWindow, data, at); }
    // release() hands ownership to the caller, so each result must go straight into a unique_ptr.
    static QMimeData* files(const QStringList& paths) { return DroppedFiles(paths).release(); }

private slots:
    void aDroppedFileIsLoadedWhereverItLands_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("the list") << "vertexList";
        QTest::newRow("the X entry") << "entryX";
        QTest::newRow("a label") << "listLabel";
        QTest::newRow("a button") << "areaButton";
    }
    void aDroppedFileIsLoadedWhereverItLands()
    {
        QFETCH(QString, over);
        fill({"[9;9]"});
        entryX()->setText("1");
        // The file mixes CR LF with a bare line feed and has a half-filled line; all three lines
        // must load as written.
        const std::unique_ptr<QMimeData> data(files({write("ok.txt", "[12;-5]\r\n[007;-0]\n[;5]\r\n")}));
        QVERIFY(dropOnWindow(*data, centreOf(qPrintable(over))));
        QCOMPARE(LinesOf(listLines()), (Lines{"[12;-5]", "[007;-0]", "[;5]"}));
        QVERIFY(Recorder().boxes.isEmpty());
        // The path comes from the drop, so no file may be asked for.
        QVERIFY(Recorder().fileRequests.isEmpty());
        QCOMPARE(entryX()->text(), QString("1"));
        // A load like any other: "Zpět" brings the list back.
        Activate(action("undoAction"));
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
    }

    void anythingElseDroppedIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("two files") << "two files";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("text") << "text";
        QTest::newRow("a remote address") << "remote";
        QTest::newRow("nothing") << "nothing";
    }
    void anythingElseDroppedIsRefused()
    {
        QFETCH(QString, kind);
        fill({"[9;9]"});
        // The files are valid, so a refusal can only come from how many are dropped.
        const QString good = write("ok.txt", "[1;1]\r\n");
        std::unique_ptr<QMimeData> data;
        if (kind == "two files") {
            data.reset(files({good, write("ok2.txt", "[2;2]\r\n")}));
        } else if (kind == "folder") {
            data.reset(files({scratch->path()}));
        } else {
            // For "nothing" the data stays empty, with neither text nor addresses.
            data = std::make_unique<QMimeData>();
            if (kind == "text")
                data->setText("[1;1]");
            else if (kind == "remote")
                data->setUrls({QUrl("https://example.org/ok.txt")});
        }
        // The entry is among the targets because a QLineEdit normally accepts dropped text itself;
        // its 0 must survive the "text" row.
        for (const char* over : {"vertexList", "entryX", "addButton"}) {
            // The widget's name is the failure message, since the row's tag does not tell which
            // pass of the loop failed.
            QVERIFY2(!dropOnWindow(*data, centreOf(over)), over);
            QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
            QCOMPARE(entryX()->text(), QString("0"));
        }
        QVERIFY(Recorder().boxes.isEmpty());
    }
};

PLOCHAR_GUI_TEST_MAIN(DropTest)
#include "DropTest.moc"
