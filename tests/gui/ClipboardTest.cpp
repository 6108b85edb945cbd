// The vertex list and the clipboard: Ctrl+V and "Vložit vrcholy ze schránky" append the vertices
// another program copied, all or none; Ctrl+C on the list copies its lines.
#include "gui/list/VertexListHistory.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

// Drives the main window with key presses and clipboard text, then compares the list's lines, the
// recorded message boxes and, for plain pastes, the undo count. Where a test has a twin ending in
// _data, Qt Test calls the twin first and runs the test once per row, and QFETCH reads the columns
// by name. init() gives every row a fresh fixture and an empty clipboard, so a test puts its own
// text there before it presses a key. The two helpers press the keys on the list, while tests
// about other widgets send the key themselves.
class ClipboardTest : public MainWindowFixture {
    Q_OBJECT

    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    VertexListHistory* undoHistory() const { return Find<VertexListHistory>(mainWindow.get(), "undoHistory"); }
    // Ctrl+V where the focus is on the list, the way a user presses it.
    void pasteOnList()
    {
        // Key presses and shortcuts reach a widget only in the active window, so activation comes
        // before setFocus. A failing QVERIFY returns from this helper alone: the failure is
        // recorded, but the calling test runs on.
        QVERIFY(MakeActive(mainWindow.get()));
        vertexList()->setFocus();
        QTest::keyClick(vertexList(), Qt::Key_V, Qt::ControlModifier);
    }
    void copyOnList()
    {
        QVERIFY(MakeActive(mainWindow.get()));
        vertexList()->setFocus();
        QTest::keyClick(vertexList(), Qt::Key_C, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        // This init() hides the fixture's slot of the same name, so the fixture's must be called
        // by hand, and first.
        MainWindowFixture::init();
        // The clipboard belongs to the application and not to the window, so text from the
        // previous row would otherwise still be there. The "empty clipboard" row depends on this.
        clipboard()->clear();
    }

    void everyAcceptedFormIsAppendedAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lines>("added");
        QTest::newRow("file form") << "[12;-5]" << Lines{"[12;-5]"};
        // The digits are kept as text: 007 does not become 7, nor -0 become 0.
        QTest::newRow("file form, as written") << "[007;-0]" << Lines{"[007;-0]"};
        QTest::newRow("tab, as typed") << "007\t-0" << Lines{"[007;-0]"};
        QTest::newRow("semicolon") << "3;-4" << Lines{"[3;-4]"};
        QTest::newRow("spaces") << "3   4" << Lines{"[3;4]"};
        // The break after the last row adds no fourth vertex.
        QTest::newRow("spreadsheet block, CR LF, final break") << "0\t0\r\n40\t0\r\n0\t30\r\n"
                                                               << Lines{"[0;0]", "[40;0]", "[0;30]"};
        // Each line may use its own form. Blank lines are skipped, and so are the spaces around
        // [1;2] and the tab after 8, which leaves four vertices.
        QTest::newRow("mixed block with blank lines and padding") << "\n [1;2] \n3\t4\r\n\n5;6\n  7 8\t\n"
                                                                  << Lines{"[1;2]", "[3;4]", "[5;6]", "[7;8]"};
    }
    void everyAcceptedFormIsAppendedAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(Lines, added);
        fill({"[9;9]"});
        clipboard()->setText(text);
        pasteOnList();
        // The line already there must stay first, which tells appending from replacing.
        Lines expected{"[9;9]"};
        expected.insert(expected.end(), added.begin(), added.end());
        QCOMPARE(LinesOf(listLines()), expected);
        QVERIFY(Recorder().boxes.isEmpty());
        // A paste is one undo step however many vertices it adds, and fill() itself adds none.
        QCOMPARE(undoHistory()->count(), 1);
    }

    void aRefusedPasteShowsOneMessageAndAddsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad third line") << "1\t2\n3\t4\n+5\t6\n7\t8\n"
                                        << "Ve schránce není vrchol na 3. řádku !";
        QTest::newRow("empty lines count") << "\r\n\r\n1;2\r\n\r\n[;5]\r\n"
                                           << "Ve schránce není vrchol na 5. řádku !";
        QTest::newRow("first of two bad lines") << "x\ny\n"
                                                << "Ve schránce není vrchol na 1. řádku !";
        QTest::newRow("one column") << "1\n2\n"
                                    << "Ve schránce není vrchol na 1. řádku !";
        QTest::newRow("three columns") << "1\t2\t3"
                                       << "Ve schránce není vrchol na 1. řádku !";
        // A leading zero after a minus is refused, although [007;-0] is accepted above.
        QTest::newRow("refused by the entry check") << "[1;2]\n[-05;1]"
                                                    << "Ve schránce není vrchol na 2. řádku !";
        QTest::newRow("empty clipboard") << ""
                                         << "Schránka neobsahuje žádné vrcholy !";
        QTest::newRow("only blank lines") << "\r\n \t\r\n\n"
                                          << "Schránka neobsahuje žádné vrcholy !";
    }
    void aRefusedPasteShowsOneMessageAndAddsNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        fill({"[9;9]", "[8;8]"});
        // A line is selected so that the check below can see that a refusal leaves the selection
        // alone.
        vertexList()->setItemIndex(1);
        // For the empty row the clipboard stays as init() cleared it.
        if (!text.isEmpty())
            clipboard()->setText(text);
        pasteOnList();
        QCOMPARE(Recorder().messages(), QStringList{message});
        // Counting all boxes as well catches one that messages() would not list.
        QCOMPARE(Recorder().boxes.size(), 1);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into more macro arguments.
        QCOMPARE(LinesOf(listLines()), (Lines{"[9;9]", "[8;8]"}));
        QCOMPARE(vertexList()->itemIndex(), 1);
        QCOMPARE(undoHistory()->count(), 0);
    }

    void ctrlVPastesVerticesWhereverTheFocusIsButInAnEntry_data()
    {
        QTest::addColumn<QString>("focus");  // an object name; "menu" for the menu entry
        QTest::addColumn<QString>("clipboardText");
        QTest::addColumn<Lines>("listAfter");
        QTest::newRow("the list") << "vertexList"
                                  << "5 6" << Lines{"[5;6]"};
        QTest::newRow("Přidat") << "addButton"
                                << "5 6" << Lines{"[5;6]"};
        QTest::newRow("Obsah") << "areaButton"
                               << "5 6" << Lines{"[5;6]"};
        QTest::newRow("the menu entry") << "menu"
                                        << "5 6" << Lines{"[5;6]"};
        // An entry pastes a value into its own text; whole vertices, which it would refuse, go to the list.
        QTest::newRow("the X entry, a value") << "entryX"
                                              << "56" << Lines{};
        QTest::newRow("the Y entry, a value") << "entryY"
                                              << "-7" << Lines{};
        QTest::newRow("the X entry, a vertex") << "entryX"
                                               << "5 6" << Lines{"[5;6]"};
        QTest::newRow("the Y entry, two rows") << "entryY"
                                               << "[5;6]\r\n7\t8\r\n"
                                               << Lines{"[5;6]", "[7;8]"};
    }
    void ctrlVPastesVerticesWhereverTheFocusIsButInAnEntry()
    {
        QFETCH(QString, focus);
        QFETCH(QString, clipboardText);
        QFETCH(Lines, listAfter);
        clipboard()->setText(clipboardText);
        // Two different start values, so the checks at the end show which entry, if either, took
        // the text.
        entryX()->setText("1");
        entryY()->setText("2");
        if (focus == "menu") {
            Activate(action("pasteVerticesAction"));
        } else {
            QVERIFY(MakeActive(mainWindow.get()));
            auto* focused = Find<QWidget>(mainWindow->centralWidget(), qPrintable(focus));
            focused->setFocus(Qt::TabFocusReason);
            if (auto* entry = qobject_cast<QLineEdit*>(focused))
                entry->selectAll();  // so the entry's paste replaces its text
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(LinesOf(listLines()), listAfter);
        // An empty listAfter marks the rows where the entry takes the text. With "56" on entryX, X
        // must become 56 and Y stay 2; with "5 6" both entries keep their values and the list gets
        // [5;6].
        const bool intoTheEntry = listAfter.empty();
        QCOMPARE(entryX()->text(), intoTheEntry && focus == "entryX" ? clipboardText : QString("1"));
        QCOMPARE(entryY()->text(), intoTheEntry && focus == "entryY" ? clipboardText : QString("2"));
        QCOMPARE(action("pasteVerticesAction")->text(), QString("Vložit vrcholy ze schránky"));
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void ctrlCInAnEntryCopiesTheSelectionOrTheWholeText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("copied");
        QTest::newRow("X, nothing selected") << "entryX" << 0 << 0 << "-1234";
        QTest::newRow("Y, nothing selected") << "entryY" << 0 << 0 << "-1234";
        // From position 1, two characters of -1234 are 12.
        QTest::newRow("X, part selected") << "entryX" << 1 << 2 << "12";
        QTest::newRow("X, all selected") << "entryX" << 0 << 5 << "-1234";
    }
    void ctrlCInAnEntryCopiesTheSelectionOrTheWholeText()
    {
        QFETCH(QString, entry);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, copied);
        fill({"[1;1]"});
        // A known text, so a Ctrl+C that copies nothing fails the comparison instead of passing on
        // leftovers.
        clipboard()->setText("before");
        QLineEdit* box = control<QLineEdit>(qPrintable(entry));
        QVERIFY(MakeActive(mainWindow.get()));
        box->setFocus();
        box->setText("-1234");
        box->deselect();
        if (selectLength > 0)
            box->setSelection(selectFrom, selectLength);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), copied);
        QCOMPARE(box->text(), QString("-1234"));
    }

    void ctrlCOnTheListCopiesTheSelectedLineOrEveryLine_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("copied");
        // Index -1 means no selection. Every copied line ends in a line feed, the last one too,
        // and the half-filled [-;5] is copied as it stands.
        QTest::newRow("none selected: every line") << -1 << "[0;0]\n[007;-0]\n[-;5]\n";
        QTest::newRow("the first") << 0 << "[0;0]\n";
        QTest::newRow("the last") << 2 << "[-;5]\n";
    }
    void ctrlCOnTheListCopiesTheSelectedLineOrEveryLine()
    {
        QFETCH(int, selected);
        QFETCH(QString, copied);
        fill({"[0;0]", "[007;-0]", "[-;5]"});
        vertexList()->setItemIndex(selected);
        copyOnList();
        QCOMPARE(clipboard()->text(), copied);
        QCOMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[007;-0]", "[-;5]"}));
        QCOMPARE(vertexList()->itemIndex(), selected);
    }

    void ctrlCElsewhereLeavesTheListOutOfTheClipboard()
    {
        clipboard()->setText("kept");
        // An empty list copies nothing; in an entry Ctrl+C copies the entry's selected text.
        copyOnList();
        QCOMPARE(clipboard()->text(), QString("kept"));
        // Now the list has a line to copy, so an unchanged clipboard shows that Ctrl+C on the
        // button does not reach the list.
        fill({"[1;1]"});
        QVERIFY(MakeActive(mainWindow.get()));
        button("addButton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button("addButton"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), QString("kept"));
        entryX()->setText("-12");
        entryX()->setFocus(Qt::TabFocusReason);
        entryX()->selectAll();
        QTest::keyClick(entryX(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), QString("-12"));
    }

    void copiedLinesPasteBackUnchanged()
    {
        // 99999999999 does not fit in 32 bits, so the round trip holds only if the lines travel as
        // text.
        const Lines lines{"[0;0]", "[007;-0]", "[-2147483648;99999999999]"};
        fill(lines);
        copyOnList();
        // Emptying the list leaves the clipboard alone, so whatever comes back was pasted.
        fill({});
        pasteOnList();
        QCOMPARE(LinesOf(listLines()), lines);
        // Only the selected [007;-0] is copied now. It is pasted at the end, not after the
        // selection, and a duplicate of a line already listed is accepted.
        vertexList()->setItemIndex(1);
        copyOnList();
        pasteOnList();
        QCOMPARE(LinesOf(listLines()), (Lines{"[0;0]", "[007;-0]", "[-2147483648;99999999999]", "[007;-0]"}));
        QVERIFY(Recorder().boxes.isEmpty());
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the moc output is included below it,
// where the class is already known.
PLOCHAR_GUI_TEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
