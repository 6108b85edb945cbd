// The progress dialog of long tasks and the worker thread that runs them beside the windows.
// The dialog's clock is a test clock here: time passes only when a test says so.
#include "gui/support/ProgressDialog.h"
#include "gui/support/BackgroundWork.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QProgressBar>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

constexpr int64_t kTenToTheTen = 10'000'000'000;

struct TestClock {
    int64_t now = 1'000'000;  // any moment
    ProgressDialogReport::Clock clock()
    {
        return [this] { return now; };
    }
};

QPushButton* CancelButton(QProgressDialog& dialog)
{
    QPushButton* button = dialog.findChild<QPushButton*>();
    if (!button)
        qFatal("the progress dialog has no button");
    return button;
}

// A report that answers from a script and records what it is told, on the window thread.
class ScriptedReport : public ProgressReport {
public:
    QList<QPair<int64_t, int64_t>> told;
    std::atomic<int> tells{0};  // what a worker may look at
    int stopAtTell = -1;        // 1-based; never when negative
    int throwAtTell = -1;
    std::function<void()> onTell;  // runs at every tell
    QList<int64_t> holds;          // keepShownMs answers, taken from the front; 0 when empty
    int holdQuestions = 0;
    std::function<void()> stop;

    bool keepGoing(int64_t done, int64_t total) override
    {
        told.append({done, total});
        ++tells;
        if (onTell)
            onTell();
        if (told.size() == throwAtTell)
            throw std::runtime_error("the report failed");
        return told.size() != stopAtTell;
    }
    void whenCancelled(std::function<void()> cancel) override { stop = std::move(cancel); }
    int64_t keepShownMs() override
    {
        ++holdQuestions;
        return holds.isEmpty() ? 0 : holds.takeFirst();
    }
};

// Work that counts one unit at a time, a millisecond each, until its meter stops it or it has
// counted `units`; how far it got.
int64_t CountUnits(WorkProgress& meter, int64_t units)
{
    meter.setTotal(units);
    int64_t counted = 0;
    while (counted < units) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!meter.add(1, WorkProgress::kEffortBetweenLooks))
            break;
        ++counted;
    }
    return counted;
}

}  // namespace

