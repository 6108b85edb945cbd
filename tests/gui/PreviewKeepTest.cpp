// The preview beyond 1x and its picture kept: fit to the screen, scroll bars exactly when needed, a
// large picture opened on the polygon, the kept picture saved as PNG (pixel for pixel) or SVG, copied
// to the clipboard, printed to one PDF page. (KeptPictureTest compares it with plochar-cli draw's.)
#include "gui/preview/PreviewImage.h"
#include "preview/KeptPicture.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The reference points into the running preview's picture widget, so it holds just while that
// preview is open; the tests copy what they need into locals before it closes.
const Canvas& canvas() { return Find<PreviewImage>(preview(), "picture")->canvas(); }
QScrollArea* pictureArea() { return Find<QScrollArea>(preview(), "pictureArea"); }

// One byte a pixel with no padding between rows, so the width is also the bytes per line. QImage
// merely wraps the canvas's buffer here; copy() gives the result its own pixels, which may then
// outlive the preview.
QImage ImageOf(const Canvas& drawn)
{
    return QImage(drawn.bits(), drawn.width(), drawn.height(), drawn.width(), QImage::Format_Grayscale8).copy();
}

void Trigger(const char* action) { Find<QAction>(preview(), action)->trigger(); }

// The entry's key, then the entry itself: key presses reach the offscreen window only once it is
// active, which a busy machine delays (the zoom keys are pressed as keys in the preview's own tests).
void TriggerWithKey(const char* action, Qt::Key key)
{
    QAction* entry = Find<QAction>(preview(), action);
    // Both the key and the entry's place among the window's actions are checked, since a QAction's
    // shortcut works just in widgets it has been added to. A failed check returns from this helper
    // and leaves the entry untriggered.
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | key));
    QVERIFY(preview()->actions().contains(entry));
    entry->trigger();
}

// 100,000 vertices round a circle of radius 1,000,000: at 1x far larger than any screen.
Lines CircleLines(int count, double radius)
{
    Lines lines;
    for (int i = 0; i < count; ++i) {
        // With a count divisible by 4 the vertices hit the circle's extremes exactly: for 1000 and
        // radius 300, i = 0 gives [300;0] and i = 250 gives [0;300], so the extents are exactly
        // +-radius.
        const double angle = 2 * M_PI * i / count;
        lines.push_back("[" + std::to_string(std::lround(radius * std::cos(angle))) + ";" +
                        std::to_string(std::lround(radius * std::sin(angle))) + "]");
    }
    return lines;
}

}  // namespace

class PreviewKeepTest : public MainWindowFixture {
    Q_OBJECT

    // Shows the list's preview and acts in it, then closes it.
    void inPreview(const Lines& lines, std::function<void()> action)
    {
        fill(lines);
        // Armed before the click below: the click returns after the preview has closed, and the
        // tests read what the action stored straight after it.
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [action] {
                      QVERIFY(QTest::qWaitForWindowActive(preview()));
                      // A check that fails inside the action returns from the action alone, so the
                      // preview is still closed.
                      action();
                      preview()->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
    }

private slots:
    void fittingShowsAHugeCircleWholeWithoutScrollBars()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        // Each starting value is the failing one, so the test cannot pass if the action never
        // runs.
        bool barsAtOne = false, barsFitted = true;
        QString title;
        QSize outer;
        int blackInside = 0;
        inPreview(CircleLines(100'000, 1'000'000), [&] {
            barsAtOne =
                pictureArea()->horizontalScrollBar()->isVisible() && pictureArea()->verticalScrollBar()->isVisible();
            TriggerWithKey("fitToScreenAction", Qt::Key_9);
            title = preview()->windowTitle();
            outer = preview()->frameGeometry().size();
            // Either bar is enough to fail the fitted state, hence || here, where the look at 1x
            // asks for both with &&.
            barsFitted =
                pictureArea()->horizontalScrollBar()->isVisible() || pictureArea()->verticalScrollBar()->isVisible();
            const Canvas& drawn = canvas();
            // The picture's own black frame lies on its edge; counting from one pixel in keeps the
            // frame from passing for the circle.
            for (int y = 1; y + 1 < drawn.height(); ++y)
                for (int x = 1; x + 1 < drawn.width(); ++x)
                    blackInside += drawn.pixel(x, y) == Canvas::Black;
        });
        QVERIFY2(barsAtOne, "at 1x the circle is larger than the screen");
        // The extents are written smallest x, largest x, smallest y, largest y. They are worked
        // out by hand from the radius, so the title is compared with a scale that doesn't come
        // from the preview.
        const PreviewScale fit =
            FitScale(ListExtents{-1'000'000, 1'000'000, -1'000'000, 1'000'000}, screen.width(), screen.height());
        QCOMPARE(title, QString("Náhled – ") + QString::fromStdString(fit.label()));
        // The circle is 2,000,000 units high: a screen 800 pixels high, say, needs a divisor of at
        // least 2500.
        QVERIFY(fit.divisor() > 1);
        QVERIFY(outer.width() <= screen.width() && outer.height() <= screen.height());
        QVERIFY2(!barsFitted, "fitted, the whole picture is in the window");
        QVERIFY2(blackInside > 1000, "the circle is drawn");
    }

