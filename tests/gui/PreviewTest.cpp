// The show command and the preview window: size, place, picture and toggles.
#include "gui/PreviewImage.h"
#include "support/MainWindowFixture.h"

#include <cmath>

namespace {

// The preview dialog of the running show command; the tests below act only while it is shown.
PreviewDialog* preview()
{
    PreviewDialog* running = RunningPreview();
    if (!running)
        qFatal("no preview dialog is running");
    return running;
}

void click(const char* button) { QTest::mouseClick(Find<QPushButton>(preview(), button), Qt::LeftButton); }

// Acts inside the preview dialog the show command opens, then closes it with "Zavřít".
void WhenPreviewShown(std::function<void()> action)
{
    WhenShown([]() -> QWidget* { return RunningPreview(); }, [action] {
        action();
        click("closeButton");
    });
}

Canvas& canvas() { return Find<PreviewImage>(preview(), "picture")->canvas(); }

std::vector<uint8_t> picture()
{
    const Canvas& drawn = canvas();
    return {drawn.bits(), drawn.bits() + size_t(drawn.width()) * drawn.height()};
}

bool black(int x, int y) { return canvas().pixel(x, y) == Canvas::Black; }

// The working copy (translated, in list order) written as vertex lines.
Lines workingCopy(const Polygon& polygon)
{
    Lines lines;
    const VertexTable& table = polygon.workingCopy;
    for (int i = 0; i < table.count(); ++i)
        lines.push_back("[" + std::to_string(table.x[i]) + ";" + std::to_string(table.y[i]) + "]");
    return lines;
}

}  // namespace

class PreviewTest : public MainWindowFixture {
    Q_OBJECT

