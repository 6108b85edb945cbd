// The windows as a window manager sees them: their place, frame hints and buttons, and message
// boxes centred on the screen. (Frames are the window system's: on the offscreen platform they are
// empty, so what is checked here is what the program asks for.)
#include "gui/preview/PreviewImage.h"
#include "gui/support/Layout.h"
#include "support/MainWindowFixture.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {

// The primary screen less what the window system reserves, such as panels, so centring is measured
// against the usable area.
QRect AvailableScreen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The real presenter while a test needs the toolkit's own message box; the recorder again after.
class RealPresenter {
public:
    // Swaps the application's presenter for the lifetime of the object. The destructor installs a
    // new RecordingPresenter instead of the previous one, so nothing recorded before this scope
    // can be read back after it.
    RealPresenter() { PlocharApplication::instance()->setPresenter(std::make_unique<Presenter>()); }
    ~RealPresenter() { PlocharApplication::instance()->setPresenter(std::make_unique<RecordingPresenter>()); }
    RealPresenter(const RealPresenter&) = delete;
    RealPresenter& operator=(const RealPresenter&) = delete;
};

// A button's text fits: the text's advance plus the style's margins and frame.
bool TextFits(const QPushButton* button)
{
    const QStyle* style = button->style();
    // The frame counts twice, once for each side, while the margin metric is added once. For a
    // text 30 wide, a margin of 6 and a frame of 2, the button needs 30 + 6 + 4 = 40.
    const double needed = QFontMetricsF(button->font()).horizontalAdvance(button->text()) +
                          style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                          2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->width() >= needed;
}

}  // namespace

class WindowsTest : public MainWindowFixture {
    Q_OBJECT

    void showPreviewOf(const Lines& lines)
    {
        // The lines must be in place before the click, since the preview is opened from the list
        // as it stands.
        listLines().replaceAll(LineStore(lines));
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
    }

private slots:
    void theMainWindowsSizeIsSettledBeforeItsNativeWindowExists()
    {
        // A window the toolkit resizes once it exists is placed by its inside, a title bar too low;
        // settled before, its frame goes to (561, 258).
        MainWindow fresh;
        // Qt sets this attribute when the native window is created, so the position checked next
        // was settled by the constructor alone.
        QVERIFY(!fresh.testAttribute(Qt::WA_WState_Created));
        QCOMPARE(fresh.pos(), QPoint(561, 258));
        const QSize before = fresh.size();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(fresh.size(), before);
        // The corner of the frame, not of the inside, has to stay at the place chosen before
        // showing; the size check above catches a resize made by showing the window.
        QCOMPARE(fresh.frameGeometry().topLeft(), QPoint(561, 258));
    }

