// What a screen reader reads off the windows (QAccessible, the tree AT-SPI hands on): every control
// that takes the focus has a name, the entries are "X" and "Y", the list says how many vertices it
// holds, and the preview's picture is described in words that follow the picture.
#include "gui/preview/PreviewImage.h"
#include "gui/support/ProgressDialog.h"
#include "support/AccessibleTree.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QToolTip>

namespace {

// Looks the picture up in the open preview on each call; the tests here use it only from within
// inPreview.
PreviewImage* Picture() { return Find<PreviewImage>(preview(), "picture"); }

// The labels a reader announces a control by (its buddies).
QStringList LabelsOf(QWidget* control)
{
    // Qt reports a label's buddy relation from the control's side, as pairs of an interface and
    // its relation. A control without a label gives an empty list.
    QStringList labels;
    for (const auto& [label, relation] : AccessibleOf(control)->relations(QAccessible::Label))
        labels.append(label->text(QAccessible::Name));
    return labels;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. QVERIFY and QCOMPARE return only from the function or lambda they stand in: a
// failed check inside a helper marks the test as failed, but the caller carries on.
class AccessibilityTest : public MainWindowFixture {
    Q_OBJECT

    // Every control of `window` the user can reach has a name, and the walk met at least `atLeast`.
    void expectEveryReachableControlNamed(QWidget* window, int atLeast)
    {
        // The lower bound comes first because a walk that met no control would find no unnamed one
        // either, and the check below would pass without having looked at anything.
        QVERIFY2(ReachableControls(window) >= atLeast, qPrintable(window->objectName()));
        const QStringList unnamed = UnnamedReachableControls(window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("; ")));
    }

    // The preview that "Zobrazit" opens for `lines`; `read` runs in it before it closes.
    void inPreview(const Lines& lines, std::function<void()> read)
    {
        fill(lines);
        // Set by the callback. If the preview did not open, the checks in `read` would be skipped
        // in silence; the QVERIFY at the end turns that into a failure.
        bool shown = false;
        // Registered before the click because `shown` is checked as soon as the click returns: the
        // preview has to open, be read and close again within it. A failed check inside `read`
        // leaves `read` alone, so close() still runs.
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      shown = true;
                      read();
                      preview()->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(shown);
    }

private slots:
    // The rows carry a key and not a widget; the test slot builds or looks up the window for each
    // key. The numbers are lower bounds, so a window may gain controls without a change here, but
    // losing one can fail its row.
    void everyReachableControlOfEveryWindowHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("reachable");  // at least this many: the walk met the controls
        // The main window: the entries, the list, four buttons and the menu bar's entries.
        QTest::newRow("main window") << "main" << 7;
        QTest::newRow("edit dialog") << "edit" << 3;
        QTest::newRow("preview") << "preview" << 4;
        QTest::newRow("shortcuts") << "shortcuts" << 1;
        QTest::newRow("About") << "about" << 1;
        QTest::newRow("unsaved changes") << "question" << 3;
        QTest::newRow("progress dialog") << "progress" << 1;
        QTest::newRow("menu Aplikace") << "applicationMenu" << 2;
        QTest::newRow("menu Možnosti") << "optionsMenu" << 7;
        QTest::newRow("the list's menu") << "vertexMenu" << 2;
        QTest::newRow("the picture's menu") << "pictureMenu" << 4;
    }
    void everyReachableControlOfEveryWindowHasAName()
    {
        QFETCH(QString, window);
        QFETCH(int, reachable);
        if (window == "main") {
            expectEveryReachableControlNamed(mainWindow.get(), reachable);
        } else if (window == "edit") {
            expectEveryReachableControlNamed(vertexEditDialog(), reachable);
        } else if (window == "shortcuts") {
            expectEveryReachableControlNamed(shortcutsDialog(), reachable);
        } else if (window == "about") {
            expectEveryReachableControlNamed(aboutDialog(), reachable);
        } else if (window == "question") {
            // The box is built and inspected but not executed here, so the test does not wait for
            // an answer. The unique_ptr keeps it alive until the walk is done.
            const std::unique_ptr<QMessageBox> box =
                BuildUnsavedChangesQuestion("Seznam vrcholů obsahuje neuložené změny. Chcete je uložit?");
            expectEveryReachableControlNamed(box.get(), reachable);
        } else if (window == "progress") {
            // The dialog is reached through the report, so the report has to outlive the check. It
            // is shown by hand, with no computation running.
            ProgressDialogReport report(mainWindow.get(), "Počítá se obsah…");
            report.dialog().show();
            expectEveryReachableControlNamed(&report.dialog(), reachable);
        } else if (window == "preview" || window == "pictureMenu") {
            // The picture's menu is looked up inside the preview, so both keys need it open. The
            // cast gives the two branches of the conditional a common type, QWidget*.
            inPreview({"[0;0]", "[40;0]", "[0;30]"}, [&] {
                expectEveryReachableControlNamed(window == "preview" ? static_cast<QWidget*>(preview())
                                                                     : Find<QMenu>(preview(), "pictureMenu"),
                                                 reachable);
            });
        } else {
            // The remaining keys are the object names of menus in the main window. A new row whose
            // key has no branch above ends up here and is looked up as a menu.
            expectEveryReachableControlNamed(Find<QMenu>(mainWindow.get(), qPrintable(window)), reachable);
        }
    }