    void show(const Lines& lines)
    {
        listLines().replaceAll(std::vector<std::string>(lines));
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
    }

private slots:
    void windowSizeFollowsTheExtents_data()
    {
        QTest::addColumn<Lines>("list");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Lines>("expectedWorkingCopy");
        QTest::newRow("narrow: raised to 400") << Lines{"[0;0]", "[100;0]", "[100;50]"} << QSize(400, 137)
                                               << Lines{"[0;0]", "[100;0]", "[100;50]"};
        QTest::newRow("negative x widens") << Lines{"[-100;0]", "[400;0]", "[100;200]"} << QSize(550, 287)
                                           << Lines{"[0;0]", "[500;0]", "[200;200]"};
        QTest::newRow("negative y heightens") << Lines{"[0;-20]", "[10;0]", "[0;30]"} << QSize(400, 137)
                                              << Lines{"[0;0]", "[10;20]", "[0;50]"};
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
        QCOMPARE(closeButton, QPoint(client.width() - 75 - 10, 6));
        QCOMPARE(shownWorkingCopy, expectedWorkingCopy);
        QCOMPARE(PreviewDialogsAlive(), 0);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void tooFewVerticesShowNoWindow()
    {
        show({"[1;1]", "[2;2]"});
        show({});
        QCOMPARE(Recorder().messages(), (QStringList{"Plochar musí být definován nejméně třemi body !",
                                                     "Není co zobrazit - nejprve zadejte hodnoty !"}));
        QCOMPARE(PreviewDialogsAlive(), 0);
    }

    void theSquaresPictureForEveryCombinationOfToggles()
    {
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
        const auto check = [&](const char* state, int which) {
            for (const Probe& probe : probes) {
                const bool expected = which == 0 ? probe.blackWithout : which == 1 ? probe.withAxes : probe.withFan;
                const int y = probe.y == 0 ? 0 : probe.y - 150 + canvas().height();
                const int x = probe.x < 0 ? canvas().width() - 1 : probe.x;
                if (black(x, y) != expected)
                    QFAIL(qPrintable(QString("%1: %2 at (%3,%4)").arg(state, probe.what).arg(x).arg(y)));
            }
        };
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
            afterTwoAxesToggles = picture();
            click("fanButton");
            check("fan", 2);
            click("axesButton");
            QVERIFY(preview()->showAxes() && preview()->showFan());
            // Both: the axes' lines and the fan's lines together.
            const int shift = canvas().height() - 150;
            QVERIFY(black(50, 120 + shift) && black(20, 100 + shift) && black(75, 125 + shift) && black(25, 75 + shift));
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
        bool flagsAfter = true;
        WhenPreviewShown([&] {
            before = picture();
            click("fanButton");
            click("axesButton");
            after = picture();
            flagsAfter = preview()->showAxes() || preview()->showFan();
        });
        show({"[0;0]", "[10;0]", "[10;10]", "[5;8]", "[0;10]"});
        const QString refusal = "Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů";
        QCOMPARE(Recorder().messages(), (QStringList{refusal, refusal}));
        QVERIFY(before == after);
        QVERIFY(!flagsAfter);

        bool flagsOfTheSecond = true;
        WhenPreviewShown([&] {
            click("axesButton");  // a convex one: axes on
        });
        show({"[0;0]", "[10;0]", "[10;10]", "[0;10]"});
        WhenPreviewShown([&] { flagsOfTheSecond = preview()->showAxes() || preview()->showFan(); });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(!flagsOfTheSecond);
    }

    void stoppingTheConvexityTestLeavesFlagsAndPicture()
    {
        // A convex polygon in drawing order with enough diagonals for the test to report progress.
        Lines lines;
        const int n = 1200;
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * M_PI * (k + 0.25) / n;
            lines.push_back("[" + std::to_string(std::lround(200000 + 100000 * std::cos(angle))) + ";" +
                            std::to_string(std::lround(200000 + 100000 * std::sin(angle))) + "]");
        }
        bool axesAfterFirst = false, axesAfterStopped = true;
        std::vector<uint8_t> before, after;
        int reportsOfTheFirst = 0;
        WhenPreviewShown([&] {
            click("axesButton");
            axesAfterFirst = preview()->showAxes();
            reportsOfTheFirst = Recorder().progressReports;
            before = picture();
            Recorder().progressReports = 0;
            Recorder().cancelAfterReports = 1;
            click("axesButton");
            axesAfterStopped = preview()->showAxes();
            after = picture();
        });
        show(lines);
        QVERIFY(axesAfterFirst);
        QVERIFY(reportsOfTheFirst > 1);
        QVERIFY(axesAfterStopped);
        QVERIFY(before == after);
        QCOMPARE(Recorder().progressLabels.size(), 2);
        QVERIFY(Recorder().messages().isEmpty());
    }

    void runningOutOfMemoryIsOneMessageAndKeepsEverything()
    {
        const Lines square = {"[0;0]", "[10;0]", "[10;10]", "[0;10]"};
        bool fanAfter = true;
        std::vector<uint8_t> before, after;
        WhenPreviewShown([&] {
            before = picture();
            Recorder().outOfMemoryAtProgress = true;
            click("fanButton");
            fanAfter = preview()->showFan();
            after = picture();
        });
        show(square);
        QCOMPARE(Recorder().errors(), QStringList{"Nedostatek paměti."});
        QVERIFY(!fanAfter);
        QVERIFY(before == after);
        QCOMPARE(listLines().lines(), square);
    }

    void farAwayVerticesAreClippedWithoutOverflow()
    {
        // A span the shift cannot hold opens no window at all.
        show({"[-2147483648;-2147483648]", "[2147483647;0]", "[0;2147483647]", "[-5;0]"});
        QCOMPARE(Recorder().messages(), QStringList{"Rozpětí souřadnic je příliš velké !"});
        QCOMPARE(PreviewDialogsAlive(), 0);
        Recorder().reset();
        QSize shown;
        WhenPreviewShown([&] {
            shown = preview()->frameGeometry().size();
            click("fanButton");  // the fan reaches far beyond the picture
        });
        show({"[0;0]", "[2147483647;0]", "[2147483647;2147483647]", "[0;2147483647]"});
        QVERIFY(Recorder().boxes.isEmpty());
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(shown, screen);  // limited to the screen, as a window system limits a window
    }
};

PLOCHAR_GUI_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
