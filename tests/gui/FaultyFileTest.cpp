// A vertex file that is faulty, missing or no file at all, however it is opened - by "Načíst
// hodnoty ze souboru", dropped on the window, from the recently opened files or named on the
// command line: one message, in the load's own words, and the list, its history and the recent
// files as they were (a missing recent file alone is taken off the list).
#include "gui/list/VertexListHistory.h"
#include "gui/main/RecentFiles.h"
#include "support/FileDrops.h"
#include "support/MainWindowFixture.h"

#include <QMenu>
#include <QMimeData>
#include <QSettings>

class FaultyFileTest : public MainWindowFixture {
    Q_OBJECT

    void open(const QString& route, const QString& path)
    {
        if (route == "menu") {
            load(path);
        } else if (route == "drop") {
            const std::unique_ptr<QMimeData> data = DroppedFiles({path});
            QVERIFY(DropOnWindow(*mainWindow, *data, CentreIn(*mainWindow, *vertexList())));
        } else if (route == "recent") {
            QSettings().setValue("recentFiles", QStringList{path});
            auto* recentFilesMenu = Find<QMenu>(mainWindow.get(), "recentFilesMenu");
            recentFilesMenu->aboutToShow();
            QCOMPARE(recentFilesMenu->actions().size(), 1);
            Activate(recentFilesMenu->actions().first());
        } else {
            mainWindow->openFileAtStart(path);
        }
    }

private slots:
    void aFaultyFileShowsOneMessageAndChangesNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("kind");  // "file" (of `bytes`), "missing" or "folder"
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // %1: the path opened
        QTest::addColumn<bool>("asError");
        struct Fault {
            const char* tag;
            const char* kind;
            QByteArray bytes;
            const char* message;
            bool asError;
        };
        const Fault faults[] = {
            {"lines 2 and 5 faulty", "file", "[1;1]\r\n[1a;2]\r\n[2;2]\r\n[3;3]\r\n[x\r\n",
             "Soubor má špatný formát! - chyba na 2. řádku , 2. znak.", false},
            {"one break too many", "file", "[1;1]\r\n[2;2]\r\n\r\n",
             "Soubor má špatný formát! - chyba na 3. řádku , 1. znak.", false},
            {"trailing text", "file", "[1;2] \r\n", "Soubor obsahuje nadbytečné informace na 1. řádku !", false},
            {"line ends after a minus", "file", "[1;1]\r\n[1;-\r\n", "Range check error.", true},
            {"first line ends after a minus", "file", "[1;-\r\n", "Range check error.", true},
            {"missing", "missing", "", "Cannot open file %1.", true},
            {"a folder", "folder", "", "Cannot open file %1.", true},
        };
        for (const char* route : {"menu", "drop", "recent", "command line"})
            for (const Fault& fault : faults) {
                // A dropped folder is refused before any load (DropTest).
                if (QString(route) == "drop" && QString(fault.kind) == "folder")
                    continue;
                QTest::addRow("%s: %s", route, fault.tag)
                    << QString(route) << QString(fault.kind) << fault.bytes << QString(fault.message) << fault.asError;
            }
    }
    void aFaultyFileShowsOneMessageAndChangesNothing()
    {
        QFETCH(QString, route);
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, asError);
        const QString path = kind == "file"      ? write("bad.txt", bytes)
                             : kind == "missing" ? scratch->filePath("missing.txt")
                                                 : scratch->path();
        fill({"[9;9]", "[8;8]"});
        open(route, path);
        QCOMPARE(Recorder().boxes.size(), 1);
        QCOMPARE(asError ? Recorder().errors() : Recorder().messages(), QStringList{message.arg(path)});
        QCOMPARE(LinesOf(listLines()), (Lines{"[9;9]", "[8;8]"}));
        QCOMPARE(Find<VertexListHistory>(mainWindow.get(), "undoHistory")->count(), 0);
        QVERIFY(Recorder().questions.isEmpty());
        QCOMPARE(Recorder().fileRequests.size(), route == "menu" ? 1 : 0);
        QCOMPARE(RecentFiles(), route == "recent" && kind != "missing" ? QStringList{path} : QStringList{});
    }
};

PLOCHAR_GUI_TEST_MAIN(FaultyFileTest)
#include "FaultyFileTest.moc"