    void theEntriesAreXAndYTiedToTheirLabels_data()
    {
        QTest::addColumn<bool>("editDialog");
        QTest::newRow("main window") << false;
        QTest::newRow("edit dialog") << true;
    }
    void theEntriesAreXAndYTiedToTheirLabels()
    {
        QFETCH(bool, editDialog);
        // Both windows call their entries entryX and entryY, so the search has to start from the
        // window under test and not from a common parent.
        QWidget* window = editDialog ? static_cast<QWidget*>(vertexEditDialog()) : mainWindow->centralWidget();
        auto* x = Find<QLineEdit>(window, "entryX");
        auto* y = Find<QLineEdit>(window, "entryY");
        // The name is the bare letter, while the label's own text, checked below, keeps its colon.
        QCOMPARE(AccessibleName(x), QString("X"));
        QCOMPARE(AccessibleName(y), QString("Y"));
        QCOMPARE(AccessibleOf(x)->role(), QAccessible::EditableText);
        QCOMPARE(LabelsOf(x), QStringList{"X:"});
        QCOMPARE(LabelsOf(y), QStringList{"Y:"});
        // The labels keep their texts; the entries keep theirs as the value a reader reads out.
        QCOMPARE(Find<QLabel>(window, "labelX")->text(), QString("X:"));
        // The value must follow the entry's text at once, without any further call to update it.
        x->setText("-12");
        QCOMPARE(AccessibleOf(x)->text(QAccessible::Value), QString("-12"));
    }

    void theListIsNamedAndTellsHowManyVerticesItHolds()
    {
        QCOMPARE(AccessibleName(vertexList()), QString("Souřadnice vrcholů"));
        QCOMPARE(AccessibleOf(vertexList())->role(), QAccessible::List);
        // A list view offers no label relation; its label is its buddy all the same.
        QCOMPARE(Find<QLabel>(mainWindow->centralWidget(), "listLabel")->buddy(), vertexList());
        // Asks for the description anew at each use; a string stored once would not show whether
        // it follows the list.
        const auto described = [this] { return AccessibleDescription(vertexList()); };
        QCOMPARE(described(), QString("Počet vrcholů: 0"));
        // Every way the list changes: add, load, delete, edit, undo, redo, paste.
        entryX()->setText("5");
        entryY()->setText("6");
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QCOMPARE(described(), QString("Počet vrcholů: 1"));
        // Loading replaces the list: the vertex added before is gone, so the count is 3 and not 4.
        load(write("three.txt", "[0;0]\r\n[40;0]\r\n[0;30]\r\n"));
        QCOMPARE(described(), QString("Počet vrcholů: 3"));
        // Indexes start at 0, so this selects "[40;0]". Deleting it leaves 2 vertices, undo brings
        // back 3 and redo leaves 2 again.
        vertexList()->setItemIndex(1);
        mainWindow->deleteSelectedVertex();
        QCOMPARE(described(), QString("Počet vrcholů: 2"));
        mainWindow->undoListChange();
        QCOMPARE(described(), QString("Počet vrcholů: 3"));
        mainWindow->redoListChange();
        QCOMPARE(described(), QString("Počet vrcholů: 2"));
        // Two rows of tab-separated numbers, as a spreadsheet copies them. They join the two
        // vertices left by the redo, which makes 4.
        QGuiApplication::clipboard()->setText("1\t2\n3\t4\n");
        mainWindow->pasteVertices();
        QCOMPARE(described(), QString("Počet vrcholů: 4"));
        // The rows a reader walks are the lines.
        QCOMPARE(AccessibleOf(vertexList())->childCount(), 4);
        // The first line survived the deletion and the paste, so child 0 is still the first vertex
        // of the loaded file.
        QCOMPARE(AccessibleOf(vertexList())->child(0)->text(QAccessible::Name), QString("[0;0]"));
        // None of the steps above may have put up a message box.
        QVERIFY(Recorder().boxes.isEmpty());
    }

