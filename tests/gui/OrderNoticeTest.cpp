// The notice after "Obvod" and "Obsah" when the automatic order measured another polygon than the
// simple one entered, and the preview's line about it, on the real main window. Run in a Czech
// locale (decimal comma) and in C (decimal point).
#include "gui/preview/PreviewDialog.h"
#include "gui/preview/PreviewPictureArea.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>

namespace {

// Entered along its boundary; the four groups order it into an outline that crosses itself.
const Lines kPentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"};
// The same outline with its first vertex repeated at the end: six lines, five distinct vertices,
// and the same expected results as the open list.
const Lines kClosedPentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]", "[60;0]"};

// Lets one table of expected answers serve both locales: "331.92" stays as it is in C and becomes
// "331,92" in Czech.
QString Number(const char* withPoint) { return QString(withPoint).replace('.', QLocale::system().decimalPoint()); }

}  // namespace

// The tests press the real buttons and read from Recorder what was shown. The two menu options
// outlive a MainWindow, which is checked by replacing mainWindow in the middle of a test.
class OrderNoticeTest : public MainWindowFixture {
    Q_OBJECT

    // The boxes one press of the button shows, in order: [kind letter] text.
    QStringList press(const char* command, const Lines& lines)
    {
        // Clears just the two lists read after a press. Progress counters, cancelAfterReports and
        // the prepared notice answers stay as the caller set them, so they can be arranged before
        // the call.
        Recorder().boxes.clear();
        Recorder().orderNotices.clear();
        fill(lines);
        QTest::mouseClick(button(command), Qt::LeftButton);
        QStringList shown;
        // Notices get a prefix while other boxes keep their bare text, so a result without a
        // notice compares directly with the answer.
        for (const RecordingPresenter::Box& box : Recorder().boxes)
            shown.append(box.kind == RecordingPresenter::Box::Kind::OrderNotice ? "notice: " + box.text : box.text);
        return shown;
    }

private slots:
    // Number puts this separator into the expected answers; with an empty one "331.9" would become
    // "3319".
    void initTestCase() { QVERIFY(!QLocale::system().decimalPoint().isEmpty()); }

    void noticeAfterTheAnswer_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("enteredOrder");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("enteredAnswer");  // empty: no notice

