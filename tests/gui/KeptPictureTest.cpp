// The picture kept from the preview - saved as PNG and SVG, copied - is the one plochar-cli draw writes
// for the same polygon, scale and toggles, byte for byte, whatever frame the window system gives the
// preview: the test runs once on windows without a frame and once on windows with one
// (PLOCHAR_EXPECTED_FRAME, the frame's width and height in pixels, tells which). The window shows the
// same drawing inside its frame, anchored at the bottom left.
#include "cli/CliRun.h"
#include "gui/preview/PreviewImage.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QImage>

#include <sstream>

namespace {

// Compares three renderings of one polygon: the canvas on screen, the pictures saved and copied
// from the preview, and the files the command line's draw writes. The test sets up the preview,
// collects its output in a callback while it is open, then runs draw with the scale read back from
// it. Saved files are compared as bytes, the clipboard and the screen as 8-bit grey pixels. The
// canvas belongs to the preview, so it has to be copied before that closes.
const Canvas& shownCanvas() { return Find<PreviewImage>(preview(), "picture")->canvas(); }

std::string ReadAll(const QString& path)
{
    QFile file(path);
    // An unreadable file gives the same empty string as an empty one, so the caller checks that
    // draw's PNG is not empty before comparing; otherwise two missing files would count as equal.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The CLI's --scale for a scale: "3", "1/4".
std::string ScaleOption(PreviewScale scale)
{
    return scale.divisor() > 1 ? "1/" + std::to_string(scale.divisor()) : std::to_string(scale.factor());
}

// One leaves the preview at the scale it opens with, Two and Third set theirs, and Fitted lets the
// preview choose.
enum class Zoom { One, Two, Third, Fitted };

}  // namespace

// The test table keeps its cells as QVariant, which has to know the type. The macro must stand at
// global scope, hence after the unnamed namespace, and before the first column of Zoom.
Q_DECLARE_METATYPE(Zoom)

class KeptPictureTest : public MainWindowFixture {
    Q_OBJECT