    // Each row gives a list, the order option, the steps taken in the preview and the whole
    // description expected after them. The text is compared in full, so a change to any sentence
    // of the description has to be made here as well.
    void thePreviewsPictureIsDescribedAndTheDescriptionFollowsIt_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("asEntered");
        // One letter a step: a "Zobrazit osy", f "Rozdělit na trojúhelníky", + Ctrl++, - Ctrl+-, 0 Ctrl+0.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("description");
        const Lines triangle{"[0;0]", "[40;0]", "[0;30]"};
        // The placeholder %1 takes the scale, the one part of this text that differs between the
        // triangle's rows. Width and height are the extents of the coordinates, 40 and 30.
        const QString triangleAt = "Počet vrcholů: 3. Šířka: 40, výška: 30 (v jednotkách souřadnic). Měřítko: %1. "
                                   "Obrys sám sebe neprotíná. ";
        // This sentence is expected only in rows that press a toggle. Opening the preview or
        // zooming does not bring it up, as the rows "opened" and "zoomed out" show.
        const QString convex = "Plochar prošel testem konvexnosti. ";
        QTest::newRow("opened") << triangle << false << ""
                                << triangleAt.arg("1×") + "Osy a rozdělení na trojúhelníky nejsou zobrazeny.";
        QTest::newRow("axes") << triangle << false << "a"
                              << triangleAt.arg("1×") + convex +
                                     "Osy jsou zobrazeny. Rozdělení na trojúhelníky není zobrazeno.";
        QTest::newRow("fan") << triangle << false << "f"
                             << triangleAt.arg("1×") + convex +
                                    "Osy nejsou zobrazeny. Rozdělení na trojúhelníky je zobrazeno.";
        // The second press of the axes button takes the axes away again, while the fan and the
        // sentence about convexity stay.
        QTest::newRow("both, then axes off")
            << triangle << false << "faa"
            << triangleAt.arg("1×") + convex + "Osy nejsou zobrazeny. Rozdělení na trojúhelníky je zobrazeno.";
        // Two steps in lead from 1× to 3×, and two steps out, in the next row, to 1/3×. The
        // toggles come after the zoom and must leave the scale alone.
        QTest::newRow("zoomed in twice, both toggles") << triangle << false << "++af"
                                                       << triangleAt.arg("3×") + convex +
                                                              "Osy jsou zobrazeny. Rozdělení na trojúhelníky je "
                                                              "zobrazeno.";
        QTest::newRow("zoomed out") << triangle << false << "--"
                                    << triangleAt.arg("1/3×") + "Osy a rozdělení na trojúhelníky nejsou zobrazeny.";
        QTest::newRow("zoomed and back to 1x")
            << triangle << false << "+0" << triangleAt.arg("1×") + "Osy a rozdělení na trojúhelníky nejsou zobrazeny.";
        // The pentagon entered along its boundary: the automatic order crosses itself, its own does not.
        const Lines pentagon{"[60;0]", "[100;10]", "[90;40]", "[40;100]", "[0;50]"};
        const QString pentagonIs = "Počet vrcholů: 5. Šířka: 100, výška: 100 (v jednotkách souřadnic). Měřítko: 1×. ";
        QTest::newRow("a crossing outline") << pentagon << false << ""
                                            << pentagonIs + "Obrys sám sebe protíná. "
                                                            "Osy a rozdělení na trojúhelníky nejsou zobrazeny.";
        // When the outline fails the convexity test, one sentence says that neither the axes nor
        // the fan can be shown, in place of the usual one about their state. The refusal also has
        // to appear as a message, which the end of the test checks.
        QTest::newRow("a crossing outline, a toggle refused")
            << pentagon << false << "a"
            << pentagonIs + "Obrys sám sebe protíná. Plochar neprošel testem konvexnosti: osy a rozdělení na "
                            "trojúhelníky nelze zobrazit.";
        QTest::newRow("in the entered order") << pentagon << true << "f"
                                              << pentagonIs + "Obrys sám sebe neprotíná. " + convex +
                                                     "Osy nejsou zobrazeny. Rozdělení na trojúhelníky je zobrazeno.";
        // A bow-tie in its entered order; negative coordinates are measured as drawn, shifted.
        QTest::newRow("a bow-tie, shifted") << Lines{"[-10;-10]", "[0;0]", "[0;-10]", "[-10;0]"} << true << ""
                                            << "Počet vrcholů: 4. Šířka: 10, výška: 10 (v jednotkách souřadnic). "
                                               "Měřítko: 1×. Obrys sám sebe protíná. "
                                               "Osy a rozdělení na trojúhelníky nejsou zobrazeny.";
        // The vertex [10;0] comes second and last, so the edge to [10;10] and the edge back lie on
        // each other. That counts as an outline that crosses itself, and the repeated vertex
        // counts towards the 4.
        QTest::newRow("a repeated vertex touches") << Lines{"[0;0]", "[10;0]", "[10;10]", "[10;0]"} << true << ""
                                                   << "Počet vrcholů: 4. Šířka: 10, výška: 10 (v jednotkách "
                                                      "souřadnic). Měřítko: 1×. Obrys sám sebe protíná. "
                                                      "Osy a rozdělení na trojúhelníky nejsou zobrazeny.";
    }
    void thePreviewsPictureIsDescribedAndTheDescriptionFollowsIt()
    {
        QFETCH(Lines, lines);
        QFETCH(bool, asEntered);
        QFETCH(QString, steps);
        QFETCH(QString, description);
        // Set for each row, also when false, and before the preview opens, so that the drawing
        // starts out in the wanted order.
        action("keepEnteredOrderAction")->setChecked(asEntered);
        // Filled while the preview is open and compared after it has closed. A failed comparison
        // inside the lambda would leave only the lambda, and the test would go on.
        QString described, tooltip, name;
        QAccessible::Role role{};
        inPreview(lines, [&] {
            for (const QChar step : steps) {
                // Asked for anew at each step because a click on a button can move the focus. The
                // zoom keys go to whichever control has it, so they have to work from the buttons
                // too.
                QWidget* focused = preview()->focusWidget();
                switch (step.unicode()) {
                case 'a':
                    QTest::mouseClick(Find<QPushButton>(preview(), "axesButton"), Qt::LeftButton);
                    break;
                case 'f':
                    QTest::mouseClick(Find<QPushButton>(preview(), "fanButton"), Qt::LeftButton);
                    break;
                case '+':
                    QTest::keyClick(focused, Qt::Key_Plus, Qt::ControlModifier);
                    break;
                case '-':
                    QTest::keyClick(focused, Qt::Key_Minus, Qt::ControlModifier);
                    break;
                case '0':
                    QTest::keyClick(focused, Qt::Key_0, Qt::ControlModifier);
                    break;
                default:
                    // A mistyped letter in a row stops the program; skipped quietly, it would
                    // leave the row testing fewer steps than it says.
                    qFatal("no step %c", char(step.unicode()));
                }
            }
            name = AccessibleName(Picture());
            described = AccessibleDescription(Picture());
            tooltip = Picture()->toolTip();
            role = AccessibleOf(Picture())->role();
        });
        QCOMPARE(name, QString("Obrázek plocharu"));
        QCOMPARE(described, description);
        // Sighted users get the same text as a tooltip, so the two must not drift apart.
        QCOMPARE(tooltip, description);
        QCOMPARE(role, QAccessible::Graphic);
        const QStringList refusals = Recorder().messages();
        // A row expects a message exactly when its description contains "neprošel". The convex
        // rows say "prošel", which does not contain the longer word, so they must end without a
        // message.
        QCOMPARE(refusals.isEmpty(), !description.contains("neprošel"));
    }

    void theProgressDialogsBarAndLabelAreReadable()
    {
        ProgressDialogReport report(mainWindow.get(), "Zjišťuje se, zda je plochar konvexní…");
        report.dialog().show();
        auto* bar = report.dialog().findChild<QProgressBar*>();
        // findChild returns null when there is no such child, so this has to stand before the
        // first use of the bar.
        QVERIFY(bar);
        QCOMPARE(AccessibleName(bar), QString("Zjišťuje se, zda je plochar konvexní…"));
        QCOMPARE(AccessibleOf(bar)->role(), QAccessible::ProgressBar);
        // QProgressBar ignores a value outside its range, so this relies on kSteps being at least
        // 2500.
        bar->setValue(2500);
        // Null for a control that offers no numeric value, hence the check before it is read.
        QAccessibleValueInterface* value = AccessibleOf(bar)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 2500);
        QCOMPARE(value->maximumValue().toInt(), ProgressDialogReport::kSteps);
        // The label is read as it stands, and the dialog is described by it.
        QStringList texts;
        // Collects the static texts of the whole dialog. Comparing with a list of one shows that
        // the label is read once and that no other text stands beside it.
        for (QAccessibleInterface* accessible : AccessibleTree(AccessibleOf(&report.dialog())))
            if (accessible->role() == QAccessible::StaticText)
                texts.append(accessible->text(QAccessible::Name));
        QCOMPARE(texts, QStringList{"Zjišťuje se, zda je plochar konvexní…"});
        QCOMPARE(AccessibleDescription(&report.dialog()), QString("Zjišťuje se, zda je plochar konvexní…"));
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included here, after the class. Without that include the test does not link.
PLOCHAR_GUI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
