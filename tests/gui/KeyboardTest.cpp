// Focus and keys as users of the classic desktop expect them: entries that select their text when
// the keyboard brings the focus, Enter on a focused button, the edit dialog reopening in its X entry.
#include "support/MainWindowFixture.h"

#include "gui/preview/PreviewImage.h"
#include "gui/support/ContextMenuKeys.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// The window holding the focus is active; what the offscreen platform activates, it does at once.
QWidget* FocusedWidget() { return QApplication::focusWidget(); }

}  // namespace

// Sends keys and clicks to the main window, the edit dialog and the preview, and checks where the
// focus lands, which text is selected and which command runs. Steps inside a dialog are registered
// with WhenShown before the call that opens it, and their findings are compared after it has
// closed. The reason given to setFocus matters throughout, since an entry treats focus from the
// keyboard differently from focus by mouse. Focus and menus may follow the event loop, so many
// checks wait instead of looking once.
class KeyboardTest : public MainWindowFixture {
    Q_OBJECT

    QLineEdit* editEntryX() const { return Find<QLineEdit>(vertexEditDialog(), "entryX"); }
    QLineEdit* editEntryY() const { return Find<QLineEdit>(vertexEditDialog(), "entryY"); }
    QPushButton* okButton() const { return Find<QPushButton>(vertexEditDialog(), "okButton"); }
    // Rows count from 0, so select(1) picks the second line.
    void select(int row) { vertexList()->setItemIndex(row); }

private slots:
    void theXEntryStartsWithTheFocusAndItsTextSelected()
    {
        // Waits, because the window becomes active through the event loop and the entry has no
        // focus before that.
        QTRY_COMPARE(FocusedWidget(), entryX());
        QCOMPARE(entryX()->selectedText(), QString("0"));
        // Typing replaces the selection. Were the "0" not selected, it would survive beside the
        // new characters, as in "-50".
        QTest::keyClicks(FocusedWidget(), "-5");
        QCOMPARE(entryX()->text(), QString("-5"));
        QTest::keyClick(FocusedWidget(), Qt::Key_Tab);
        QTest::keyClicks(FocusedWidget(), "7");
        QCOMPARE(entryY()->text(), QString("7"));
        QTest::keyClick(FocusedWidget(), Qt::Key_Tab);
        // The second Tab has moved on from the Y entry to the add button, so this Return adds
        // "[-5;7]" to the list.
        QTest::keyClick(FocusedWidget(), Qt::Key_Return);
        QCOMPARE(LinesOf(listLines()), Lines{"[-5;7]"});
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void theKeyboardSelectsAnEntrysTextAndAClickPlacesTheCursor_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");  // 0: a mouse click at the start of the entry
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Tab from X to Y") << "entryX" << int(Qt::Key_Tab) << "entryY"
                                         << "34";
        QTest::newRow("Shift+Tab from Y to X") << "entryY" << int(Qt::Key_Backtab) << "entryX"
                                               << "12";
        QTest::newRow("Shift+Tab from Přidat to Y") << "addButton" << int(Qt::Key_Backtab) << "entryY"
                                                    << "34";
        QTest::newRow("a click into Y") << "entryX" << 0 << "entryY"
                                        << "";
    }
    void theKeyboardSelectsAnEntrysTextAndAClickPlacesTheCursor()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(QString, selected);
        entryX()->setText("12");
        entryY()->setText("34");
        QWidget* start = Find<QWidget>(mainWindow->centralWidget(), qPrintable(from));
        // The starting widget gets its focus as from a mouse, so the setup itself does not count
        // as keyboard focus and whatever is selected later comes from the step under test.
        start->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(FocusedWidget(), start);
        auto* target = Find<QLineEdit>(mainWindow->centralWidget(), qPrintable(to));
        // Three pixels from the left edge and halfway down lies at the start of the text. A click
        // there puts the cursor down and selects nothing, which is the empty text expected in that
        // row.
        if (key == 0)
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, target->height() / 2));
        else
            QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(FocusedWidget(), target);
        QCOMPARE(target->selectedText(), selected);
    }

    void enterOnAFocusedButtonRunsItsCommand_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<Lines>("linesAfter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("previewShown");
        const Lines triangle{"[0;0]", "[40;0]", "[0;30]"};
        // The added line is "[5;6]", from the values the test puts into the entries. The other
        // rows must leave the three lines as they are.
        QTest::newRow("Přidat") << "addButton" << int(Qt::Key_Return) << Lines{"[0;0]", "[40;0]", "[0;30]", "[5;6]"}
                                << QStringList{} << false;
        // The keypad's Enter has a key code of its own, Key_Enter instead of Key_Return, so a
        // handler that knows one of them would miss the other.
        QTest::newRow("Přidat, keypad Enter") << "addButton" << int(Qt::Key_Enter)
                                              << Lines{"[0;0]", "[40;0]", "[0;30]", "[5;6]"} << QStringList{} << false;
        QTest::newRow("Zobrazit") << "showButton" << int(Qt::Key_Return) << triangle << QStringList{} << true;
        // The triangle has sides 40, 30 and 50: the perimeter is 120, and the area in the rows
        // below is 40 * 30 / 2 = 600.
        QTest::newRow("Obvod") << "perimeterButton" << int(Qt::Key_Return) << triangle
                               << QStringList{"Obvod vámi zadaného plocharu je: 120"} << false;
        QTest::newRow("Obsah") << "areaButton" << int(Qt::Key_Return) << triangle
                               << QStringList{"Obsah vámi zadaného plocharu je: 600"} << false;
        QTest::newRow("Obsah, keypad Enter") << "areaButton" << int(Qt::Key_Enter) << triangle
                                             << QStringList{"Obsah vámi zadaného plocharu je: 600"} << false;
    }
    void enterOnAFocusedButtonRunsItsCommand()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(Lines, linesAfter);
        QFETCH(QStringList, messages);
        QFETCH(bool, previewShown);
        fill({"[0;0]", "[40;0]", "[0;30]"});
        entryX()->setText("5");
        entryY()->setText("6");
        // The fetched variable button hides the fixture's method of the same name, so the call
        // needs this->.
        QPushButton* focused = this->button(qPrintable(button));
        focused->setFocus(Qt::TabFocusReason);
        bool shown = false;
        if (previewShown)
            WhenShown([]() -> QWidget* { return RunningPreview(); },
                      [&shown] {
                          shown = true;
                          RunningPreview()->close();
                      });
        // The keypad modifier is set as the real key sets it. A button that accepted Enter just
        // without modifiers would fail this row, though Ctrl+Enter must not press it.
        QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(shown, previewShown);
        QCOMPARE(LinesOf(listLines()), linesAfter);
        QCOMPARE(Recorder().messages(), messages);
    }

    void thePreviewShowsItsFocusOnZavrit()
    {
        // Enter right after "Zobrazit" presses "Zavřít": its focus ring says so before the key.
        fill({"[0;0]", "[40;0]", "[0;30]"});
        bool focused = false;
        QImage shown, withoutRing;
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      PreviewDialog* preview = RunningPreview();
                      auto* close = Find<QPushButton>(preview, "closeButton");
                      // The focus and the grabbed pictures mean something only once the window is
                      // on screen.
                      QVERIFY(QTest::qWaitForWindowExposed(preview));
                      focused = close->hasFocus();
                      // Both grabs show the same button with the focus still on it. The attribute
                      // switched in between is the single difference, so unequal pictures mean a
                      // visible focus ring.
                      shown = close->grab().toImage();
                      preview->setAttribute(Qt::WA_KeyboardFocusChange, false);  // as a click would leave it
                      withoutRing = close->grab().toImage();
                      preview->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(focused);
        QVERIFY(!shown.isNull());
        QVERIFY(shown != withoutRing);
    }

    void shiftF10OpensTheListsMenuAndItsEntriesWorkByKeys()
    {
        fill({"[0;0]", "[40;0]", "[0;30]"});
        // A key reaches its widget in the normal way only in an active window, so this comes
        // before the focus is set.
        QVERIFY(MakeActive(mainWindow.get()));
        vertexList()->setFocus(Qt::TabFocusReason);
        // The third line, "[0;30]", is the one the menu must delete; the other two are expected to
        // stay.
        select(2);
        auto* menu = Find<QMenu>(mainWindow.get(), "vertexMenu");
        QTest::keyClick(vertexList(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        // Opened at the list, not somewhere on the screen.
        QVERIFY(mainWindow->frameGeometry().adjusted(-20, -20, 20, 20).contains(menu->pos()));
        // "Smazat", the second entry.
        QTest::keyClick(menu, Qt::Key_Down);
        // The first Down enters the menu at its first entry, this one moves on to the second.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        // Waits as well, since the menu may be gone before its command has changed the list.
        QTRY_COMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[40;0]"}));
    }

    void thePreviewsPictureTakesTheFocusAfterTheButtonsAndShowsIt()
    {
        fill({"[0;0]", "[40;0]", "[0;30]"});
        QStringList order;
        QImage unfocused, focused;
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      PreviewDialog* preview = RunningPreview();
                      QVERIFY(MakeActive(preview));
                      auto* picture = Find<PreviewImage>(preview, "picture");
                      // Taken while a button still has the focus, as the picture without its
                      // frame.
                      unfocused = picture->grab().toImage();
                      for (int i = 0; i < 5; ++i) {
                          // The name is noted before each Tab, so five rounds give the four
                          // controls and then the first one again, which shows that the order
                          // closes into a ring.
                          order.append(FocusedWidget() ? FocusedWidget()->objectName() : QString());
                          QTest::keyClick(FocusedWidget(), Qt::Key_Tab);
                          // True after the third Tab, from the axes button. The grab has to happen
                          // then, because the next rounds move the focus on.
                          if (picture->hasFocus())
                              focused = picture->grab().toImage();
                      }
                      preview->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QCOMPARE(order, (QStringList{"closeButton", "fanButton", "axesButton", "picture", "closeButton"}));
        // A frame round the picture says where the focus is; without the focus, the picture alone.
        QVERIFY(!focused.isNull());
        QVERIFY(focused != unfocused);
        // Samples the middle of the top row, where the focus frame lies in the highlight colour.
        // Without the focus the same pixel shows the picture's own black border.
        QCOMPARE(focused.pixelColor(focused.width() / 2, 0), QApplication::palette().color(QPalette::Highlight));
        QCOMPARE(unfocused.pixelColor(unfocused.width() / 2, 0), QColor(Qt::black));
    }

    void thePicturesMenuOpensByKeysFromAnywhereInThePreview_data()
    {
        QTest::addColumn<QString>("focus");  // the preview's control that has the focus
        QTest::addColumn<bool>("menuKey");   // the Menu key's request, else Shift+F10
        QTest::newRow("Zavřít, Shift+F10") << "closeButton" << false;
        QTest::newRow("Zavřít, Menu key") << "closeButton" << true;
        QTest::newRow("the picture, Shift+F10") << "picture" << false;
        QTest::newRow("the picture, Menu key") << "picture" << true;
        QTest::newRow("Zobrazit osy, Menu key") << "axesButton" << true;
    }
    void thePicturesMenuOpensByKeysFromAnywhereInThePreview()
    {
        QFETCH(QString, focus);
        QFETCH(bool, menuKey);
        // A picture larger than the window: its middle lies outside it.
        fill({"[0;0]", "[4000;0]", "[0;3000]"});
        bool opened = false, inside = false;
        WhenShown([]() -> QWidget* { return RunningPreview(); },
                  [&] {
                      PreviewDialog* preview = RunningPreview();
                      QVERIFY(MakeActive(preview));
                      // The focus is placed on the row's control first, since the menu has to open
                      // whichever of them has it.
                      Find<QWidget>(preview, qPrintable(focus))->setFocus(Qt::TabFocusReason);
                      auto* menu = Find<QMenu>(preview, "pictureMenu");
                      if (menuKey)
                          RequestContextMenuFromKeyboard(preview);  // what the window system does for the Menu key
                      else
                          QTest::keyClick(FocusedWidget(), Qt::Key_F10, Qt::ShiftModifier);
                      // The result is kept rather than asserted here, so that the menu's position
                      // is still read and the outer checks can report both.
                      opened = QTest::qWaitFor([menu] { return menu->isVisible(); });
                      // A menu opened at the middle of this 4000 x 3000 picture would lie outside
                      // the window, so its corner has to be inside the preview's frame.
                      inside = preview->frameGeometry().contains(menu->pos());
                      // The first entry, "Uložit obrázek...", by the keyboard: the save dialog is asked for.
                      QTest::keyClick(menu, Qt::Key_Down);
                      QTest::keyClick(menu, Qt::Key_Return);
                      QTRY_VERIFY(!menu->isVisible());
                      // The command may run after the menu has closed, hence the wait. No file
                      // answer is queued, so the dialog counts as cancelled and nothing is
                      // written.
                      QTRY_COMPARE(Recorder().fileRequests.size(), 1);
                      preview->close();
                  });
        QTest::mouseClick(button("showButton"), Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(inside);
        // Checked again because a failing check inside the callback returns from the callback
        // alone and not from the test.
        QCOMPARE(Recorder().fileRequests.size(), 1);
    }

    void altAloneHighlightsTheMenuBarsFirstEntry()
    {
        QMenuBar* menuBar = mainWindow->menuBar();
        QVERIFY(MakeActive(mainWindow.get()));
        entryX()->setFocus();
        // Taken with the focus in an entry, as the bar's look without a highlight; the two later
        // grabs are compared with it.
        const QImage before = menuBar->grab().toImage();
        // Alt goes down and up with no other key in between. Together with another key it would be
        // a shortcut and should not move the focus to the bar.
        QTest::keyPress(entryX(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(entryX(), Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(menuBar->hasFocus());
        QVERIFY(menuBar->activeAction());
        QCOMPARE(menuBar->activeAction()->text(), QString("Aplikace"));
        // Comparing just this rectangle ties the change to the first entry, not to something
        // elsewhere on the bar.
        const QRect entry = menuBar->actionGeometry(menuBar->activeAction());
        const QImage after = menuBar->grab().toImage();
        QVERIFY(before.copy(entry) != after.copy(entry));
        // Esc gives the keyboard back, and the highlight goes.
        QTest::keyClick(menuBar, Qt::Key_Escape);
        QTRY_VERIFY(!menuBar->hasFocus());
        // Equal pixel for pixel to the first grab, so neither the highlight nor any other trace of
        // the Alt key stays behind.
        QCOMPARE(menuBar->grab().toImage().copy(entry), before.copy(entry));
    }

    void enterWithAModifierOrOnTheListDoesNotPressAButton()
    {
        fill({"[0;0]", "[40;0]", "[0;30]"});
        button("addButton")->setFocus(Qt::TabFocusReason);
        // With Ctrl held the focused add button must not react: a press would have made four lines
        // of the three.
        QTest::keyClick(button("addButton"), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(listLines().count(), 3);
        // Enter on the list keeps its own meaning: the edit dialog of the selected line.
        select(1);
        vertexList()->setFocus();
        QString seen;
        // Registered before the key is sent, because the dialog opens within that key press and
        // has to be closed from inside.
        WhenShown(vertexEditDialog(), [&] {
            seen = editEntryX()->text();
            vertexEditDialog()->close();
        });
        QTest::keyClick(vertexList(), Qt::Key_Return);
        // "40" is the X of row 1, "[40;0]". It proves both that Enter opened the dialog and that
        // it took the selected line.
        QCOMPARE(seen, QString("40"));
        QCOMPARE(listLines().count(), 3);
    }

    void enterOnTheEditDialogsOkReplacesTheLineAndEnterInItsEntriesDoesNothing()
    {
        fill({"[0;0]", "[1;1]"});
        select(1);
        bool openAfterEnterInEntries = false;
        WhenShown(vertexEditDialog(), [&] {
            // Replaces the selected "1" with "9" and leaves Y alone, so the line becomes "[9;1]"
            // once confirmed.
            QTest::keyClicks(editEntryX(), "9");
            QTest::keyClick(editEntryX(), Qt::Key_Return);
            QTest::keyClick(editEntryY(), Qt::Key_Enter, Qt::KeypadModifier);
            // Neither Return in X nor the keypad's Enter in Y may confirm the dialog. Were it
            // closed already, the Return on the Ok button below could not show that the button
            // works.
            openAfterEnterInEntries = vertexEditDialog()->isVisible();
            okButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(okButton(), Qt::Key_Return);
        });
        mainWindow->editSelectedVertex();
        QVERIFY(openAfterEnterInEntries);
        QVERIFY(!vertexEditDialog()->isVisible());
        QCOMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[9;1]"}));
    }

    void theEditDialogReopensWithTheFocusInItsXEntryAndTheTextSelected()
    {
        fill({"[0;0]", "[12;-5]", "[7;7]"});
        struct Opening {
            QWidget* focused = nullptr;
            QString selected;
        };
        QList<Opening> openings;
        // Opens the dialog for one row, records which widget has the focus and what is selected in
        // X, then runs the given steps, which must close the dialog. The record is made first
        // because those steps move the focus and change the text.
        const auto openAndFinish = [&](int row, std::function<void()> finish) {
            select(row);
            WhenShown(vertexEditDialog(), [&, finish] {
                // The focus arrives with the window's activation, which may take the window system a moment.
                const bool arrived = QTest::qWaitFor(
                    [this] { return FocusedWidget() && FocusedWidget()->window() == vertexEditDialog(); });
                // If the focus never reached the dialog a null is stored, and the comparison with
                // the X entry fails for that opening.
                openings.append({arrived ? FocusedWidget() : nullptr, editEntryX()->selectedText()});
                finish();
            });
            mainWindow->editSelectedVertex();
        };
        // Closed with a click on Ok, which took the focus; then with the close box; then typed into.
        openAndFinish(1, [&] { QTest::mouseClick(okButton(), Qt::LeftButton); });
        // Leaves the dialog with the focus in Y and without confirming, so the next opening shows
        // whether it goes back to X and row 2 still reads "[7;7]".
        openAndFinish(2, [&] {
            editEntryY()->setFocus(Qt::MouseFocusReason);
            vertexEditDialog()->close();
        });
        openAndFinish(2, [&] {
            // "3" replaces the selected "7" in X, Tab selects the "7" in Y and "4" replaces that,
            // which makes "[3;4]" of the line.
            QTest::keyClicks(FocusedWidget(), "3");
            QTest::keyClick(FocusedWidget(), Qt::Key_Tab);
            QTest::keyClicks(FocusedWidget(), "4");
            QTest::mouseClick(okButton(), Qt::LeftButton);
        });
        // Guards the loop below, which would pass without a single comparison if no opening had
        // been recorded.
        QCOMPARE(openings.size(), 3);
        // The X values of the rows opened: 12 from "[12;-5]", then 7 twice, because the second
        // opening was closed without a change.
        const QStringList selected{"12", "7", "7"};
        for (int i = 0; i < openings.size(); ++i) {
            QVERIFY2(openings[i].focused == editEntryX(), qPrintable(QString("opening %1").arg(i + 1)));
            QCOMPARE(openings[i].selected, selected[i]);
        }
        // Confirming row 1 without typing must give back "[12;-5]" unchanged, and the typed values
        // must land in row 2 alone.
        QCOMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[12;-5]", "[3;4]"}));
    }
};

PLOCHAR_GUI_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