    void scrollBarsAppearExactlyWhenThePictureIsLargerThanTheWindow()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        struct Seen {
            bool horizontal, vertical;
        };
        // One entry a look, in this order: at 1x, at the widest scale that fits, one step beyond
        // it, at 1/2.
        QList<Seen> seen;
        QString fittedTitle;
        bool bottomLeft = false;
        const auto look = [&] {
            QCoreApplication::processEvents();  // the scroll bars settle once the sizes are laid out
            seen.append(
                {pictureArea()->horizontalScrollBar()->isVisible(), pictureArea()->verticalScrollBar()->isVisible()});
        };
        // 200 x 100 units: the window holds it up to the scale where the picture outgrows the screen.
        const int widest = (screen.width() - 50) / 200;
        inPreview({"[0;0]", "[200;0]", "[200;100]", "[0;100]"}, [&] {
            look();
            preview()->setScale(widest);
            look();
            preview()->setScale(widest + 1);
            look();
            // A new scale opens on the first vertex, here the origin at the picture's bottom left corner.
            bottomLeft = pictureArea()->horizontalScrollBar()->value() == 0 &&
                         pictureArea()->verticalScrollBar()->value() == pictureArea()->verticalScrollBar()->maximum() &&
                         pictureArea()->verticalScrollBar()->maximum() > 0;
            // Dragging moves the view by the mouse's way.
            QScrollBar* across = pictureArea()->horizontalScrollBar();
            const int before = across->value();
            QWidget* picture = Find<PreviewImage>(preview(), "picture");
            // The point is chosen in the viewport and turned into the picture's coordinates, so
            // the press lands on a visible part however far the view is scrolled.
            const QPoint at = picture->mapFrom(pictureArea()->viewport(), QPoint(100, 100));
            QTest::mousePress(picture, Qt::LeftButton, {}, at);
            // A move has no button of its own: the left one is given among the buttons held, which
            // is what tells a drag from a plain move. Going 40 pixels left pulls the picture
            // along, so the bar's value rises by 40.
            QMouseEvent move(QEvent::MouseMove, at - QPoint(40, 0), picture->mapToGlobal(at - QPoint(40, 0)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(picture, &move);
            QTest::mouseRelease(picture, Qt::LeftButton, {}, at - QPoint(40, 0));
            QCOMPARE(across->value(), before + 40);
            preview()->setScale(PreviewScale::Over(2));
            look();
            TriggerWithKey("fitToScreenAction", Qt::Key_9);
            fittedTitle = preview()->windowTitle();
        });
        const PreviewScale fit = FitScale(ListExtents{0, 200, 0, 100}, screen.width(), screen.height());
        QCOMPARE(fittedTitle, QString("Náhled – ") + QString::fromStdString(fit.label()));
        // Checked before the entries are read: a comparison failing inside the action ends it
        // early and leaves fewer than four.
        QCOMPARE(seen.size(), 4);
        QVERIFY(!seen[0].horizontal && !seen[0].vertical);
        // The two scales come from the screen's width alone, so at them just the horizontal bar is
        // foreseen; the vertical one depends on the screen's height.
        QVERIFY(!seen[1].horizontal);
        QVERIFY(seen[2].horizontal);
        QVERIFY(bottomLeft);
        QVERIFY(!seen[3].horizontal && !seen[3].vertical);
    }

    void aLargePictureOpensOnItsFirstVertexAndTheTitleSaysHowToFitIt()
    {
        // Spanning +-2,500,000: at 1x the picture is cut to 64 million pixels, far from the polygon's
        // bottom left corner, where nothing of it lies.
        QString opened, zoomed;
        int blackInView = 0;
        QStringList entries;
        inPreview(CircleLines(1000, 2'500'000), [&] {
            opened = preview()->windowTitle();
            QCoreApplication::processEvents();  // the scroll bars settle once the sizes are laid out
            const Canvas& drawn = canvas();
            // The part in view, in the picture's pixels: the bars' values are its top left corner
            // and the viewport gives its size. QRect's right() and bottom() are the last pixels
            // inside, hence <= in the loops, which also leave out the frame on the picture's edge.
            const QRect view(pictureArea()->horizontalScrollBar()->value(), pictureArea()->verticalScrollBar()->value(),
                             pictureArea()->viewport()->width(), pictureArea()->viewport()->height());
            for (int y = std::max(view.top(), 1); y <= std::min(view.bottom(), drawn.height() - 2); ++y)
                for (int x = std::max(view.left(), 1); x <= std::min(view.right(), drawn.width() - 2); ++x)
                    blackInView += drawn.pixel(x, y) == Canvas::Black;
            // Choosing a scale must replace the hint in the title with that scale.
            preview()->setScale(2);
            zoomed = preview()->windowTitle();
            // Just the entries that show their key in the menu are gathered, so this pins both
            // their order and that the keys can be read there.
            for (QAction* entry : Find<QMenu>(preview(), "pictureMenu")->actions())
                if (!entry->isSeparator() && !entry->shortcut().isEmpty() && entry->isShortcutVisibleInContextMenu())
                    entries.append(entry->text());
        });
        QCOMPARE(opened, QString("Náhled – větší než okno, celý ukáže Ctrl+9 (Přizpůsobit oknu)"));
        QVERIFY2(blackInView > 10, "the first vertex's mark and its edges are in view");
        QCOMPARE(zoomed, QString("Náhled – 2×"));
        QCOMPARE(entries, QStringList({"Uložit obrázek...", "Kopírovat obrázek", "Tisk...", "Přizpůsobit oknu"}));
    }

    void aPictureWiderThanTheWindowOpensWhereItsFirstVertexIs()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The values differ from each other and from 0, so none of the comparisons below can pass
        // without the action having run.
        int across = -1, acrossMost = -2, up = -1;
        QString title;
        // The first vertex at the top right of a 200 x 100 picture, one step beyond the screen's width.
        inPreview({"[200;100]", "[0;0]", "[200;0]", "[0;100]"}, [&] {
            // On a screen 800 wide the scale is 750 / 200 + 1 = 4: the picture is 800 pixels wide
            // in a window that would need 850. The first vertex is at its right end, so the view
            // has to open scrolled fully right and to the top.
            preview()->setScale((screen.width() - 50) / 200 + 1);
            QCoreApplication::processEvents();
            across = pictureArea()->horizontalScrollBar()->value();
            acrossMost = pictureArea()->horizontalScrollBar()->maximum();
            up = pictureArea()->verticalScrollBar()->value();
            title = preview()->windowTitle();
        });
        // Without a range to scroll, 0 would equal 0 in the next line and prove nothing.
        QVERIFY(acrossMost > 0);
        QCOMPARE(across, acrossMost);
        QCOMPARE(up, 0);
        // The hint belongs to a picture opened too large; here the scale was set, and the title
        // names that.
        QVERIFY(!title.contains("Ctrl+9"));
    }

