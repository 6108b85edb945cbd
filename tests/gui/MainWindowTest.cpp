// The main window's list editing and the edit dialog, driven by typing, clicks and keys.
#include "support/MainWindowFixture.h"

// Works with simulated input and then compares the list's stored lines, the selected row and the
// recorded boxes. Where a dialog opens, WhenShown is given the steps to run in it before the
// action that opens it, and those steps have to close it again.
class MainWindowTest : public MainWindowFixture {
    Q_OBJECT

    static void type(QLineEdit* entry, const QString& text)
    {
        // Key clicks add to what is already there, so the field is emptied first. An empty text
        // simply leaves it empty.
        entry->clear();
        QTest::keyClicks(entry, text);
    }
    void add(const QString& x, const QString& y)
    {
        type(entryX(), x);
        type(entryY(), y);
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
    }
    // Selects a row as a user would and checks that it worked. A failed QCOMPARE leaves only this
    // helper: the test is marked as failed, but its remaining steps still run.
    void clickRow(int row)
    {
        VertexListBox* list = vertexList();
        // The rectangle is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the list itself.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(list->itemIndex(), row);
    }
    void pressOnList(Qt::Key key)
    {
        vertexList()->setFocus();
        QTest::keyClick(vertexList(), key);
    }
    // The edit dialog's controls.
    QLineEdit* editEntryX() const { return Find<QLineEdit>(vertexEditDialog(), "entryX"); }
    // The main window has fields with the same object names, so the search must start from the
    // dialog.
    QLineEdit* editEntryY() const { return Find<QLineEdit>(vertexEditDialog(), "entryY"); }
    QPushButton* okButton() const { return Find<QPushButton>(vertexEditDialog(), "okButton"); }

private slots:
    // Messages about invalid entries come before those about missing ones, and within each kind X
    // comes before Y. With X empty and Y "abc", the Y message is therefore first.
    void addChecksEntriesAndReportsInOrder_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("added");
        QTest::newRow("X empty, Y abc") << ""
                                        << "abc"
                                        << QStringList{"Zadána neplatná Y souřadnice !", "Nebyla zadána X souřadnice !"}
                                        << "";
        QTest::newRow("X abc, Y empty") << "abc"
                                        << ""
                                        << QStringList{"Zadána neplatná X souřadnice !", "Nebyla zadána Y souřadnice !"}
                                        << "";
        QTest::newRow("both empty") << ""
                                    << "" << QStringList{"Nebyla zadána X souřadnice !", "Nebyla zadána Y souřadnice !"}
                                    << "";
        QTest::newRow("1,5 and +2") << "1,5"
                                    << "+2"
                                    << QStringList{"Zadána neplatná X souřadnice !", "Zadána neplatná Y souřadnice !"}
                                    << "";
        // A minus sign followed by a zero and more digits is refused, although "007" and "-0" are
        // accepted in the next row.
        QTest::newRow("-05 is refused") << "-05"
                                        << "1" << QStringList{"Zadána neplatná X souřadnice !"} << "";
        QTest::newRow("kept as typed") << "007"
                                       << "-0" << QStringList{} << "[007;-0]";
        // Adding checks only the form of the text, not its range: 99999999999 is above the int32
        // maximum of 2147483647 and is still stored as typed.
        QTest::newRow("beyond int32 enters") << "99999999999"
                                             << "-2147483648" << QStringList{} << "[99999999999;-2147483648]";
    }
    void addChecksEntriesAndReportsInOrder()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, messages);
        QFETCH(QString, added);
        // One line is there from the start, so a refused entry can be seen to leave the list alone
        // and an accepted one to go to its end.
        fill({"[1;1]"});
        add(x, y);
        QCOMPARE(Recorder().messages(), messages);
        Lines expected{"[1;1]"};
        // An empty text in the "added" column means that the entry is refused and the list stays
        // as it was.
        if (!added.isEmpty())
            expected.push_back(added.toStdString());
        QCOMPARE(LinesOf(listLines()), expected);
        // The fields keep their text whether the entry was accepted or refused.
        QCOMPARE(entryX()->text(), x);
        QCOMPARE(entryY()->text(), y);
    }

    void addingTwiceAddsTwiceAndKeepsTheSelection()
    {
        fill({"[1;1]", "[2;2]"});
        clickRow(1);
        add("5", "6");
        // Works without typing again because the fields were not emptied by the first click. Equal
        // vertices may stand in the list twice.
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[2;2]", "[5;6]", "[5;6]"}));
        QCOMPARE(vertexList()->itemIndex(), 1);
    }

    // The coordinates are handled as text: had they passed through a number, "007" would come back
    // as "7" and "-0" as "0".
    void editShowsTheTextsAsTheyStand()
    {
        add("007", "-0");
        clickRow(0);
        QString seenX, seenY;
        WhenShown(vertexEditDialog(), [&] {
            seenX = editEntryX()->text();
            seenY = editEntryY()->text();
            QTest::mouseClick(okButton(), Qt::LeftButton);
        });
        pressOnList(Qt::Key_Return);
        QCOMPARE(seenX, QString("007"));
        QCOMPARE(seenY, QString("-0"));
        QVERIFY(!vertexEditDialog()->isVisible());
        QCOMPARE(LinesOf(listLines()), Lines{"[007;-0]"});
        // Confirming with the button clears the selection even when nothing was changed.
        QCOMPARE(vertexList()->itemIndex(), -1);
    }

    // The rows cover both ends, the middle and a list that becomes empty. No neighbouring line may
    // take over the selection, or a second press of the space bar would delete it.
    void deleteRemovesTheSelectedLineAndLeavesNoneSelected_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Lines>("initial");
        QTest::addColumn<Lines>("remaining");
        const Lines four{"[0;0]", "[1;1]", "[2;2]", "[3;3]"};
        QTest::newRow("first") << 0 << four << Lines{"[1;1]", "[2;2]", "[3;3]"};
        QTest::newRow("middle") << 2 << four << Lines{"[0;0]", "[1;1]", "[3;3]"};
        QTest::newRow("last") << 3 << four << Lines{"[0;0]", "[1;1]", "[2;2]"};
        QTest::newRow("only") << 0 << Lines{"[5;5]"} << Lines{};
    }
    void deleteRemovesTheSelectedLineAndLeavesNoneSelected()
    {
        QFETCH(int, row);
        QFETCH(Lines, initial);
        QFETCH(Lines, remaining);
        fill(initial);
        clickRow(row);
        pressOnList(Qt::Key_Space);
        QCOMPARE(LinesOf(listLines()), remaining);
        QCOMPARE(vertexList()->itemIndex(), -1);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void contextMenuEntriesActOnTheSelectedLine()
    {
        fill({"[0;0]", "[1;1]", "[2;2]"});
        clickRow(1);
        Activate(action("deleteVertexAction"));
        QCOMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[2;2]"}));
        // The deletion before it left nothing selected, so this entry and the next can only report
        // that there is no target.
        Activate(action("deleteVertexAction"));
        Activate(action("editVertexAction"));
        QCOMPARE(Recorder().messages(),
                 (QStringList{"Nelze smazat - neoznačen cíl !", "Nelze editovat - neoznačen cíl !"}));
    }

    void keysAndDoubleClickWithNothingSelected()
    {
        fill({"[0;0]", "[1;1]"});
        pressOnList(Qt::Key_Space);
        QCOMPARE(Recorder().messages(), QStringList{"Nelze smazat - neoznačen cíl !"});
        Recorder().reset();
        // Cleared again before each further step, so that the focus or the key press before it
        // cannot count as a selection.
        vertexList()->selectionModel()->clear();
        pressOnList(Qt::Key_Return);
        QCOMPARE(Recorder().messages(), QStringList{"Nelze editovat - neoznačen cíl !"});
        Recorder().reset();
        vertexList()->selectionModel()->clear();
        // The handler is called directly, because a click on a line would select it. Unlike the
        // two keys, it stays silent when there is no selection.
        mainWindow->onListDoubleClick();
        QVERIFY(Recorder().boxes.isEmpty());
        QVERIFY(!vertexEditDialog()->isVisible());
        QCOMPARE(listLines().count(), 2);
    }

    void aLongLineIsShownCutButKeptAndEditedWhole()
    {
        // The view gets a line cut to what a screen can show, with "…"; the list, the edit dialog and a
        // save keep every character. A text longer than an entry holds is not opened for editing.
        const std::string longX(5000, '1'), hugeX(30'000'000, '0');
        // The first line is 5000 + 4 characters long and still fits the edit field; the second,
        // with 30 million zeros, does not. The sizes checked at the end add the same 4 and 5
        // characters for the brackets, the semicolon and the remaining digits.
        fill({"[" + longX + ";2]", "[" + hugeX + "5;1]", "[3;3]"});
        const QString shown = vertexList()->model()->index(0, 0).data().toString();
        // The cut text is one longer than the limit because of the "…" at its end.
        QCOMPARE(shown.size(), int(VertexListModel::kLongestShownLine) + 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(vertexList()->model()->index(1, 0).data().toString().size() <=
                int(VertexListModel::kLongestShownLine) + 1);
        // Paints at once and not at some later event, so drawing the huge line is really part of
        // the test.
        vertexList()->viewport()->repaint();

        clickRow(0);
        QString seenX;
        WhenShown(vertexEditDialog(), [&] {
            seenX = editEntryX()->text();
            QTest::mouseClick(okButton(), Qt::LeftButton);
        });
        pressOnList(Qt::Key_Return);
        QCOMPARE(seenX.size(), int(longX.size()));
        QVERIFY(!vertexEditDialog()->isVisible());
        QCOMPARE(std::string(listLines().get(0)), "[" + longX + ";2]");

        // The refusal has to come before the dialog opens. The lines are then compared by size, as
        // neither the cut for display nor the refusal may shorten them.
        clickRow(1);
        pressOnList(Qt::Key_Return);
        QCOMPARE(Recorder().messages(),
                 QStringList{"Vrchol je příliš dlouhý na úpravu - smažte jej a zadejte znovu !"});
        QVERIFY(!vertexEditDialog()->isVisible());
        QCOMPARE(listLines().get(1).size(), hugeX.size() + 5);
        QCOMPARE(listLines().get(0).size(), longX.size() + 4);
    }

    void doubleClickOnALineOpensTheEditDialog()
    {
        fill({"[0;0]", "[12;-5]"});
        // No line is selected beforehand, so the double click has to select its line and open the
        // dialog by itself.
        const QRect rect = vertexList()->visualRect(vertexList()->model()->index(1, 0));
        QString seenX;
        WhenShown(vertexEditDialog(), [&] {
            seenX = editEntryX()->text();
            vertexEditDialog()->close();
        });
        QTest::mouseDClick(vertexList()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(seenX, QString("12"));
    }

    // Tries two bad entries in one visit to the dialog: first a missing Y, then "-05" as X.
    // Neither may close the dialog or touch the list.
    void editDialogRefusesBadEntriesAndStaysOpen()
    {
        fill({"[0;0]", "[1;1]", "[2;2]"});
        clickRow(1);
        QStringList messagesWhileOpen;
        bool stillOpen = false;
        Lines linesWhileOpen;
        WhenShown(vertexEditDialog(), [&] {
            type(editEntryX(), "5");
            type(editEntryY(), "");
            QTest::mouseClick(okButton(), Qt::LeftButton);
            type(editEntryX(), "-05");
            type(editEntryY(), "3");
            QTest::mouseClick(okButton(), Qt::LeftButton);
            // Copied before the key presses below, so a message caused by them would not enter the
            // comparison.
            messagesWhileOpen = Recorder().messages();
            stillOpen = vertexEditDialog()->isVisible();
            linesWhileOpen = LinesOf(listLines());
            QTest::keyClick(vertexEditDialog(), Qt::Key_Escape);  // does nothing of its own
            QTest::keyClick(editEntryY(), Qt::Key_Return);
            // Keeps the earlier result as well, so the dialog must have been open both after the
            // clicks and after the keys.
            stillOpen = stillOpen && vertexEditDialog()->isVisible();
            vertexEditDialog()->close();
        });
        // Comes back only when the steps above have closed the dialog, so the collected values can
        // be compared from here on.
        mainWindow->editSelectedVertex();
        QCOMPARE(messagesWhileOpen, (QStringList{"Nebyla zadána Y souřadnice !", "Zadána neplatná X souřadnice !"}));
        QVERIFY(stillOpen);
        QCOMPARE(linesWhileOpen, (Lines{"[0;0]", "[1;1]", "[2;2]"}));
        QCOMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[1;1]", "[2;2]"}));
        QCOMPARE(vertexList()->itemIndex(), 1);  // the close box leaves the selection as it was
    }

    // The new line has to appear at the same index, because the order of the vertices matters when
    // "Zachovat pořadí zadání" is on.
    void editDialogReplacesTheLineInPlace_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Lines>("expected");
        QTest::newRow("first") << 0 << Lines{"[9;-9]", "[1;1]", "[2;2]"};
        QTest::newRow("middle") << 1 << Lines{"[0;0]", "[9;-9]", "[2;2]"};
        QTest::newRow("last") << 2 << Lines{"[0;0]", "[1;1]", "[9;-9]"};
    }
    void editDialogReplacesTheLineInPlace()
    {
        QFETCH(int, row);
        QFETCH(Lines, expected);
        fill({"[0;0]", "[1;1]", "[2;2]"});
        clickRow(row);
        // Set up before the menu entry is activated, since the dialog opens during that call.
        WhenShown(vertexEditDialog(), [this] {
            type(editEntryX(), "9");
            type(editEntryY(), "-9");
            QTest::mouseClick(okButton(), Qt::LeftButton);
        });
        Activate(action("editVertexAction"));
        QVERIFY(!vertexEditDialog()->isVisible());
        QCOMPARE(LinesOf(listLines()), expected);
        QCOMPARE(vertexList()->itemIndex(), -1);
        QVERIFY(Recorder().boxes.isEmpty());
    }
};

PLOCHAR_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
