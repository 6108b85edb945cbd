// "Obvod" and "Obsah" on the real main window, in a Czech locale with a decimal comma.
#include "support/MainWindowFixture.h"

#include <QLocale>
#include <functional>
#include <utility>
#include <vector>

// The area of the outline the four groups give the pentagon below: its two loops, 71050/17.
const QString kAutomaticPentagonArea = "4179,41162109375";

class PolygonCommandsTest : public MainWindowFixture {
    Q_OBJECT

    QStringList run(const char* command, const Lines& lines)
    {
        listLines().replaceAll(LineStore(lines));
        return press(command);
    }

    // The command on the list as it stands.
    QStringList press(const char* command)
    {
        Recorder().reset();
        QTest::mouseClick(button(command), Qt::LeftButton);
        return Recorder().messages();
    }

private slots:
    void initTestCase() { QCOMPARE(QLocale::system().decimalPoint(), QString(",")); }

    void perimeterAndAreaMessages_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("perimeter");
        QTest::addColumn<QString>("area");
        QTest::newRow("square") << Lines{"[0;10]", "[0;0]", "[10;10]", "[10;0]"} << "40"
                                << "100";
        QTest::newRow("square with negative coordinates") << Lines{"[-10;-10]", "[0;-10]", "[0;0]", "[-10;0]"} << "40"
                                                          << "100";
        QTest::newRow("unit triangle") << Lines{"[0;0]", "[1;0]", "[0;1]"} << "3,41421365737915"
                                       << "0,5";
        QTest::newRow("leading zeros") << Lines{"[000;0]", "[3;-0]", "[0;004]"} << "12"
                                       << "6";
        QTest::newRow("notched square") << Lines{"[0;0]", "[20;0]", "[20;20]", "[10;5]", "[0;20]"} << "82,3606872558594"
                                        << "350";
    }
    void perimeterAndAreaMessages()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, perimeter);
        QFETCH(QString, area);
        QCOMPARE(run("perimeterButton", lines), QStringList{"Obvod vámi zadaného plocharu je: " + perimeter});
        QCOMPARE(run("areaButton", lines), QStringList{"Obsah vámi zadaného plocharu je: " + area});
        QVERIFY(Recorder().errors().isEmpty());
        QCOMPARE(PreviewDialogsAlive(), 0);
        QCOMPARE(LinesOf(listLines()), lines);
    }

    void theEnteredOrderIsAChoiceRememberedBetweenRuns()
    {
        // Entered along its boundary; the four groups order it into an outline that crosses itself.
        const Lines pentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"};
        QAction* keepOrder = action("keepEnteredOrderAction");
        QVERIFY(keepOrder->isCheckable());
        QVERIFY(!keepOrder->isChecked());
        const QStringList automatic = run("areaButton", pentagon);
        QCOMPARE(automatic, QStringList{"Obsah vámi zadaného plocharu je: " + kAutomaticPentagonArea});

        Activate(keepOrder);
        QVERIFY(keepOrder->isChecked());
        QCOMPARE(run("areaButton", pentagon), QStringList{"Obsah vámi zadaného plocharu je: 5050"});
        QCOMPARE(run("perimeterButton", pentagon), QStringList{"Obvod vámi zadaného plocharu je: 293,090087890625"});

        // A new run of the program: the main window made anew reads the choice back.
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        QVERIFY(action("keepEnteredOrderAction")->isChecked());
        QCOMPARE(run("areaButton", pentagon), QStringList{"Obsah vámi zadaného plocharu je: 5050"});
        Activate(action("keepEnteredOrderAction"));
        QCOMPARE(run("areaButton", pentagon), automatic);
    }

    // What one command prepared is kept for the next while the list and the order stay as they were:
    // every kind of edit, and the order's option, reaches the next command all the same.
    void theNextCommandSeesEveryChangeOfTheListAndTheOrder()
    {
        const Lines square{"[0;0]", "[10;0]", "[10;10]", "[0;10]"};
        const std::vector<std::pair<const char*, std::function<void(LineList&)>>> edits{
            {"insert", [](LineList& list) { list.insert(2, "[20;5]"); }},
            {"delete", [](LineList& list) { list.deleteAt(3); }},
            {"take the last", [](LineList& list) { list.takeLast(1); }},
            {"append", [](LineList& list) { list.append(LineStore(Lines{"[5;30]"})); }},
            {"exchange",
             [](LineList& list) {
                 list.exchange(LineStore(Lines{"[0;0]", "[3;0]", "[0;4]"}));
             }},
        };
        for (const char* command : {"perimeterButton", "areaButton"})
            for (const auto& [name, edit] : edits) {
                const QStringList before = run(command, square);
                QCOMPARE(press(command), before);  // from what was kept
                edit(listLines());
                const QStringList after = press(command);
                QVERIFY2(after != before, name);
                QCOMPARE(after, run(command, LinesOf(listLines())));
            }

        const Lines pentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"};
        const QStringList automatic = run("perimeterButton", pentagon);
        Activate(action("keepEnteredOrderAction"));
        QCOMPARE(press("perimeterButton"), QStringList{"Obvod vámi zadaného plocharu je: 293,090087890625"});
        listLines().move(0, 2);  // another outline in the entered order only
        const QStringList moved = press("perimeterButton");
        QVERIFY(moved != QStringList{"Obvod vámi zadaného plocharu je: 293,090087890625"});
        QCOMPARE(moved, run("perimeterButton", LinesOf(listLines())));
        Activate(action("keepEnteredOrderAction"));
        QCOMPARE(press("perimeterButton"), automatic);
    }

    // A load hands the numbers its check read to the first command on the list it filled: the same
    // answers as from the lines, and nothing of them once the list has changed or the load is undone.
    void theNumbersOfALoadServeOnlyTheListItFilled()
    {
        const Lines pentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"};
        const QString file = write("pentagon.txt", "[60;0]\r\n[100;10]\n[90;40]\n[40;100]\n[0;50]");
        const Lines square{"[0;0]", "[10;0]", "[10;10]", "[0;10]"};
        for (const char* command : {"perimeterButton", "areaButton"}) {
            const QStringList typed = run(command, pentagon);
            load(file);
            QCOMPARE(LinesOf(listLines()), pentagon);
            QCOMPARE(press(command), typed);

            load(file);
            listLines().deleteAt(0);
            const QStringList edited = press(command);  // before `run` fills the list anew
            QCOMPARE(edited, run(command, LinesOf(listLines())));

            fill(square);
            load(file);
            Activate(action("undoAction"));
            QVERIFY(LinesOf(listLines()) != pentagon);
            const QStringList undone = press(command);
            QCOMPARE(undone, run(command, LinesOf(listLines())));
        }
        // A line whose numbers do not read ends the first command as it would from the lines.
        load(write("faulty.txt", "[1;1]\n[;5]\n[3;3]\n"));
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[;5]", "[3;3]"}));
        QCOMPARE(press("areaButton"), QStringList{});
        QCOMPARE(Recorder().errors(), QStringList{"'' is not a valid integer value."});
    }

    void fewerThanThreeVerticesHaveNothingToCompute()
    {
        const QStringList refusal{"Není co počítat - nejprve zadejte hodnoty !"};
        for (const Lines& lines : {Lines{}, Lines{"[1;1]"}, Lines{"[1;1]", "[2;2]"}}) {
            QCOMPARE(run("perimeterButton", lines), refusal);
            QCOMPARE(run("areaButton", lines), refusal);
            QCOMPARE(LinesOf(listLines()), lines);
        }
    }

    void aLineThatDoesNotConvertEndsTheCommandWithOneErrorBox()
    {
        for (const char* command : {"perimeterButton", "areaButton", "showButton"}) {
            QCOMPARE(run(command, {"[1;1]", "[;5]", "[3;3]"}), QStringList{});
            QCOMPARE(Recorder().errors(), QStringList{"'' is not a valid integer value."});
            QCOMPARE(PreviewDialogsAlive(), 0);
        }
        // Every x is read before any y.
        run("areaButton", {"[1;99999999999]", "[-;2]", "[3;3]"});
        QCOMPARE(Recorder().errors(), QStringList{"'-' is not a valid integer value."});
    }

    void aSpanTooWideForTheShiftIsRefused()
    {
        const Lines lines{"[-2147483648;0]", "[1;0]", "[0;1]"};
        QCOMPARE(run("perimeterButton", lines), QStringList{"Rozpětí souřadnic je příliš velké !"});
        QCOMPARE(run("areaButton", lines), QStringList{"Rozpětí souřadnic je příliš velké !"});
        QCOMPARE(PreviewDialogsAlive(), 0);
    }

    // Each command runs under a progress report, which may stop it once the list is read and
    // ordered: then nothing is reported and nothing opens.
    void everyCommandRunsUnderAReportThatCanStopIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("stopAtReport");
        QTest::addColumn<QString>("label");
        QTest::newRow("Obvod, before measuring") << "perimeterButton" << 4 << 1 << "Počítá se obvod…";
        QTest::newRow("Obvod, a long list") << "perimeterButton" << 300'000 << 1 << "Počítá se obvod…";
        QTest::newRow("Obsah, before measuring") << "areaButton" << 4 << 1 << "Počítá se obsah…";
        QTest::newRow("Zobrazit, before the window") << "showButton" << 4 << 1 << "Připravuje se náhled…";
    }
    void everyCommandRunsUnderAReportThatCanStopIt()
    {
        QFETCH(QString, command);
        QFETCH(int, vertices);
        QFETCH(int, stopAtReport);
        QFETCH(QString, label);
        Lines lines;
        for (int i = 0; i < vertices; ++i)
            lines.push_back("[" + std::to_string(i % 1000) + ";" + std::to_string(i / 1000) + "]");
        Recorder().reset();
        listLines().replaceAll(LineStore(lines));
        Recorder().cancelAfterReports = stopAtReport;
        QTest::mouseClick(button(command.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(Recorder().messages(), QStringList{});
        QCOMPARE(Recorder().progressReports, stopAtReport);
        QCOMPARE(Recorder().progressLabels, QStringList{label});
        QVERIFY(Recorder().errors().isEmpty());
        QCOMPARE(PreviewDialogsAlive(), 0);
        QCOMPARE(listLines().count(), vertices);

        // Not stopped, the same command answers.
        if (command != "showButton")
            QCOMPARE(run(command.toLatin1().constData(), lines).size(), 1);
    }
};

PLOCHAR_GUI_TEST_MAIN(PolygonCommandsTest)
#include "PolygonCommandsTest.moc"