    void savingWritesThePictureAsPngPixelForPixelOrAsSvg()
    {
        const QString png = scratch->filePath("picture.png"), svg = scratch->filePath("picture.svg");
        QImage kept;
        inPreview({"[0;0]", "[40;0]", "[0;30]"}, [&] {
            preview()->setScale(3);
            Find<QPushButton>(preview(), "axesButton")->click();
            // The expected picture is drawn from the running preview's polygon and scale, so it
            // must be made before the preview closes. {true, false} is axes on and fan off,
            // matching the click above.
            kept = ImageOf(KeptPictureCanvas(preview()->polygon(), {true, false}, preview()->scale()));
            // Answers for the two saves in turn. Nothing but the file name's ending differs
            // between them, and the checks below expect a PNG from the first and an SVG from the
            // second.
            Recorder().fileAnswers = {png, svg};
            TriggerWithKey("savePictureAction", Qt::Key_S);
            Trigger("savePictureAction");
        });
        QVERIFY(Recorder().boxes.isEmpty());
        QCOMPARE(Recorder().fileRequests.size(), 2);
        QCOMPARE(Recorder().fileRequests[0].filter, QString("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
        const QImage saved(png);
        QCOMPARE(saved.size(), kept.size());
        // Reading a PNG may yield another pixel format, and images of different formats don't
        // compare equal, so both sides are brought to 8-bit grey.
        QCOMPARE(saved.convertToFormat(QImage::Format_Grayscale8), kept);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("<?xml"));
        QVERIFY(text.contains(QString("width=\"%1\" height=\"%2\"").arg(kept.width()).arg(kept.height()).toUtf8()));
        // One ellipse for each vertex's mark: the triangle has three.
        QCOMPARE(text.count("<ellipse"), 3);
    }

    void aFailedSaveSaysSoAndCopyingPutsThePictureOnTheClipboard()
    {
        QSize drawn;
        inPreview({"[0;0]", "[40;0]", "[0;30]"}, [&] {
            // The size is taken while the polygon can still be reached; the clipboard is read
            // after the preview has closed, so the copied image must not depend on it.
            const PreviewSize kept = KeptPictureSize(preview()->polygon().listExtents, preview()->scale());
            drawn = QSize(kept.width, kept.height);
            // The folder doesn't exist, so the file cannot be created. Copying follows in the same
            // preview, which a failed save must leave usable.
            Recorder().fileAnswers = {scratch->filePath("missing/folder/picture.png")};
            Trigger("savePictureAction");
            TriggerWithKey("copyPictureAction", Qt::Key_C);
        });
        QCOMPARE(Recorder().errors(),
                 QStringList{"Cannot create file " + scratch->filePath("missing/folder/picture.png") + "."});
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), drawn);
    }

    void printingToAPdfFileMakesOnePage()
    {
        const QString pdf = scratch->filePath("picture.pdf");
        inPreview(CircleLines(1000, 300), [&] {
            Recorder().printToFile = pdf;
            TriggerWithKey("printPictureAction", Qt::Key_P);
        });
        QCOMPARE(Recorder().printDialogs, 1);
        QVERIFY(Recorder().boxes.isEmpty());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // A PDF's page tree is marked /Type /Pages, which the (?!s) leaves out, so just single
        // pages count. Latin-1 turns each byte into one character, so binary streams in the file
        // cannot upset the search.
        const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression(R"(/Type\s*/Page(?!s))"));
        QCOMPARE(pages, 1);
    }
};

PLOCHAR_GUI_TEST_MAIN(PreviewKeepTest)
#include "PreviewKeepTest.moc"
