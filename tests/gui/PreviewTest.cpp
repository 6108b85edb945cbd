// The show command and the preview window: size, place, picture and toggles.
#include "gui/preview/PreviewImage.h"
#include "gui/support/ProgressDialog.h"
#include "support/ConvexLatticePolygon.h"
#include "support/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace {

// Looks the button up in the running preview, so it may be called just while one is open.
void click(const char* button) { QTest::mouseClick(Find<QPushButton>(preview(), button), Qt::LeftButton); }

// Acts inside the preview dialog the show command opens, then closes it with "Zavřít".
void WhenPreviewShown(std::function<void()> action)
{
    // Has to be called before the show command: the click on "showButton" returns once the preview
    // has closed. A check failing in the action returns from the action alone, so the closing
    // click still happens.
    WhenShown([]() -> QWidget* { return RunningPreview(); },
              [action] {
                  action();
                  click("closeButton");
              });
}

// Refers to the running preview's own canvas, so nothing may hold on to it after the preview
// closes; picture() gives a copy that may be kept.
Canvas& canvas() { return Find<PreviewImage>(preview(), "picture")->canvas(); }

std::vector<uint8_t> picture()
{
    const Canvas& drawn = canvas();
    // A snapshot of all pixels, one byte each, for comparing a picture before and after a click.
    // The width is widened to size_t before the product, so a large picture cannot overflow int.
    return {drawn.bits(), drawn.bits() + size_t(drawn.width()) * drawn.height()};
}

bool black(int x, int y) { return canvas().pixel(x, y) == Canvas::Black; }

// The working copy (translated, in list order) written as vertex lines.
Lines workingCopy(const Polygon& polygon)
{
    Lines lines;
    // The preview shifts the polygon so that its smallest x and y aren't below 0: [-100;0],
    // [400;0], [100;200] is read back as [0;0], [500;0], [200;200].
    const VertexTable& table = polygon.workingCopy;
    for (int i = 0; i < table.count(); ++i)
        lines.push_back("[" + std::to_string(table.x[i]) + ";" + std::to_string(table.y[i]) + "]");
    return lines;
}

// A convex polygon in drawing order on a circle, with enough diagonals for the test to report
// progress and finish in a few milliseconds.
Lines CircleLines(int n)
{
    Lines lines;
    for (int k = 0; k < n; ++k) {
        // Centre 2,000,000 and radius 1,000,000 keep the coordinates between 1,000,000 and
        // 3,000,000, so none is negative. The quarter step keeps the vertices off the circle's
        // four extremes when n is divisible by 4. For n = 4000 there are 4000 * 3997 / 2, about 8
        // million diagonals.
        const double angle = 2 * M_PI * (k + 0.25) / n;
        lines.push_back("[" + std::to_string(std::lround(2000000 + 1000000 * std::cos(angle))) + ";" +
                        std::to_string(std::lround(2000000 + 1000000 * std::sin(angle))) + "]");
    }
    return lines;
}