        // As entered, the cross products are 600 + 3100 + 7400 + 2000 - 3000 = 10100, and half of
        // that is 5050. The automatic outline crosses itself, and its area is the sum of its two
        // loops.
        QTest::newRow("pentagon, Obsah") << kPentagon << "areaButton" << false
                                         << "Obsah vámi zadaného plocharu je: " + Number("4179.41162109375")
                                         << "Obsah plocharu v pořadí zadání je: 5050";
        // The automatic perimeter fits an outline with [100;10] and [90;40] swapped: 50 + 31.62 +
        // 108.17 + 64.03 + 78.10 = 331.92. As entered, the first and third sides are 41.23 and
        // 78.10 instead of 50 and 108.17, which gives about 293.09.
        QTest::newRow("pentagon, Obvod") << kPentagon << "perimeterButton" << false
                                         << "Obvod vámi zadaného plocharu je: " + Number("331.923065185547")
                                         << "Obvod plocharu v pořadí zadání je: " + Number("293.090087890625");
        // Repeating the first vertex closes the outline and must not count as the polygon touching
        // itself, or the notice would be missing here.
        QTest::newRow("pentagon closed by its first vertex, Obsah")
            << kClosedPentagon << "areaButton" << false
            << "Obsah vámi zadaného plocharu je: " + Number("4179.41162109375")
            << "Obsah plocharu v pořadí zadání je: 5050";
        QTest::newRow("pentagon closed by its first vertex, Obvod")
            << kClosedPentagon << "perimeterButton" << false
            << "Obvod vámi zadaného plocharu je: " + Number("331.923065185547")
            << "Obvod plocharu v pořadí zadání je: " + Number("293.090087890625");
        QTest::newRow("triangle in order") << Lines{"[0;0]", "[40;0]", "[0;30]"} << "areaButton" << false
                                           << "Obsah vámi zadaného plocharu je: 600" << QString();
        QTest::newRow("square in order") << Lines{"[10;0]", "[10;10]", "[0;10]", "[0;0]"} << "perimeterButton" << false
                                         << "Obvod vámi zadaného plocharu je: 40" << QString();
        // The same outline whatever its starting corner or direction, so the automatic order
        // measures the polygon that was entered and there is nothing to report.
        QTest::newRow("square from another corner, the other way")
            << Lines{"[0;0]", "[0;10]", "[10;10]", "[10;0]"} << "areaButton" << false
            << "Obsah vámi zadaného plocharu je: 100" << QString();
        // The sides [0;0]-[10;10] and [10;0]-[0;10] meet at [5;5], so the entered order is no
        // simple polygon and gets no notice, although the automatic order measures a different
        // outline, the square of area 100.
        QTest::newRow("entered order crosses itself") << Lines{"[0;0]", "[10;10]", "[10;0]", "[0;10]"} << "areaButton"
                                                      << false << "Obsah vámi zadaného plocharu je: 100" << QString();
        // [10;0] comes twice, so the entered outline touches itself and is not simple: no notice,
        // as with the crossing above.
        QTest::newRow("entered order repeats a vertex")
            << Lines{"[0;0]", "[10;0]", "[10;10]", "[10;0]", "[0;10]"} << "areaButton" << false
            << "Obsah vámi zadaného plocharu je: 100" << QString();
        // With the option on, the entered order is what gets measured, so the answer itself is
        // 5050 and no other order is left to mention.
        QTest::newRow("pentagon, entered order on, Obsah")
            << kPentagon << "areaButton" << true << "Obsah vámi zadaného plocharu je: 5050" << QString();
        QTest::newRow("pentagon, entered order on, Obvod")
            << kPentagon << "perimeterButton" << true
            << "Obvod vámi zadaného plocharu je: " + Number("293.090087890625") << QString();
    }
    void noticeAfterTheAnswer()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, command);
        QFETCH(bool, enteredOrder);
        QFETCH(QString, answer);
        QFETCH(QString, enteredAnswer);
        // The option is off at the start of a test, so activating it once turns it on.
        if (enteredOrder)
            Activate(action("keepEnteredOrderAction"));
        const QStringList shown = press(command.toUtf8().constData(), lines);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first(), answer);  // the specified box first, unchanged
        if (enteredAnswer.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            return;
        }
        QCOMPARE(shown.size(), 2);
        // value(0) gives an empty string if no notice was recorded, so the checks below fail with
        // a message instead of reading past the end of the list.
        const QString notice = Recorder().orderNotices.value(0);
        QVERIFY2(notice.contains("seřazeny kolem středu"), qPrintable(notice));
        QVERIFY2(notice.contains("protíná nebo se dotýká sám sebe"), qPrintable(notice));
        // Splitting into lines demands that the other result has a line of its own, not merely
        // that it occurs somewhere in the text.
        QVERIFY2(notice.split('\n').contains(enteredAnswer), qPrintable(notice));
        QVERIFY(!action("keepEnteredOrderAction")->isChecked());  // "Ponechat" changes nothing
        // Declining the notice does not silence it: the next press shows both boxes again.
        QCOMPARE(press(command.toUtf8().constData(), lines).size(), 2);
        QCOMPARE(LinesOf(listLines()), lines);
    }

    void theOtherOrderIsOneStepAway()
    {
        // The first flag switches to the entered order, the second turns further notices off; here
        // just the first is given.
        Recorder().orderNoticeAnswers = {OrderNoticeAnswer{true, false}};
        // Still the automatic answer and its notice: the switch takes effect from the next press.
        QCOMPARE(press("areaButton", kPentagon).size(), 2);
        QVERIFY(action("keepEnteredOrderAction")->isChecked());
        QCOMPARE(press("areaButton", kPentagon), QStringList{"Obsah vámi zadaného plocharu je: 5050"});
        // Remembered as the menu's choice is: a new run reads it back.
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        QVERIFY(action("keepEnteredOrderAction")->isChecked());
        QCOMPARE(press("perimeterButton", kPentagon),
                 QStringList{"Obvod vámi zadaného plocharu je: " + Number("293.090087890625")});
    }

    void turnedOffByTheCheckBoxAndOnByTheMenu()
    {
        QAction* warn = action("warnOrderChangeAction");
        QVERIFY(warn->isCheckable());
        QVERIFY(warn->isChecked());  // on by default
        // The opposite pair of flags: the order stays automatic, but the notice is not to come
        // again.
        Recorder().orderNoticeAnswers = {OrderNoticeAnswer{false, true}};
        QCOMPARE(press("areaButton", kPentagon).size(), 2);
        QVERIFY(!warn->isChecked());
        QVERIFY(!action("keepEnteredOrderAction")->isChecked());
        QCOMPARE(press("areaButton", kPentagon).size(), 1);
        // The other command is silent too, as one option governs both.
        QCOMPARE(press("perimeterButton", kPentagon).size(), 1);

        // The new window is built before the assignment destroys the old one, so the choice has to
        // be stored when it is made, not when the old window goes.
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        // Looked up anew, because warn is an action of the window just replaced.
        QVERIFY(!action("warnOrderChangeAction")->isChecked());
        QCOMPARE(press("areaButton", kPentagon).size(), 1);
        Activate(action("warnOrderChangeAction"));
        QVERIFY(action("warnOrderChangeAction")->isChecked());
        QCOMPARE(press("areaButton", kPentagon).size(), 2);
    }

    // The notice's facts are looked for once the answer is shown, under the command's own progress:
    // "Zrušit" there gives up the notice, never the answer.
    void stoppedAfterTheAnswerDropsTheNoticeOnly()
    {
        // The warning is on by default, so this turns it off. The run that follows shows what the
        // answer costs in reports without a search for the notice.
        QAction* warn = action("warnOrderChangeAction");
        Activate(warn);
        QVERIFY(!warn->isChecked());
        Recorder().progressReports = 0;
        Recorder().progressLabels.clear();
        const QStringList answerOnly = press("perimeterButton", kPentagon);
        QCOMPARE(answerOnly.size(), 1);
        QCOMPARE(Recorder().progressLabels.size(), 1);
        // Counted instead of fixed, so the test does not depend on how often measuring reports. If
        // the answer took 3 reports, the second run is stopped at the 4th.
        const int answerReports = Recorder().progressReports;
        QVERIFY(answerReports >= 1);

        Activate(warn);
        QVERIFY(warn->isChecked());
        Recorder().progressReports = 0;
        Recorder().progressLabels.clear();
        Recorder().cancelAfterReports = answerReports + 1;  // the first report after the answer
        QCOMPARE(press("perimeterButton", kPentagon), answerOnly);
        // Looking for the notice opens a second progress report, which carries the same label as
        // the first.
        QCOMPARE(Recorder().progressLabels.size(), 2);
        QCOMPARE(Recorder().progressLabels.value(1), Recorder().progressLabels.value(0));

        // With stopping switched off the notice returns, which shows that the stop alone had
        // dropped it.
        Recorder().cancelAfterReports = -1;
        QCOMPARE(press("perimeterButton", kPentagon).size(), 2);
    }

    void theRealBoxIsPlainTextWithItsButtons()
    {
        Recorder().realBoxes = true;
        QMessageBox* seen = nullptr;
        bool plain = false, escapeKeeps = false, defaultKeeps = false;
        QStringList buttons;
        QString checkBox;
        // The condition also stores the box it found in seen, for the second lambda to work on. It
        // is set up before the click, which does not return while a modal box is open.
        WhenShown([&] { return seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                  [&] {
                      if (seen->objectName() != "orderNotice") {
                          seen->accept();  // the answer box comes first
                          // Forgets the accepted box, so the pointer is not kept past its use; the
                          // nested condition sets it again when the notice opens.
                          seen = nullptr;
                          WhenShown(
                              [&] { return seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                              [&] {
                                  plain = seen->textFormat() == Qt::PlainText;
                                  for (QAbstractButton* b : seen->buttons())
                                      buttons.append(b->text() + "|" + b->accessibleName());
                                  escapeKeeps = seen->escapeButton() == Find<QPushButton>(seen, "keepOrderButton");
                                  defaultKeeps = seen->defaultButton() == Find<QPushButton>(seen, "keepOrderButton");
                                  checkBox = seen->checkBox() ? seen->checkBox()->text() : QString();
                                  // Closes the notice by the key, so the options checked at the
                                  // end show what Escape really does.
                                  QTest::keyClick(seen, Qt::Key_Escape);
                              });
                      }
                  });
        fill(kPentagon);
        QTest::mouseClick(button("areaButton"), Qt::LeftButton);
        // Stays false unless the inner lambda ran, so this also fails if the notice never opened.
        QVERIFY(plain);
        QVERIFY(escapeKeeps);
        QVERIFY(defaultKeeps);
        // QMessageBox orders its buttons by the platform's layout, so they are sorted before the
        // comparison.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Ponechat|Ponechat", "Použít pořadí zadání|Použít pořadí zadání"}));
        QCOMPARE(checkBox, QString("Příště neupozorňovat"));
        QVERIFY(!action("keepEnteredOrderAction")->isChecked());
        QVERIFY(action("warnOrderChangeAction")->isChecked());
    }

    void thePreviewSaysSoBesideThePicture()
    {
        fill(kPentagon);
        QSize withNotice, afterSwitch;
        bool panelApart = false, hiddenAfter = false, switched = false;
        Lines drawnAfter;
        // Set up before the click on showButton, because the preview runs until it is closed. What
        // it shows is copied out and checked after that.
        WhenShown([] { return RunningPreview(); },
                  [&] {
                      PreviewDialog* p = preview();
                      auto* panel = Find<QFrame>(p, "orderNoticePanel");
                      auto* area = Find<QWidget>(p, "pictureArea");
                      auto* buttons = Find<QFrame>(p, "buttonPanel");
                      QCOMPARE(Find<QLabel>(p, "orderNoticeLabel")->textFormat(), Qt::PlainText);
                      panelApart = panel->isVisible() && !panel->geometry().intersects(area->geometry()) &&
                                   !panel->geometry().intersects(buttons->geometry());
                      // Measured before the switch, to be compared with the size after the panel
                      // has gone.
                      withNotice = area->size();
                      QTest::mouseClick(Find<QPushButton>(p, "useEnteredOrderButton"), Qt::LeftButton);
                      switched = action("keepEnteredOrderAction")->isChecked();
                      hiddenAfter = !panel->isVisible();
                      afterSwitch = area->size();
                      // Writes the vertices back in the "[x;y]" form of the list, so that order
                      // and values are compared with kPentagon at once.
                      for (size_t i = 0; i < p->polygon().x.size(); ++i)
                          drawnAfter.push_back("[" + std::to_string(p->polygon().x[i]) + ";" +
                                               std::to_string(p->polygon().y[i]) + "]");
                      p->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(panelApart);
        QVERIFY(switched);
        QVERIFY(hiddenAfter);
        QCOMPARE(drawnAfter, kPentagon);    // redrawn in the entered order
        QCOMPARE(withNotice, afterSwitch);  // the picture's room is the same with the line and without
        // In the preview the notice is a panel, so no message box may appear as well.
        QVERIFY(Recorder().messages().isEmpty());

        // In the entered order the preview has no such line.
        bool none = false;
        // The option switched on in the first preview still holds, so this one opens in the
        // entered order without further setup.
        WhenShown([] { return RunningPreview(); },
                  [&] {
                      // findChild finds hidden widgets too, so the panel must not exist at all
                      // here, whereas after the switch above it was merely not visible.
                      none = !preview()->findChild<QFrame*>("orderNoticePanel");
                      preview()->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(none);
    }
};

PLOCHAR_GUI_TEST_MAIN(OrderNoticeTest)
#include "OrderNoticeTest.moc"
