// A file dropped on the main window is loaded as "Načíst hodnoty ze souboru" loads the file chosen;
// anything else dropped is refused. The drag events go to the window as the window system sends
// them, so the widget under the pointer is found the way it is for a real drop.
#include "gui/list/VertexListHistory.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>

class DropTest : public MainWindowFixture {
    Q_OBJECT

    // The centre of a child of the main window's panel, in the window's coordinates.
    QPoint centreOf(const char* name) const
    {
        const QWidget* child = Find<QWidget>(mainWindow->centralWidget(), name);
        return child->mapTo(mainWindow.get(), child->rect().center());
    }
    // Drags `data` over the window at `at` and drops it there, then lets the drop's work run.
    // Answers whether the drag was accepted.
    bool dropOnWindow(const QMimeData& data, QPoint at)
    {
        QWindow* window = mainWindow->windowHandle();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCoreApplication::sendPostedEvents(mainWindow.get(), QEvent::MetaCall);
        return enter.isAccepted();
    }
    static QMimeData* files(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        // File managers offer the addresses as plain text too, which an entry would take.
        QStringList texts;
        for (const QUrl& url : urls)
            texts.append(url.toString());
        data->setText(texts.join('\n'));
        return data;
    }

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
        const std::unique_ptr<QMimeData> data(files({write("ok.txt", "[12;-5]\r\n[007;-0]\n[;5]\r\n")}));
        QVERIFY(dropOnWindow(*data, centreOf(qPrintable(over))));
        QCOMPARE(LinesOf(listLines()), (Lines{"[12;-5]", "[007;-0]", "[;5]"}));
        QVERIFY(Recorder().boxes.isEmpty());
        QVERIFY(Recorder().fileRequests.isEmpty());
        QCOMPARE(entryX()->text(), QString("1"));
        // A load like any other: "Zpět" brings the list back.
        Activate(action("undoAction"));
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
    }

    void aFaultyDroppedFileShowsTheLoadMessageAndKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asError");
        QTest::newRow("format error") << QByteArray("[1;1]\r\n[1a;2]\r\n")
                                      << "Soubor má špatný formát! - chyba na 2. řádku , 2. znak." << false;
        QTest::newRow("trailing text") << QByteArray("[1;2] \r\n")
                                       << "Soubor obsahuje nadbytečné informace na 1. řádku !" << false;
        QTest::newRow("line ends after a minus") << QByteArray("[1;-\r\n") << "Range check error." << true;
    }
    void aFaultyDroppedFileShowsTheLoadMessageAndKeepsTheList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, asError);
        fill({"[9;9]", "[8;8]"});
        const std::unique_ptr<QMimeData> data(files({write("bad.txt", bytes)}));
        QVERIFY(dropOnWindow(*data, centreOf("vertexList")));
        QCOMPARE(Recorder().boxes.size(), 1);
        QCOMPARE(asError ? Recorder().errors() : Recorder().messages(), QStringList{message});
        QCOMPARE(LinesOf(listLines()), (Lines{"[9;9]", "[8;8]"}));
        QCOMPARE(Find<VertexListHistory>(mainWindow.get(), "undoHistory")->count(), 0);
    }

    void aDroppedFileThatCannotBeOpenedShowsTheOpenError()
    {
        fill({"[9;9]"});
        const QString missing = scratch->filePath("missing.txt");
        const std::unique_ptr<QMimeData> data(files({missing}));
        QVERIFY(dropOnWindow(*data, centreOf("vertexList")));
        QCOMPARE(Recorder().errors(), QStringList{"Cannot open file " + missing + "."});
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
        const QString good = write("ok.txt", "[1;1]\r\n");
        std::unique_ptr<QMimeData> data;
        if (kind == "two files") {
            data.reset(files({good, write("ok2.txt", "[2;2]\r\n")}));
        } else if (kind == "folder") {
            data.reset(files({scratch->path()}));
        } else {
            data = std::make_unique<QMimeData>();
            if (kind == "text")
                data->setText("[1;1]");
            else if (kind == "remote")
                data->setUrls({QUrl("https://example.org/ok.txt")});
        }
        for (const char* over : {"vertexList", "entryX", "addButton"}) {
            QVERIFY2(!dropOnWindow(*data, centreOf(over)), over);
            QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
            QCOMPARE(entryX()->text(), QString("0"));
        }
        QVERIFY(Recorder().boxes.isEmpty());
    }
};

PLOCHAR_GUI_TEST_MAIN(DropTest)
#include "DropTest.moc"