    void windowsAskForTheTitleBarButtonsOfTheirLayout_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("close");
        QTest::newRow("preview: none") << "preview" << false;
        QTest::newRow("help: close only") << "shortcutsDialog" << true;
        QTest::newRow("About: close only") << "aboutDialog" << true;
    }
    void windowsAskForTheTitleBarButtonsOfTheirLayout()
    {
        QFETCH(QString, window);
        QFETCH(bool, close);
        Qt::WindowFlags flags;
        QWidget* parent = nullptr;
        if (window == "preview") {
            // The callback has to be registered before the click, because the preview is inspected
            // and closed while it runs, and the checks below come after that.
            WhenShown([]() -> QWidget* { return RunningPreview(); },
                      [&] {
                          // Flags and parent are copied out while the preview is running, so that
                          // nothing below has to reach into it once it is closed.
                          flags = RunningPreview()->windowFlags();
                          parent = RunningPreview()->parentWidget();
                          RunningPreview()->close();
                      });
            showPreviewOf({"[0;0]", "[40;0]", "[0;30]"});
        } else {
            // These dialogs are found as children of the main window and need not be shown: their
            // flags and parent can be read as they are.
            auto* dialog = Find<QDialog>(mainWindow.get(), qPrintable(window));
            flags = dialog->windowFlags();
            parent = dialog->parentWidget();
        }
        // A dialog owned by the main window is transient for it; the hints become its Motif hints.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QCOMPARE(parent, static_cast<QWidget*>(mainWindow.get()));
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), close);
        // Qt adds its default title bar buttons unless CustomizeWindowHint is set, so a window
        // without a close button needs this hint, and one with the button is expected to go
        // without it.
        QCOMPARE(bool(flags & Qt::CustomizeWindowHint), !close);
    }

    void aMinimisedModalWindowIsRestoredAtOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("preview") << "preview";
        QTest::newRow("help") << "shortcutsDialog";
        QTest::newRow("About") << "aboutDialog";
    }
    void aMinimisedModalWindowIsRestoredAtOnce()
    {
        // As openbox does from its minimise button: the dialog and, with it, its owner.
        QFETCH(QString, window);
        // Both start as false, so the test also fails when the callback never runs.
        bool restored = false, ownerRestored = false;
        // Used for the preview and the dialogs alike. The owner is minimised before the dialog,
        // and the dialog is closed whether or not it came back, so that a failed wait does not
        // leave it open.
        const auto minimiseAndClose = [&](QWidget* dialog) {
            mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMinimized);
            dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
            // qWaitFor keeps processing events until the dialog is no longer minimised, and gives
            // false when its time runs out.
            restored = QTest::qWaitFor([dialog] { return !dialog->isMinimized(); });
            // Read without a wait of its own: the owner has to be back by the time the dialog is.
            ownerRestored = !mainWindow->isMinimized();
            dialog->close();
        };
        if (window == "preview") {
            WhenShown([]() -> QWidget* { return RunningPreview(); }, [&] { minimiseAndClose(RunningPreview()); });
            showPreviewOf({"[0;0]", "[40;0]", "[0;30]"});
        } else {
            auto* dialog = Find<QDialog>(mainWindow.get(), qPrintable(window));
            // The pointer is captured by value because it is local to this branch; the results are
            // captured by reference, to be checked after the dialog is closed.
            WhenShown(dialog, [&, dialog] { minimiseAndClose(dialog); });
            Activate(action(window == "aboutDialog" ? "aboutAction" : "shortcutsAction"));
        }
        QVERIFY(restored);
        QVERIFY(ownerRestored);
    }

    void everyModalWindowComesBackWhenMinimisedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"message box", "error box", "question", "edit dialog", "open dialog", "save dialog"})
            QTest::newRow(window) << QString(window);
    }
    void everyModalWindowComesBackWhenMinimisedAndTheProgramGoesOn()
    {
        // The toolkit's own boxes and file dialogs, shown for real: minimised (as openbox does, with
        // their owner), each is back at once; closed, the main window takes a click again.
        QFETCH(QString, window);
        // Lives to the end of the test, so the box or file dialog opened further down is the
        // toolkit's own and not a recorded call.
        const RealPresenter real;
        // The question comes from quitting after a vertex has been added, so this row enters one
        // through the window as a user would.
        if (window == "question") {
            entryX()->setText("1");
            QTest::mouseClick(button("addButton"), Qt::LeftButton);
        } else if (window != "message box") {
            fill({window == "error box" ? "BUFFER" : "[1;1]"});
            vertexList()->setItemIndex(0);
        }
        bool shown = false, restored = false, ownerRestored = false;
        // A dialog: while a command works, what blocks the windows is modal too, but never on screen.
        WhenShown([]() -> QWidget* { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
                  [&] {
                      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                      shown = dialog != nullptr;
                      // Leaves shown false, which the first check after the command reports.
                      if (!dialog)
                          return;
                      mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMinimized);
                      dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
                      restored = QTest::qWaitFor([dialog] { return !dialog->isMinimized(); });
                      ownerRestored = !mainWindow->isMinimized();
                      // Rejecting is a way out that these dialogs share through QDialog: the
                      // question is not agreed to, and the file dialogs end without a file chosen.
                      dialog->reject();
                  });
        if (window == "message box")
            QTest::mouseClick(button("perimeterButton"), Qt::LeftButton);
        else if (window == "error box" || window == "edit dialog")
            Activate(action("editVertexAction"));
        else if (window == "question")
            Activate(action("quitAction"));
        else
            Activate(action(window == "open dialog" ? "loadAction" : "saveAsAction"));
        QVERIFY(shown);
        QVERIFY(restored);
        QVERIFY(ownerRestored);
        QVERIFY(mainWindow->isVisible());
        // Checked before the click below, so that a modal window left behind is reported as such
        // and not as a missing line.
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(nullptr));
        // Compared with the count at this point because the rows differ: the question row has
        // already added a vertex and others were filled with one line.
        const int before = listLines().count();
        entryX()->setText("5");
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QCOMPARE(listLines().count(), before + 1);
    }

    void previewButtonsFitTheirTextsAndKeepApart()
    {
        QRect fan, axes, close;
        int panelWidth = 0;
        // Collects the names of the buttons that are too narrow, so the failure message lists them
        // together instead of stopping at the first.
        QStringList cut;
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      for (const char* name : {"fanButton", "axesButton", "closeButton"})
                          if (!TextFits(Find<QPushButton>(RunningPreview(), name)))
                              cut.append(name);
                      fan = Find<QPushButton>(RunningPreview(), "fanButton")->geometry();
                      axes = Find<QPushButton>(RunningPreview(), "axesButton")->geometry();
                      close = Find<QPushButton>(RunningPreview(), "closeButton")->geometry();
                      panelWidth = Find<QFrame>(RunningPreview(), "buttonPanel")->width();
                      RunningPreview()->close();
                  });
        showPreviewOf({"[0;0]", "[40;0]", "[0;30]"});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        // Position and height are fixed, while 129 is only the least width. A fan button 140 wide
        // is compared with 140 and passes; one 120 wide is compared with 129 and fails.
        QCOMPARE(fan, QRect(8, 8, std::max(fan.width(), 129), 25));
        // QRect::right() is the last pixel inside, x + width - 1, hence the + 1. With the fan
        // button 129 wide, right() is 136 and the axes button starts at 144, leaving a gap of 7.
        QCOMPARE(axes.x(), fan.right() + 1 + 7);
        QCOMPARE(close.right() + 1, panelWidth - 10);
        // The first two buttons are laid out from the left and the last from the right, so wider
        // texts could make them meet in the middle.
        QVERIFY(axes.right() < close.x());
    }

    void placeButtonGrowsOnlyForALongerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        QTest::newRow("Ok in 43 px") << "Ok" << false;
        QTest::newRow("Rozdělit na trojúhelníky in 43 px") << "Rozdělit na trojúhelníky" << true;
    }
    void placeButtonGrowsOnlyForALongerText()
    {
        QFETCH(QString, text);
        QFETCH(bool, grows);
        QWidget panel;
        // The button has no font of its own and inherits this one from its parent, so its text is
        // measured in the program's font.
        panel.setFont(UiFont());
        auto* button = new QPushButton(text, &panel);
        // Asks for 43 px; the returned width is the one really used, and it exceeds 43 just when
        // the text does not fit.
        const int width = PlaceButton(button, 5, 6, 43, 21);
        QCOMPARE(button->pos(), QPoint(5, 6));
        QCOMPARE(button->width(), width);
        QCOMPARE(width > 43, grows);
        QVERIFY(TextFits(button));
    }

    void theAboutBoxAndMessageBoxesAreCentredOnTheScreen()
    {
        AboutDialog* about = aboutDialog();
        QRect aboutFrame;
        WhenShown(about, [&] {
            aboutFrame = about->frameGeometry();
            about->close();
        });
        Activate(action("aboutAction"));
        const QPoint centre = AvailableScreen().center();
        // QRect::center() rounds to whole pixels, so a difference of one pixel in one direction is
        // accepted: (1, 0) passes, (1, 1) has length 2 and fails.
        QVERIFY2((aboutFrame.center() - centre).manhattanLength() <= 1, "About");

        RealPresenter real;
        QRect boxFrame;
        QString boxText;
        WhenShown([]() -> QWidget* { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                  [&] {
                      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                      if (box) {
                          boxFrame = box->frameGeometry();
                          boxText = box->text();
                      }
                      // Outside the check for a message box, so that a modal window of another
                      // kind is closed too and does not hold up ShowMessage.
                      QApplication::activeModalWidget()->close();
                  });
        ShowMessage(QString("Obsah vámi zadaného plocharu je: 600"));
        // Also shows that the box appeared at all: otherwise boxText would still be empty.
        QCOMPARE(boxText, QString("Obsah vámi zadaného plocharu je: 600"));
        QVERIFY2((boxFrame.center() - centre).manhattanLength() <= 1, "message box");
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class.
PLOCHAR_GUI_TEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