class ProgressDialogTest : public MainWindowFixture {
    Q_OBJECT
private slots:
    void itsPartsAndItsModality()
    {
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Počítá se obsah…", time.clock());
        QProgressDialog& dialog = report.dialog();
        QCOMPARE(dialog.labelText(), QString("Počítá se obsah…"));
        QCOMPARE(CancelButton(dialog)->text(), QString("Zrušit"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        // A close box, which cancels, and no minimise or maximise button.
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!dialog.isVisible());
    }

    // Shown only once more than half a second of the work is expected to remain: from the rate of
    // its count, or, while it counts nothing, from the time it has taken so far.
    void shownOnlyForWorkExpectedToGoOnForHalfASecond_data()
    {
        QTest::addColumn<QList<int64_t>>("doneAt");  // the count told every 20 ms, of 1000
        QTest::addColumn<int>("shownAtMs");          // -1: never
        QList<int64_t> quiet, quick, slow, late;
        for (int i = 0; i <= 40; ++i) {
            quiet.append(0);
            quick.append(std::min<int64_t>(1000, i * 60));  // done in 0.34 s
            slow.append(i * 8);                             // 1000 take 2.5 s
            late.append(i < 10 ? 0 : (i - 10) * 40);        // starts counting at 0.2 s, done 0.5 s later
        }
        QTest::newRow("counts nothing") << quiet << 520;
        QTest::newRow("ends within half a second") << quick << -1;
        QTest::newRow("takes seconds") << slow << 100;
        QTest::newRow("counts late, then fast") << late << -1;
    }
    void shownOnlyForWorkExpectedToGoOnForHalfASecond()
    {
        QFETCH(QList<int64_t>, doneAt);
        QFETCH(int, shownAtMs);
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Počítá se obsah…", time.clock());
        const int64_t start = time.now;
        int shownAt = -1;
        for (int i = 0; i < doneAt.size() && shownAt < 0; ++i) {
            time.now = start + 20 * i;
            QVERIFY(report.keepGoing(doneAt[i], doneAt[i] == 0 && i < 10 ? 0 : 1000));
            if (report.dialog().isVisible())
                shownAt = 20 * i;
            if (doneAt[i] == 1000)
                break;
        }
        QCOMPARE(shownAt, shownAtMs);
    }

    // Once shown it stays 0.4 s: work that ends sooner has its answer wait that long, unless the
    // user cancels.
    void onceShownItStaysAtLeastFourTenthsOfASecond()
    {
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Počítá se obsah…", time.clock());
        QCOMPARE(report.keepShownMs(), int64_t{0});
        time.now += 600;
        QVERIFY(report.keepGoing(0, 0));
        QVERIFY(report.dialog().isVisible());
        time.now += 100;
        QCOMPARE(report.keepShownMs(), int64_t{300});
        time.now += 300;
        QCOMPARE(report.keepShownMs(), int64_t{0});
        time.now -= 300;
        QTest::mouseClick(CancelButton(report.dialog()), Qt::LeftButton);
        QCOMPARE(report.keepShownMs(), int64_t{0});
    }

    void theBarFollowsTheWorkAndMovesOnWhenItsShareStandsStill()
    {
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Zjišťuje se, zda je plochar konvexní…", time.clock());
        QProgressDialog& dialog = report.dialog();
        const int64_t start = time.now;
        // 10^10 diagonals and none decided yet: the share is 0 for as long as the first takes.
        QList<int> values;
        for (int64_t at = 0; at <= 5000; at += 5) {
            time.now = start + at;
            QVERIFY(report.keepGoing(0, kTenToTheTen));
            if (at >= 400 && at % 400 == 0)
                values.append(dialog.value());
        }
        for (int i = 1; i < values.size(); ++i)
            QVERIFY2(values[i] > values[i - 1], qPrintable(QString("after %1 ms").arg(400 * (i + 1))));
        QVERIFY(values.last() < ProgressDialogReport::kSteps / 2);
        // Work done shows as its share.
        time.now += 5;
        QVERIFY(report.keepGoing(kTenToTheTen / 4 * 3, kTenToTheTen));
        QCOMPARE(dialog.value(), ProgressDialogReport::kSteps / 4 * 3);
        // Moving on by itself, the bar never reaches the end; the work's last share does.
        for (int i = 0; i < 2000; ++i) {
            time.now += 1000;
            QVERIFY(report.keepGoing(kTenToTheTen / 4 * 3, kTenToTheTen));
        }
        QVERIFY(dialog.value() < ProgressDialogReport::kSteps);
        QVERIFY(report.keepGoing(kTenToTheTen, kTenToTheTen));
        QCOMPARE(dialog.value(), ProgressDialogReport::kSteps);
    }

    void aShareThatMovesIsShownAsItIs()
    {
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Zjišťuje se, zda je plochar konvexní…", time.clock());
        const int64_t start = time.now, total = 5'000'000'000;
        // About 25 million diagonals a second: the bar shows that, and moves on by nothing else.
        for (int64_t at = 0; at <= 4000; at += 3) {
            time.now = start + at;
            QVERIFY(report.keepGoing(at * 25'000, total));
        }
        QCOMPARE(report.dialog().value(), static_cast<int>(int64_t{4000 / 3 * 3} * 25'000 * 10'000 / total));
    }

    void zrusitEscAndTheCloseBoxStopTheWork_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Zrušit") << "button";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
    }
    void zrusitEscAndTheCloseBoxStopTheWork()
    {
        QFETCH(QString, how);
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Zjišťuje se, zda je plochar konvexní…", time.clock());
        QProgressDialog& dialog = report.dialog();
        time.now += 600;
        QVERIFY(report.keepGoing(1, 100));
        QVERIFY(dialog.isVisible());
        if (how == "button")
            QTest::mouseClick(CancelButton(dialog), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        time.now += 5;
        QVERIFY(!report.keepGoing(2, 100));
        QVERIFY(!dialog.isVisible());
        time.now += 50;
        QVERIFY(!report.keepGoing(3, 100));
        QVERIFY(!dialog.isVisible());
    }

    // The report is told how far the work got as it starts and while it runs, on the window
    // thread; its stop reaches the work within a step of it, and the work's end is no answer then.
    void theReportFollowsTheWorkAndItsStopEndsIt()
    {
        ScriptedReport report;
        report.stopAtTell = 4;
        int64_t counted = 0;
        const bool ended =
            RunInBackground(report, [&](WorkProgress& meter) { counted = CountUnits(meter, 1'000'000); });
        QVERIFY(!ended);
        QCOMPARE(report.told.size(), 4);
        QCOMPARE(report.told.first(), (QPair<int64_t, int64_t>{0, 0}));
        for (qsizetype i = 1; i < report.told.size(); ++i)
            QVERIFY(report.told[i].first >= report.told[i - 1].first);
        QCOMPARE(report.told.last().second, int64_t{1'000'000});
        // Stopped at the fourth tell, some 60 ms in: the work had counted about that many steps.
        QVERIFY2(counted < 100'000, qPrintable(QString::number(counted)));
    }

    void aStopBeforeTheStartKeepsTheWorkFromStarting()
    {
        ScriptedReport report;
        report.stopAtTell = 1;
        bool started = false;
        QVERIFY(!RunInBackground(report, [&](WorkProgress&) { started = true; }));
        QVERIFY(!started);
    }

    // The stop of the report's dialog reaches the work at once, not at the next tell.
    void aCancelReachesTheWorkAtOnce()
    {
        ScriptedReport report;
        std::atomic<bool> counting{false};
        report.onTell = [&] {
            if (counting && report.stop)
                report.stop();
        };
        int64_t counted = 0;
        QVERIFY(!RunInBackground(report, [&](WorkProgress& meter) {
            counting = true;
            counted = CountUnits(meter, 1'000'000);
        }));
        QVERIFY2(counted < 100'000, qPrintable(QString::number(counted)));
    }

    // While the work runs, no window takes the user's input: something modal that is never on
    // screen blocks them all, until the work has ended. A click on "Přidat" that comes through the
    // window system, as the user's does, adds nothing then, and adds the vertex afterwards.
    void theWindowsTakeNoInputWhileTheWorkRuns()
    {
        entryX()->setText("5");
        entryY()->setText("7");
        QPushButton* add = button("addButton");
        const auto clickAdd = [&] {
            QTest::mouseClick(mainWindow->windowHandle(), Qt::LeftButton, {},
                              add->mapTo(mainWindow.get(), add->rect().center()));
        };
        ScriptedReport report;
        bool blockedByAnInvisibleModal = false;
        report.onTell = [&] {
            if (report.told.size() != 2)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            blockedByAnInvisibleModal =
                modal && modal != mainWindow.get() && modal->testAttribute(Qt::WA_DontShowOnScreen);
            clickAdd();
        };
        QVERIFY(RunInBackground(report, [&](WorkProgress& meter) {
            while (report.tells < 3)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            CountUnits(meter, 1);
        }));
        QVERIFY(blockedByAnInvisibleModal);
        QCOMPARE(listLines().count(), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        clickAdd();
        QCOMPARE(listLines().count(), 1);
    }

    // A report that keeps its dialog on screen a little longer is asked again until it lets go.
    void theAnswerWaitsWhileTheReportKeepsItsDialog()
    {
        ScriptedReport report;
        report.holds = {30, 20};
        QVERIFY(RunInBackground(report, [](WorkProgress& meter) { CountUnits(meter, 3); }));
        QCOMPARE(report.holdQuestions, 3);
    }

    void errorsOfTheWorkAndOfTheReportReachTheCaller()
    {
        ScriptedReport quiet;
        bool thrown = false;
        try {
            RunInBackground(quiet, [](WorkProgress& meter) {
                meter.ask();
                throw std::bad_alloc();
            });
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        QVERIFY(thrown);

        // A report that fails stops the work.
        ScriptedReport failing;
        failing.throwAtTell = 2;
        int64_t counted = 0;
        QString message;
        try {
            RunInBackground(failing, [&](WorkProgress& meter) { counted = CountUnits(meter, 1'000'000); });
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        QCOMPARE(message, QString("the report failed"));
        QVERIFY2(counted < 100'000, qPrintable(QString::number(counted)));
    }
};

PLOCHAR_GUI_TEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
