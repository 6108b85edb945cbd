// The progress dialog of long tasks and the worker thread that runs them beside the windows.
// The dialog's clock is a test clock here: time passes only when a test says so.
#include "gui/dialogs/ProgressDialog.h"
#include "gui/support/ReportedWork.h"
#include "support/MainWindowFixture.h"

#include <QProgressBar>

#include <atomic>
#include <chrono>
#include <thread>
#include <stdexcept>

namespace {

constexpr int64_t kTenToTheTen = 10'000'000'000;
// Longer than a "go on" holds (ReportedWork.h): the next ask goes to the report.
constexpr std::chrono::milliseconds kPastTheGoOn{15};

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

// A report that answers from a script and counts what it is told.
class ScriptedReport : public ProgressReport {
public:
    QList<QPair<int64_t, int64_t>> asked;
    int stopAtAsk = -1;  // 1-based; never when negative
    int throwAtAsk = -1;
    std::atomic<int> waitingCalls{0};

    bool keepGoing(int64_t done, int64_t total) override
    {
        asked.append({done, total});
        if (asked.size() == throwAtAsk)
            throw std::runtime_error("the report failed");
        return asked.size() != stopAtAsk;
    }
    void waiting() override { ++waitingCalls; }
};

}  // namespace

class ProgressDialogTest : public MainWindowFixture {
    Q_OBJECT
private slots:
    void shownWithinAThirdOfASecondWithZrusit_data()
    {
        QTest::addColumn<bool>("byAsks");  // shown by an ask of the work, or while it goes quiet
        QTest::newRow("the work asks") << true;
        QTest::newRow("the work is quiet") << false;
    }
    void shownWithinAThirdOfASecondWithZrusit()
    {
        QFETCH(bool, byAsks);
        TestClock time;
        ProgressDialogReport report(mainWindow.get(), "Počítá se obsah…", time.clock());
        QProgressDialog& dialog = report.dialog();
        // Due 0.2 s into the work, so that it is on screen within 0.3 s even on a busy machine.
        QCOMPARE(dialog.minimumDuration(), 200);
        QCOMPARE(dialog.labelText(), QString("Počítá se obsah…"));
        QCOMPARE(CancelButton(dialog)->text(), QString("Zrušit"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        // A close box, which cancels, and no minimise or maximise button.
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const int64_t start = time.now;
        for (const int64_t at : {0, 100, 150, 199}) {
            time.now = start + at;
            if (byAsks)
                QVERIFY(report.keepGoing(0, kTenToTheTen));
            else
                report.waiting();
            QVERIFY2(!dialog.isVisible(), qPrintable(QString("at %1 ms").arg(at)));
        }
        time.now = start + 200;
        if (byAsks)
            QVERIFY(report.keepGoing(0, kTenToTheTen));
        else
            report.waiting();
        QVERIFY(dialog.isVisible());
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
            report.waiting();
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
        report.waiting();
        QVERIFY(!report.keepGoing(3, 100));
        QVERIFY(!dialog.isVisible());
    }

    void eachAskOfTheWorkIsAnsweredByTheReport()
    {
        ScriptedReport report;
        report.stopAtAsk = 3;
        QList<bool> answers;
        RunReported(report, [&](const KeepGoing& keepGoing) {
            for (int64_t done = 0; done < 5; ++done) {
                std::this_thread::sleep_for(kPastTheGoOn);
                const bool goOn = keepGoing(done, 5);
                answers.append(goOn);
                if (!goOn)
                    return;
            }
        });
        QCOMPARE(answers, (QList<bool>{true, true, false}));
        QCOMPARE(report.asked, (QList<QPair<int64_t, int64_t>>{{0, 5}, {1, 5}, {2, 5}}));
    }

    void asksRightAfterAGoOnAreAnsweredWithoutTheReport()
    {
        // A "go on" holds for 10 ms: asks in a tight loop mostly get it at once, and one after a
        // pause goes to the report again.
        ScriptedReport report;
        int answeredTrue = 0;
        RunReported(report, [&](const KeepGoing& keepGoing) {
            for (int i = 0; i < 10'000; ++i)
                answeredTrue += keepGoing(i, 10'000);
            std::this_thread::sleep_for(kPastTheGoOn);
            answeredTrue += keepGoing(10'000, 10'000);
        });
        QCOMPARE(answeredTrue, 10'001);
        QVERIFY2(report.asked.size() < 5'000, qPrintable(QString::number(report.asked.size())));
        QCOMPARE(report.asked.last(), (QPair<int64_t, int64_t>{10'000, 10'000}));
    }

    void theReportIsToldWhileTheWorkGoesQuiet()
    {
        // The work goes on only once the report has been told it waits: no clock involved.
        ScriptedReport report;
        RunReported(report, [&](const KeepGoing& keepGoing) {
            keepGoing(0, 2);
            while (report.waitingCalls.load() < 3)
                std::this_thread::yield();
            keepGoing(1, 2);
        });
        QVERIFY(report.waitingCalls.load() >= 3);
        QCOMPARE(report.asked.size(), 2);
    }

    void errorsOfTheWorkAndOfTheReportReachTheCaller()
    {
        ScriptedReport quiet;
        bool thrown = false;
        try {
            RunReported(quiet, [](const KeepGoing& keepGoing) {
                keepGoing(0, 1);
                throw std::bad_alloc();
            });
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        QVERIFY(thrown);

        // A report that fails stops the work: every further ask is answered "stop".
        ScriptedReport failing;
        failing.throwAtAsk = 2;
        QList<bool> answers;
        QString message;
        try {
            RunReported(failing, [&](const KeepGoing& keepGoing) {
                for (int64_t done = 0; done < 4; ++done) {
                    std::this_thread::sleep_for(kPastTheGoOn);
                    answers.append(keepGoing(done, 4));
                }
            });
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        QCOMPARE(message, QString("the report failed"));
        QCOMPARE(answers, (QList<bool>{true, false, false, false}));
    }
};

PLOCHAR_GUI_TEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