    // plochar-cli draw on `lines` with these options into `out`; its stderr, empty when it succeeded.
    std::string draw(const Lines& lines, PreviewScale scale, bool axes, bool fan, const QString& out)
    {
        QByteArray text;
        for (const std::string& line : lines)
            text += QByteArray::fromStdString(line) + "\r\n";
        std::vector<std::string> args{"draw", "--scale", ScaleOption(scale)};
        if (axes)
            args.push_back("--axes");
        if (fan)
            args.push_back("--fan");
        args.push_back(write("vertices.txt", text).toStdString());
        // The PNG and the SVG call differ in nothing but this name, so its ending decides the
        // format.
        args.push_back(out.toStdString());
        std::istringstream in;
        std::ostringstream output, errors;
        const int code = RunCli(args, in, output, errors);
        // A failure always gives a non-empty text, even with nothing on stderr, and so does a
        // success that printed a warning. Comparing with an empty string thus rules out both.
        return code == 0 ? errors.str() : "exit " + std::to_string(code) + ": " + errors.str();
    }

private slots:
    void savedAndCopiedPicturesAreDrawsWhateverTheFrame_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<Zoom>("zoom");
        QTest::addColumn<bool>("axes");
        QTest::addColumn<bool>("fan");
        // Ordered off its boundary: not convex to the test, so no toggles.
        const Lines pentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"};
        const Lines convexPentagon{"[0;0]", "[120;-20]", "[200;60]", "[150;160]", "[30;140]"};
        const Lines hexagon{"[2;0]", "[8;0]", "[10;5]", "[8;10]", "[2;10]", "[0;5]"};
        // Spans -1500 to 1500 and -1200 to 1300, that is 3000 x 2500. At 1/3 that leaves about
        // 1000 x 833, so the rows cover a drawing larger than many screens as well as a reduced
        // one.
        const Lines wide{"[-1500;-1200]", "[1500;-1200]", "[1500;1300]", "[-1500;1300]"};
        const Lines notched{"[0;0]", "[100;0]", "[100;100]", "[50;80]", "[0;100]"};
        QTest::newRow("pentagon, 1x") << pentagon << Zoom::One << false << false;
        QTest::newRow("pentagon, 2x") << pentagon << Zoom::Two << false << false;
        QTest::newRow("convex pentagon, 2x, axes and fan") << convexPentagon << Zoom::Two << true << true;
        QTest::newRow("convex pentagon, 1/3x, axes") << convexPentagon << Zoom::Third << true << false;
        QTest::newRow("pentagon, 1/3x") << pentagon << Zoom::Third << false << false;
        QTest::newRow("pentagon, fitted") << pentagon << Zoom::Fitted << false << false;
        QTest::newRow("hexagon, 2x, fan") << hexagon << Zoom::Two << false << true;
        QTest::newRow("hexagon, fitted, axes") << hexagon << Zoom::Fitted << true << false;
        QTest::newRow("3000 x 2500 square, 1x, axes") << wide << Zoom::One << true << false;
        QTest::newRow("3000 x 2500 square, 1/3x, fan") << wide << Zoom::Third << false << true;
        QTest::newRow("3000 x 2500 square, fitted, both") << wide << Zoom::Fitted << true << true;
        QTest::newRow("notched, 1x") << notched << Zoom::One << false << false;
        QTest::newRow("notched, 2x") << notched << Zoom::Two << false << false;
    }
    void savedAndCopiedPicturesAreDrawsWhateverTheFrame()
    {
        QFETCH(Lines, lines);
        QFETCH(Zoom, zoom);
        QFETCH(bool, axes);
        QFETCH(bool, fan);
        const QString png = scratch->filePath("saved.png"), svg = scratch->filePath("saved.svg");
        PreviewScale scale;
        // An impossible size: if the callback never ran, the frame check would fail instead of
        // passing as "no frame".
        QSize frame(-1, -1);
        QImage shown, copied;
        fill(lines);
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      frame = preview()->frameGeometry().size() - preview()->geometry().size();
                      switch (zoom) {
                      case Zoom::One:
                          break;
                      case Zoom::Two:
                          preview()->setScale(2);
                          break;
                      case Zoom::Third:
                          preview()->setScale(PreviewScale::Over(3));
                          break;
                      case Zoom::Fitted:
                          preview()->fitToScreen();
                          break;
                      }
                      if (axes)
                          preview()->toggleAxes();
                      if (fan)
                          preview()->toggleFan();
                      // Read back after the zoom rather than derived from it, since in the fitted
                      // case nobody but the preview knows the result. Draw is given exactly this
                      // scale.
                      scale = preview()->scale();
                      const Canvas& drawn = shownCanvas();
                      // The QImage merely wraps the canvas's memory, one byte per pixel and no
                      // padding between rows, so the width is also the row length. copy() makes it
                      // independent of the preview, which is closed below.
                      shown =
                          QImage(drawn.bits(), drawn.width(), drawn.height(), drawn.width(), QImage::Format_Grayscale8)
                              .copy();
                      // Answers are used up in order: the first trigger of the save action writes
                      // the PNG, the second the SVG.
                      Recorder().fileAnswers = {png, svg};
                      Find<QAction>(preview(), "savePictureAction")->trigger();
                      Find<QAction>(preview(), "savePictureAction")->trigger();
                      Find<QAction>(preview(), "copyPictureAction")->trigger();
                      copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_Grayscale8);
                      preview()->close();
                  });
        // The callback runs within this click, so it must be registered before, and the variables
        // it fills can be read after.
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(Recorder().boxes.isEmpty());
        // An unset variable reads as 0, which is the frameless run.
        const int expectedFrame = qEnvironmentVariableIntValue("PLOCHAR_EXPECTED_FRAME");
        QCOMPARE(frame, QSize(expectedFrame, expectedFrame));

        QCOMPARE(draw(lines, scale, axes, fan, scratch->filePath("drawn.png")), std::string());
        QCOMPARE(draw(lines, scale, axes, fan, scratch->filePath("drawn.svg")), std::string());
        const std::string drawnPng = ReadAll(scratch->filePath("drawn.png"));
        QVERIFY(!drawnPng.empty());
        QVERIFY2(ReadAll(png) == drawnPng, "the saved PNG is draw's, byte for byte");
        QVERIFY2(ReadAll(svg) == ReadAll(scratch->filePath("drawn.svg")), "the saved SVG is draw's");
        const QImage kept =
            QImage::fromData(QByteArray::fromStdString(drawnPng)).convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(copied, kept);

        // On screen: the same drawing, its rows counted from the bottom of the room the frame leaves.
        // Only the border, drawn along the edges of each, may differ.
        const int drop = kept.height() - shown.height();
        int compared = 0;
        for (int y = 1; y + 1 < shown.height(); ++y) {
            const int keptY = y + drop;
            // Leaves out rows beyond the kept picture and its own first and last row, where its
            // border runs.
            if (keptY < 1 || keptY + 1 >= kept.height())
                continue;
            const uchar* shownRow = shown.constScanLine(y);
            const uchar* keptRow = kept.constScanLine(keptY);
            // Columns need no shift, as both drawings start at the left edge. The counter advances
            // with x, so it counts the pixels that were really compared.
            for (int x = 1; x + 1 < std::min(shown.width(), kept.width()); ++x, ++compared)
                if (shownRow[x] != keptRow[x])
                    QFAIL(qPrintable(QString("the window's pixel (%1, %2) differs from the kept one").arg(x).arg(y)));
        }
        // Without this, pictures too small or too far apart to overlap would pass with nothing
        // compared.
        QVERIFY(compared > 0);
    }
};

PLOCHAR_GUI_TEST_MAIN(KeptPictureTest)
#include "KeptPictureTest.moc"