// 100,000 vertices of a convex polygon: its convexity test decides 5 * 10^9 diagonals, minutes of work.
const Lines& HundredThousandVertices()
{
    // Built at the first call and shared by the tests that use it.
    static const Lines lines = ConvexLatticePolygon(100'000);
    return lines;
}

// The real presenter while a test needs the real progress dialog; the recorder again after.
class RealPresenter {
public:
    // The presenter is exchanged for the whole application, so an object of this class should live
    // just as long as the real dialog is needed.
    RealPresenter() { PlocharApplication::instance()->setPresenter(std::make_unique<Presenter>()); }
    // Installs a new recorder, not the one that was there before: what had been recorded earlier
    // doesn't come back with it.
    ~RealPresenter() { PlocharApplication::instance()->setPresenter(std::make_unique<RecordingPresenter>()); }
    // Not copyable: the copy's destructor would put a recorder back while the first object still
    // needs the real presenter.
    RealPresenter(const RealPresenter&) = delete;
    RealPresenter& operator=(const RealPresenter&) = delete;
};

// Null while no preview runs or it has no progress dialog yet, so WhenShown can ask it before the
// dialog exists. The dialog is looked for among the preview's descendants.
QProgressDialog* RunningProgressDialog()
{
    PreviewDialog* running = RunningPreview();
    return running ? running->findChild<QProgressDialog*>() : nullptr;
}

// The picture DrawPreview gives the running preview's polygon on a canvas of its picture's size.
std::vector<uint8_t> ExpectedPicture(PreviewToggles toggles, PreviewScale scale)
{
    // Takes its size from the shown picture, so comparing the two proves the drawing but not the
    // size; the window's size is compared separately, with OuterSizeAt.
    Canvas expected(canvas().width(), canvas().height());
    DrawPreview(expected, preview()->polygon(), toggles, scale);
    return {expected.bits(), expected.bits() + size_t(expected.width()) * expected.height()};
}

// Ctrl and a key, or Ctrl and the wheel, as one character of a table row:
// + = - 0 Ctrl with that key; k the keypad's +; ) Ctrl+Shift+0; u d a wheel notch up, down;
// h half a notch up; p + without Ctrl; w a notch up without Ctrl.
void Zoom(QChar action)
{
    // Sent to the window: a test's event is not passed on from the picture, as the window system's is.
    const auto wheel = [](int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(preview()->width() / 2.0, 10);
        // The angle is in eighths of a degree, Qt's unit: 120 is one notch of a common wheel, 60
        // half of one. The pixel delta is left empty, so the preview has just the angle to go by.
        QWheelEvent event(at, preview()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview(), &event);
    };
    // The preview's own focus, which keys reach once the window is active.
    QWidget* focused = preview()->focusWidget() ? preview()->focusWidget() : preview();
    switch (action.unicode()) {
    case '+':
        QTest::keyClick(focused, Qt::Key_Plus, Qt::ControlModifier);
        break;
    case '=':
        QTest::keyClick(focused, Qt::Key_Equal, Qt::ControlModifier);
        break;
    case '-':
        QTest::keyClick(focused, Qt::Key_Minus, Qt::ControlModifier);
        break;
    case '0':
        QTest::keyClick(focused, Qt::Key_0, Qt::ControlModifier);
        break;
    case 'k':
        QTest::keyClick(focused, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        break;
    case ')':
        // On a Czech keyboard the digits of the top row are typed with Shift, so Ctrl+0 arrives
        // with Shift held as well.
        QTest::keyClick(focused, Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case 'p':
        QTest::keyClick(focused, Qt::Key_Plus);
        break;
    case 'u':
        wheel(120, Qt::ControlModifier);
        break;
    case 'd':
        wheel(-120, Qt::ControlModifier);
        break;
    case 'h':
        wheel(60, Qt::ControlModifier);
        break;
    case 'w':
        wheel(120, Qt::NoModifier);
        break;
    default:
        // Ends the program, so a mistyped character in a table row cannot pass as an action that
        // does nothing.
        qFatal("no zoom action %c", char(action.unicode()));
    }
}

// The whole window's size, as PreviewWindowSize works it out for the running preview's polygon on
// this screen. Needs the preview open, so the tests call it inside their actions.
QSize OuterSizeAt(PreviewScale scale)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const PreviewSize size =
        PreviewWindowSize(preview()->polygon().listExtents, screen.width(), screen.height(), scale);
    return {size.width, size.height};
}

}  // namespace

class PreviewTest : public MainWindowFixture {
    Q_OBJECT

    void show(const Lines& lines)
    {
        // Any action for the preview must already be armed when this is called. The lines go into
        // the list directly, and the click comes back after the preview has closed, or at once
        // after a message if none opened.
        listLines().replaceAll(LineStore(lines));
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
    }

private slots:
    void windowSizeFollowsTheExtents_data()
    {
        QTest::addColumn<Lines>("list");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Lines>("expectedWorkingCopy");
        // The window is the span plus 50 across and plus 87 down, and at least 400 wide: 100 + 50
        // = 150 is raised to 400, and 50 + 87 = 137.
        QTest::newRow("narrow: raised to 400")
            << Lines{"[0;0]", "[100;0]", "[100;50]"} << QSize(400, 137) << Lines{"[0;0]", "[100;0]", "[100;50]"};
        // The span runs from -100 to 400, so the width is 500 + 50 = 550 and the height 200 + 87 =
        // 287. The working copy is moved right by 100.
        QTest::newRow("negative x widens")
            << Lines{"[-100;0]", "[400;0]", "[100;200]"} << QSize(550, 287) << Lines{"[0;0]", "[500;0]", "[200;200]"};
        // From -20 to 30 the span is 50, hence 50 + 87 = 137; the working copy is moved up by 20.
        // Across, 10 + 50 is raised to 400.
        QTest::newRow("negative y heightens")
            << Lines{"[0;-20]", "[10;0]", "[0;30]"} << QSize(400, 137) << Lines{"[0;0]", "[10;20]", "[0;50]"};
    }
    void windowSizeFollowsTheExtents()
    {
        QFETCH(Lines, list);
        QFETCH(QSize, size);
        QFETCH(Lines, expectedWorkingCopy);
        QSize shown, image, client;
        QPoint place, closeButton;
        Lines shownWorkingCopy;
        WhenPreviewShown([&] {
            // frameGeometry() includes the platform's frame and title bar, size() doesn't. The
            // rule for the window's size is checked on the former, the layout inside on the
            // latter.
            shown = preview()->frameGeometry().size();
            client = preview()->size();
            image = Find<PreviewImage>(preview(), "picture")->size();
            place = preview()->pos();
            closeButton = Find<QPushButton>(preview(), "closeButton")->pos();
            shownWorkingCopy = workingCopy(preview()->polygon());
        });
        show(list);
        QCOMPARE(shown, size);
        // The frame and title bar are the platform's: the image fills the client area above the panel.
        QCOMPARE(image, QSize(client.width(), client.height() - 37));
        QCOMPARE(place, QPoint(0, 0));
        // The button is 75 wide and 10 from the right: at a client width of 400 its left edge is
        // at 315. The 6 is measured from its parent, as QWidget::pos() is.
        QCOMPARE(closeButton, QPoint(client.width() - 75 - 10, 6));
        QCOMPARE(shownWorkingCopy, expectedWorkingCopy);
        // Closing must destroy the dialog, not just hide it.
        QCOMPARE(PreviewDialogsAlive(), 0);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void tooFewVerticesShowNoWindow()
    {
        // No action is armed, since no preview may open. Two vertices and an empty list get
        // different messages, checked below in the order of the two calls.
        show({"[1;1]", "[2;2]"});
        show({});
        QCOMPARE(Recorder().messages(), (QStringList{"Plochar musí být definován nejméně třemi body !",
                                                     "Není co zobrazit - nejprve zadejte hodnoty !"}));
        QCOMPARE(PreviewDialogsAlive(), 0);
    }

    void theSquaresPictureForEveryCombinationOfToggles()
    {
        // The square's centre (50,50) is at column 50, row 150 - 50 = 100, where the axes cross
        // and the fan starts. The fan's probes lie halfway to a corner: between (50,50) and
        // (100,0) is (75,25), so column 75, row 125. That line also passes (99,1), the pixel
        // inside the mark at (100,0) which just the fan blackens.
        struct Probe {
            const char* what;
            int x, y;
            bool blackWithout, withAxes, withFan;  // black when: neither toggle, axes alone, fan alone
        };
        // The square (0,0)-(100,100): vertex (x, y) sits at column x, row H - y. Rows below are
        // written for H = 150 and moved with the image's real height; row 0 is the frame's.
        const Probe probes[] = {
            {"frame, top row", 200, 0, true, true, true},
            {"frame, right column", -1, 75, true, true, true},  // -1: the last column
            {"frame, bottom row", 200, 149, true, true, true},
            {"background", 200, 75, false, false, false},
            {"mark at (100,100), outline", 98, 49, true, true, true},
            {"mark at (100,100), right edge", 101, 49, true, true, true},
            {"mark at (100,100), top edge", 99, 48, true, true, true},
            {"mark at (100,100), inside", 99, 49, false, false, false},
            {"mark at (100,100), corner untouched", 98, 48, false, false, false},
            {"mark at (0,0), upper half", 1, 149, true, true, true},
            {"mark at (100,0), inside erases the frame", 99, 149, false, false, true},
            {"outline, right edge", 100, 120, true, true, true},
            {"outline, top edge", 30, 50, true, true, true},
            {"outline, left edge", 0, 120, true, true, true},
            {"vertical axis", 50, 120, false, true, false},
            {"horizontal axis", 20, 100, false, true, false},
            {"fan centre", 50, 100, false, true, true},
            {"fan to (100,0)", 75, 125, false, false, true},
            {"fan to (0,100)", 25, 75, false, false, true},
        };
        // which picks the expected column: 0 neither toggle, 1 the axes, 2 the fan. The first
        // probe that differs is reported and ends this check.
        const auto check = [&](const char* state, int which) {
            for (const Probe& probe : probes) {
                const bool expected = which == 0 ? probe.blackWithout : which == 1 ? probe.withAxes : probe.withFan;
                // The window is 100 + 87 = 187 high, so the image is 187 - 37 = 150 without a
                // title bar. If the platform took 30 for one, the image would be 120 high and row
                // 120 would become 90. Row 0 stays where it is, at the top.
                const int y = probe.y == 0 ? 0 : probe.y - 150 + canvas().height();
                const int x = probe.x < 0 ? canvas().width() - 1 : probe.x;
                if (black(x, y) != expected)
                    QFAIL(qPrintable(QString("%1: %2 at (%3,%4)").arg(state, probe.what).arg(x).arg(y)));
            }
        };
        // Set at the very end of the action: a check that fails in there leaves the action early,
        // and this stays false.
        bool checked = false;
        std::vector<uint8_t> first, afterTwoAxesToggles, both;
        WhenPreviewShown([&] {
            QCOMPARE(canvas().height(), preview()->height() - 37);
            QVERIFY(!preview()->showAxes() && !preview()->showFan());
            check("first picture", 0);
            first = picture();
            click("axesButton");
            QVERIFY(preview()->showAxes());
            check("axes", 1);
            click("axesButton");
            // Switching the axes off has to give back the first picture exactly, including the
            // pixels the axes had covered.
            afterTwoAxesToggles = picture();
            click("fanButton");
            check("fan", 2);
            click("axesButton");
            QVERIFY(preview()->showAxes() && preview()->showFan());
            // Both: the axes' lines and the fan's lines together.
            const int shift = canvas().height() - 150;
            QVERIFY(black(50, 120 + shift) && black(20, 100 + shift) && black(75, 125 + shift) &&
                    black(25, 75 + shift));
            checked = true;
        });
        show({"[0;0]", "[100;0]", "[100;100]", "[0;100]"});
        QVERIFY(checked);
        QVERIFY(first == afterTwoAxesToggles);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void togglesRefuseANonConvexPolygonAndEachShowStartsAfresh()
    {
        std::vector<uint8_t> before, after;
        // Starts as the failing value, so the test cannot pass if the action never runs.
        bool flagsAfter = true;
        WhenPreviewShown([&] {
            before = picture();
            click("fanButton");
            click("axesButton");
            after = picture();
            flagsAfter = preview()->showAxes() || preview()->showFan();
        });
        // [5;8] lies below the top edge from [10;10] to [0;10] and dents it, which makes the
        // polygon non-convex.
        show({"[0;0]", "[10;0]", "[10;10]", "[5;8]", "[0;10]"});
        const QString refusal = "Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů";
        // Two clicks, two messages: the second button is refused with a message of its own.
        QCOMPARE(Recorder().messages(), (QStringList{refusal, refusal}));
        QVERIFY(before == after);
        QVERIFY(!flagsAfter);

        bool flagsOfTheSecond = true;
        WhenPreviewShown([&] {
            click("axesButton");  // a convex one: axes on
        });
        show({"[0;0]", "[10;0]", "[10;10]", "[0;10]"});
        // Looks at a new preview of the same list, right after one that was closed with its axes
        // on: the flags belong to one preview and must not carry over.
        WhenPreviewShown([&] { flagsOfTheSecond = preview()->showAxes() || preview()->showFan(); });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(!flagsOfTheSecond);
    }

    void stoppingTheConvexityTestLeavesFlagsAndPicture_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::newRow("4,000 vertices") << CircleLines(4000);
        QTest::newRow("100,000 vertices") << HundredThousandVertices();
    }
    void stoppingTheConvexityTestLeavesFlagsAndPicture()
    {
        QFETCH(Lines, lines);
        bool axesAfterStopped = true;
        std::vector<uint8_t> before, after;
        int reportsOfTheStopped = 0;
        WhenPreviewShown([&] {
            before = picture();
            // Showing the preview reports progress too, so the count starts again here, with the
            // preview already open.
            Recorder().progressReports = 0;
            // Set inside the preview, or it would stop the show command's own work and not the
            // convexity test.
            Recorder().cancelAfterReports = 1;
            click("axesButton");
            reportsOfTheStopped = Recorder().progressReports;
            axesAfterStopped = preview()->showAxes();
            after = picture();
        });
        show(lines);
        // Exactly one report: after being told to stop, the test must not go on and report again.
        QCOMPARE(reportsOfTheStopped, 1);
        QVERIFY(!axesAfterStopped);
        QVERIFY(before == after);
        // The first label is the show command's, the second the convexity test's, which also
        // proves that the click did start a test.
        QCOMPARE(Recorder().progressLabels,
                 QStringList({"Připravuje se náhled…", "Zjišťuje se, zda je plochar konvexní…"}));
        // Stopping is the user's own choice, so it brings no message, unlike a polygon found to be
        // non-convex.
        QVERIFY(Recorder().messages().isEmpty());
    }

    // The polygon cannot change while its preview is open: the convexity test runs once to its end,
    // and every later press of either toggle answers at once. A stopped test has no answer to keep.
    void theConvexityAnswerIsKeptForThePolygonShown_data()
    {
        QTest::addColumn<bool>("firstStopped");
        QTest::newRow("the first test runs to its end") << false;
        QTest::newRow("the first test is stopped") << true;
    }
    void theConvexityAnswerIsKeptForThePolygonShown()
    {
        QFETCH(bool, firstStopped);
        QList<qsizetype> testsRun;
        QList<bool> axes, fan;
        WhenPreviewShown([&] {
            // Each convexity test adds one label, so the labels added since this point count the
            // tests run.
            const qsizetype before = Recorder().progressLabels.size();  // "Zobrazit"'s own
            const auto press = [&](const char* name) {
                click(name);
                // A running total, not the tests of this press alone: a press answered from the
                // kept answer leaves it unchanged.
                testsRun.append(Recorder().progressLabels.size() - before);
                axes.append(preview()->showAxes());
                fan.append(preview()->showFan());
            };
            if (firstStopped) {
                // The next test stops at its first report. The value is set back to -1 after the
                // press, so the following test runs to its end.
                Recorder().cancelAfterReports = 1;
                press("axesButton");
                Recorder().cancelAfterReports = -1;
            }
            // Axes on, fan on, axes off, fan off: both directions of both toggles after a single
            // finished test.
            press("axesButton");
            press("fanButton");
            press("axesButton");
            press("fanButton");
        });
        show(CircleLines(4000));
        // The stopped press is left out of the comparisons but its test still counts. With it the
        // totals are 1, 2, 2, 2, 2, so the last four are all first + 1 = 2; without it they are 1,
        // 1, 1, 1.
        const qsizetype first = firstStopped ? 1 : 0;
        QCOMPARE(testsRun.mid(first), QList<qsizetype>({first + 1, first + 1, first + 1, first + 1}));
        QCOMPARE(axes.mid(first), QList<bool>({true, true, false, false}));
        QCOMPARE(fan.mid(first), QList<bool>({false, true, true, false}));
        QVERIFY(Recorder().messages().isEmpty());
    }

    void theRealDialogShowsForALongTestAndStopsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Zrušit") << "button";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
    }
    void theRealDialogShowsForALongTestAndStopsIt()
    {
        QFETCH(QString, how);
        // -1 stands for a dialog that was never shown or stopped, and fails the checks below.
        qint64 shownAfter = -1, stoppedAfter = -1;
        QString label, cancelText;
        bool axesAfter = true;
        std::vector<uint8_t> before, after;
        WhenPreviewShown([&] {
            before = picture();
            // The recorder shows no dialog, so the real presenter takes its place up to the end of
            // this action and is gone before the preview is closed.
            const RealPresenter real;
            QElapsedTimer sinceClick, sinceCancel;
            // Armed before the click: the handler runs while click("axesButton") is still inside
            // the convexity test, which returns once the dialog has stopped it.
            WhenShown(RunningProgressDialog, [&] {
                shownAfter = sinceClick.elapsed();
                QProgressDialog* dialog = RunningProgressDialog();
                label = dialog->labelText();
                cancelText = dialog->findChild<QPushButton*>()->text();
                // Started before the dialog is dealt with, so the time includes the whole way from
                // the cancel to the end of the click.
                sinceCancel.start();
                if (how == "button")
                    QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
                else if (how == "escape")
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->close();
            });
            sinceClick.start();
            click("axesButton");
            // If the dialog never came up, this timer was never started and has no elapsed time to
            // give.
            stoppedAfter = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
            axesAfter = preview()->showAxes();
            after = picture();
        });
        show(HundredThousandVertices());
        QCOMPARE(label, QString("Zjišťuje se, zda je plochar konvexní…"));
        QCOMPARE(cancelText, QString("Zrušit"));
        // Seconds of work: shown as soon as an estimate is trusted, 0.1 s in (the rule is pinned on the
        // test clock in ProgressDialogTest). The bound is generous, for sanitizer builds on a loaded machine.
        QVERIFY2(shownAfter >= ProgressDialogReport::kFirstLookMs && shownAfter < 3000,
                 qPrintable(QString("shown after %1 ms").arg(shownAfter)));
        // Printed and not checked: how soon the test stops depends on the machine. The check below
        // just asks that it was stopped through the dialog.
        qInfo("the dialog was shown after %lld ms; the test stopped %lld ms after the cancel", shownAfter,
              stoppedAfter);
        QVERIFY(stoppedAfter >= 0);
        QVERIFY(!axesAfter);
        QVERIFY(before == after);
    }

    void runningOutOfMemoryIsOneMessageAndKeepsEverything()
    {
        // Kept in a variable, because the list is compared with it at the end.
        const Lines square = {"[0;0]", "[10;0]", "[10;10]", "[0;10]"};
        bool fanAfter = true;
        std::vector<uint8_t> before, after;
        WhenPreviewShown([&] {
            before = picture();
            // Set once the preview is open, so that memory runs out in the click's convexity test
            // and not while the preview is being made.
            Recorder().outOfMemoryAtProgress = true;
            click("fanButton");
            fanAfter = preview()->showFan();
            after = picture();
        });
        show(square);
        // The whole list of errors is compared, so a second message for the same failure would
        // show up here.
        QCOMPARE(Recorder().errors(), QStringList{"Nedostatek paměti."});
        QVERIFY(!fanAfter);
        QVERIFY(before == after);
        QCOMPARE(LinesOf(listLines()), square);
    }

    void farAwayVerticesAreClippedWithoutOverflow()
    {
        // A span the shift cannot hold opens no window at all.
        show({"[-2147483648;-2147483648]", "[2147483647;0]", "[0;2147483647]", "[-5;0]"});
        QCOMPARE(Recorder().messages(), QStringList{"Rozpětí souřadnic je příliš velké !"});
        QCOMPARE(PreviewDialogsAlive(), 0);
        // Forgets the message of the first part, so the check for no boxes below speaks of the
        // second polygon alone.
        Recorder().reset();
        QSize shown;
        WhenPreviewShown([&] {
            shown = preview()->frameGeometry().size();
            click("fanButton");  // the fan reaches far beyond the picture
        });
        // The span of 2147483647 is the largest a signed 32-bit number holds. Adding the window's
        // 50 or 87 pixels to it must not wrap round to a small or negative size.
        show({"[0;0]", "[2147483647;0]", "[2147483647;2147483647]", "[0;2147483647]"});
        QVERIFY(Recorder().boxes.isEmpty());
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(shown, screen);  // limited to the screen, as a window system limits a window
    }

    void enterOnAFocusedPreviewButtonPressesIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("fan");
        QTest::addColumn<bool>("axes");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Rozdělit na trojúhelníky") << "fanButton" << true << false << false;
        QTest::newRow("Zobrazit osy") << "axesButton" << false << true << false;
        QTest::newRow("Zavřít") << "closeButton" << false << false << true;
    }
    void enterOnAFocusedPreviewButtonPressesIt()
    {
        QFETCH(QString, button);
        QFETCH(bool, fan);
        QFETCH(bool, axes);
        QFETCH(bool, closed);
        bool fanAfter = false, axesAfter = false, visibleAfter = false;
        // WhenPreviewShown won't do here: it ends by clicking "closeButton", and in the last row
        // the key has already closed the preview.
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      QPushButton* focused = Find<QPushButton>(preview(), qPrintable(button));
                      // The focus is moved as the Tab key would move it, so Enter is tested the
                      // way a keyboard user meets it, on the button reached and not on another
                      // one.
                      focused->setFocus(Qt::TabFocusReason);
                      QTest::keyClick(focused, Qt::Key_Return);
                      fanAfter = preview()->showFan();
                      axesAfter = preview()->showAxes();
                      visibleAfter = preview()->isVisible();
                      // In the rows for the two toggles the window is still open and has to be
                      // closed here, or show() below would not return.
                      if (visibleAfter)
                          preview()->close();
                  });
        show({"[0;0]", "[100;0]", "[100;100]", "[0;100]"});
        QCOMPARE(fanAfter, fan);
        QCOMPARE(axesAfter, axes);
        QCOMPARE(visibleAfter, !closed);
    }

    void zoomKeysAndTheWheelSetTheScale_data()
    {
        QTest::addColumn<QString>("actions");  // one character an action: see Zoom()
        QTest::addColumn<QString>("scale");    // its label: empty at 1x
        QTest::newRow("at first") << ""
                                  << "";
        QTest::newRow("Ctrl++ three times") << "+++"
                                            << "4×";
        QTest::newRow("Ctrl+= (+ on its own key)") << "="
                                                   << "2×";
        QTest::newRow("Ctrl and the keypad's +") << "k"
                                                 << "2×";
        QTest::newRow("Ctrl+- one back") << "+++-"
                                         << "3×";
        // From 1 the scale goes to 2, back to 1, then to 1/2: below 1 the steps change the
        // divisor, so the scale never comes to 0.
        QTest::newRow("Ctrl+- goes on past 1") << "+--"
                                               << "1/2×";
        // Four steps from 1 pass 1/2, 1/3 and 1/4 and end at 1/5.
        QTest::newRow("Ctrl+- further out") << "----"
                                            << "1/5×";
        QTest::newRow("Ctrl++ back from 1/3") << "--+"
                                              << "1/2×";
        QTest::newRow("Ctrl+0 back to 1") << "+++0"
                                          << "";
        QTest::newRow("Ctrl+0 back to 1 from 1/4") << "---0"
                                                   << "";
        QTest::newRow("Ctrl+Shift+0 (0 of a Czech keyboard)") << "++)"
                                                              << "";
        // Three notches up reach 4x, one down gives 3x.
        QTest::newRow("Ctrl+wheel, a step a notch") << "uuud"
                                                    << "3×";
        QTest::newRow("Ctrl+wheel out") << "dd"
                                        << "1/3×";
        // Three times 60 is 180: the first 120 make one step to 2x, and the remaining 60 aren't
        // enough for another.
        QTest::newRow("half notches add up") << "hhh"
                                             << "2×";
        // The key and the wheel must leave the scale alone without Ctrl.
        QTest::newRow("+ without Ctrl") << "p"
                                        << "";
        QTest::newRow("the wheel without Ctrl") << "w"
                                                << "";
    }
    void zoomKeysAndTheWheelSetTheScale()
    {
        QFETCH(QString, actions);
        QFETCH(QString, scale);
        PreviewScale scaleAfter;
        QString title;
        QSize outer, expectedOuter;
        bool pictureAsScaled = false;
        WhenPreviewShown([&] {
            for (const QChar action : actions)
                Zoom(action);
            scaleAfter = preview()->scale();
            title = preview()->windowTitle();
            outer = preview()->frameGeometry().size();
            // Worked out from the scale the preview reports, and before it closes, since the
            // polygon is needed. The scale itself is compared with the row's label.
            expectedOuter = OuterSizeAt(scaleAfter);
            // {} is both toggles off, as in a preview just opened.
            pictureAsScaled = picture() == ExpectedPicture({}, scaleAfter);
        });
        show({"[0;0]", "[40;0]", "[0;30]"});
        QCOMPARE(QString::fromStdString(scaleAfter.label()), scale);
        // At 1x the label is empty and the title has no dash either.
        QCOMPARE(title, scale.isEmpty() ? QString("Náhled") : QString("Náhled – ") + scale);
        QCOMPARE(outer, expectedOuter);
        QVERIFY(pictureAsScaled);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void togglesWorkAtAnyScaleAndTheWindowGrowsUpToTheScreen()
    {
        struct Seen {
            PreviewScale scale;
            PreviewToggles toggles;
            bool asScaled;
            QSize outer, expectedOuter;
        };
        QList<Seen> seen;
        // Takes the state and what it should look like at the same moment; both expectations need
        // the running preview's polygon.
        const auto look = [&] {
            const PreviewToggles toggles{preview()->showAxes(), preview()->showFan()};
            seen.append({preview()->scale(), toggles, picture() == ExpectedPicture(toggles, preview()->scale()),
                         preview()->frameGeometry().size(), OuterSizeAt(preview()->scale())});
        };
        WhenPreviewShown([&] {
            Zoom('+');
            click("axesButton");
            look();
            // One step was made above and these are 20 more, so the scale is 1 + 1 + 20 = 22.
            for (int i = 0; i < 20; ++i)
                Zoom('+');
            click("fanButton");
            look();
            Zoom('0');
            look();
            // Goes near the upper limit without thousands of key presses; after one more step the
            // scale must be kPreviewMaxScale.
            preview()->setScale(5000);
            Zoom('+');
            look();
            // Back to 1 first, then three steps out: 1/2, 1/3, 1/4.
            Zoom('0');
            for (int i = 0; i < 3; ++i)
                Zoom('-');
            look();
        });
        show({"[0;0]", "[100;0]", "[100;100]", "[0;100]"});
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        // Checked before the entries are read by index below.
        QCOMPARE(seen.size(), 5);
        // The last look comes after all the changes of scale, so this proves that zooming keeps
        // the toggles.
        QVERIFY(seen[4].toggles.axes && seen[4].toggles.fan);
        // The scales in the order of the five looks.
        const PreviewScale scales[] = {2, 22, 1, kPreviewMaxScale, PreviewScale::Over(4)};
        for (int i = 0; i < seen.size(); ++i) {
            QVERIFY(seen[i].scale == scales[i]);
            QVERIFY2(seen[i].asScaled, seen[i].scale.label().c_str());
            QCOMPARE(seen[i].outer, seen[i].expectedOuter);
        }
        QVERIFY(seen[0].toggles.axes && !seen[0].toggles.fan);
        QVERIFY(seen[1].toggles.axes && seen[1].toggles.fan);
        QCOMPARE(seen[1].outer, screen);  // 22 x 100 units are more than the screen
        // Back at 1x the window has shrunk again: it needs just 100 + 87 = 187 pixels of height.
        QVERIFY(seen[2].outer.height() < screen.height());
        QVERIFY(Recorder().messages().isEmpty());
    }
};

PLOCHAR_GUI_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
