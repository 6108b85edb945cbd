// "Zpět" and "Znovu" (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y) over every change of the vertex list: add,
// edit, delete, load and paste.
#include "gui/list/VertexListHistory.h"
#include "gui/support/EntryKeys.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Where each line's characters are held: the same addresses after a step mean the lines were moved
// back and forth, not copied.
std::vector<uintptr_t> Storage(const LineList& lines)
{
    std::vector<uintptr_t> storage;
    // Only the address is kept and nothing is read through it later, so a value taken before a
    // step can still be compared after the list has let that memory go.
    for (const std::string_view line : lines)
        storage.push_back(reinterpret_cast<uintptr_t>(line.data()));
    return storage;
}

}  // namespace

// Drives the real main window through its widgets, keys and menu entries, then compares the exact
// text of the list's lines and the history's counters. The tests start from an empty list and a
// history without steps, and message boxes land in the Recorder, where a test can prove that a
// refusal was or was not shown.
class UndoTest : public MainWindowFixture {
    Q_OBJECT

    VertexListHistory* undoHistory() const { return Find<VertexListHistory>(mainWindow.get(), "undoHistory"); }
    // Hides the base's two-argument write within this class, which is why the base version has to
    // be called by its qualified name, here and where a test picks its own file name.
    QString write(const QByteArray& bytes)
    {
        return MainWindowFixture::write(QString("file%1.txt").arg(++files_), bytes);
    }
    // Raised before use, so the first file is file1.txt. It is not reset between tests, so no
    // later call reuses a name.
    int files_ = 0;
    // Takes the user's way through the entries and the button, so the program's own checks apply:
    // a refused value gives a message box and no new line. The helper does not check the outcome;
    // the caller does.
    void add(const QString& x, const QString& y)
    {
        entryX()->setText(x);
        entryY()->setText(y);
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
    }
    // The order matters: the window must be active before the list can hold the focus, and the
    // focus decides whether a key works on the list or on an entry.
    void pressOnList(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QVERIFY(MakeActive(mainWindow.get()));
        vertexList()->setFocus();
        QTest::keyClick(vertexList(), key, modifiers);
    }
    // The filling-in is handed to WhenShown before Return is pressed, because the dialog has to be
    // answered while it is open. Both entries are replaced, and OK makes the edit one step of the
    // history.
    void editRow(int row, const QString& x, const QString& y)
    {
        vertexList()->setItemIndex(row);
        WhenShown(vertexEditDialog(), [&] {
            Find<QLineEdit>(vertexEditDialog(), "entryX")->setText(x);
            Find<QLineEdit>(vertexEditDialog(), "entryY")->setText(y);
            QTest::mouseClick(Find<QPushButton>(vertexEditDialog(), "okButton"), Qt::LeftButton);
        });
        pressOnList(Qt::Key_Return);
    }
    // Pressed on the list, Ctrl+V adds vertices; in an entry the same key would paste text there.
    // The clipboard's former content is not put back.
    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        pressOnList(Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    // Records the list after each of nine different steps, walks back to the start and then
    // forward again. states[i] is the list after i steps, so states holds one more element than
    // the history has steps.
    void undoAndRedoReturnTheExactLinesOfEveryStep()
    {
        std::vector<Lines> states{LinesOf(listLines())};
        const auto step = [&](const char* what, std::function<void()> change) {
            change();
            QVERIFY2(Recorder().boxes.isEmpty(), what);
            // A step that changed nothing would be no proof when undone, and it would put states
            // out of line with the history's count.
            QVERIFY2(LinesOf(listLines()) != states.back(), what);
            states.push_back(LinesOf(listLines()));
        };
        step("add", [&] { add("1", "1"); });
        step("add", [&] { add("2", "2"); });
        step("add as typed", [&] { add("007", "-0"); });
        step("edit", [&] { editRow(1, "5", "-5"); });
        step("delete with Space", [&] {
            vertexList()->setItemIndex(0);
            pressOnList(Qt::Key_Space);
        });
        // The load replaces the whole list, so nothing from the five steps before it is left
        // afterwards. Half-filled vertices such as [-;20] and [;30] are accepted without a box and
        // must come back as they were.
        step("load", [&] { load(write("[10;10]\r\n[-;20]\r\n[;30]\r\n")); });
        step("paste", [&] { paste("3\t3\r\n[04;4]\r\n"); });
        step("delete with the menu", [&] {
            vertexList()->setItemIndex(1);
            Activate(action("deleteVertexAction"));
        });
        step("edit the same line again", [&] { editRow(0, "6", "6"); });
        QCOMPARE(states.back(), (Lines{"[6;6]", "[;30]", "[3;3]", "[04;4]"}));
        QCOMPARE(undoHistory()->count(), int(states.size()) - 1);

        // Back to the start, by the keys and the menu entry in turn; each step leaves no line selected.
        QVERIFY(action("undoAction")->isEnabled());
        QVERIFY(!action("redoAction")->isEnabled());
        // i counts the steps still applied, from 9 down to 1; undoing step i must give states[i -
        // 1]. Odd steps go by the key and even ones by the menu, so the paste (7) is undone by
        // Ctrl+Z and the load (6) by the entry.
        for (size_t i = states.size() - 1; i > 0; --i) {
            // A line is selected anew each time, so that the -1 checked below comes from this undo
            // and is not left over from the one before.
            vertexList()->setItemIndex(0);
            if (i % 2)
                pressOnList(Qt::Key_Z, Qt::ControlModifier);
            else
                Activate(action("undoAction"));
            QVERIFY2(LinesOf(listLines()) == states[i - 1], qPrintable(QString("undone to step %1").arg(i - 1)));
            QCOMPARE(vertexList()->itemIndex(), -1);
            QVERIFY(action("redoAction")->isEnabled());
        }
        QVERIFY(!action("undoAction")->isEnabled());
        // One undo too many: at the start of the history the key must leave the list alone.
        pressOnList(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LinesOf(listLines()), states.front());

        // And forward again, by each of the redo keys and the menu entry.
        for (size_t i = 1; i < states.size(); ++i) {
            vertexList()->setItemIndex(0);
            // Steps 3, 6 and 9 are redone by Ctrl+Shift+Z, steps 1, 4 and 7 by Ctrl+Y, and steps
            // 2, 5 and 8 by the menu.
            if (i % 3 == 0)
                pressOnList(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else if (i % 3 == 1)
                pressOnList(Qt::Key_Y, Qt::ControlModifier);
            else
                Activate(action("redoAction"));
            QVERIFY2(LinesOf(listLines()) == states[i], qPrintable(QString("redone to step %1").arg(i)));
            QCOMPARE(vertexList()->itemIndex(), -1);
        }
        QVERIFY(!action("redoAction")->isEnabled());
        QVERIFY(Recorder().boxes.isEmpty());
        // Read while there are steps to undo: the texts are the bare words, with no description of
        // a step added.
        QCOMPARE(action("undoAction")->text(), QString("Zpět"));
        QCOMPARE(action("redoAction")->text(), QString("Znovu"));
    }

    // The undo takes away [2;2] and leaves the selected [1;1] in place, yet the selection must go.
    // Were it kept, Space would delete [1;1]; instead Space and Return each report that nothing is
    // selected.
    void afterAnUndoNoLineIsSelectedAsAfterADelete()
    {
        add("1", "1");
        add("2", "2");
        vertexList()->setItemIndex(0);  // a line the undo leaves in place
        pressOnList(Qt::Key_Z, Qt::ControlModifier);
        pressOnList(Qt::Key_Space);
        pressOnList(Qt::Key_Return);
        QCOMPARE(Recorder().messages(),
                 (QStringList{"Nelze smazat - neoznačen cíl !", "Nelze editovat - neoznačen cíl !"}));
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
    }

    // Adding [3;3] takes the place of the undone [2;2] in the history. Ctrl+Y then finds nothing,
    // and two undos reach the empty list, which shows that the dropped step is not left somewhere
    // in between.
    void aNewChangeAfterAnUndoDropsWhatCouldBeRedone()
    {
        add("1", "1");
        add("2", "2");
        pressOnList(Qt::Key_Z, Qt::ControlModifier);
        add("3", "3");
        QVERIFY(!action("redoAction")->isEnabled());
        pressOnList(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[3;3]"}));
        pressOnList(Qt::Key_Z, Qt::ControlModifier);
        pressOnList(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LinesOf(listLines()), Lines{});
    }

    // The first add is the one recorded step. The attempts run one after another on the same list,
    // each with the number of boxes it should show, and each must leave [1;1] and that single step
    // as they were. The cancelled load shows no box, since the user chose to stop.
    void whatChangesNothingRecordsNothing()
    {
        add("1", "1");
        const struct {
            const char* what;
            std::function<void()> attempt;
            int boxes;
        } attempts[] = {
            {"refused add", [&] { add("+1", "1"); }, 1},
            {"delete with nothing selected", [&] { pressOnList(Qt::Key_Space); }, 1},
            {"edit refused, then the dialog closed",
             [&] {
                 vertexList()->setItemIndex(0);
                 // The refused value leaves the dialog open, so it is closed here by hand;
                 // otherwise the key press that opened it would have no end to wait for.
                 WhenShown(vertexEditDialog(), [&] {
                     Find<QLineEdit>(vertexEditDialog(), "entryX")->setText("-05");
                     QTest::mouseClick(Find<QPushButton>(vertexEditDialog(), "okButton"), Qt::LeftButton);
                     vertexEditDialog()->close();
                 });
                 pressOnList(Qt::Key_Return);
             },
             1},
            {"faulty file", [&] { load(write("[1;1]\r\n[1a;2]\r\n")); }, 1},
            {"file ending after a minus", [&] { load(write("[1;-\r\n")); }, 1},
            {"missing file", [&] { load(scratch->filePath("missing.txt")); }, 1},
            {"cancelled load", [&] { Activate(action("loadAction")); }, 0},
            {"refused paste", [&] { paste("1\t1\nx"); }, 1},
            {"empty clipboard", [&] { paste(""); }, 1},
        };
        for (const auto& attempt : attempts) {
            // Emptied each time, so that the boxes counted below belong to this attempt alone.
            Recorder().boxes.clear();
            attempt.attempt();
            QVERIFY2(Recorder().boxes.size() == attempt.boxes, attempt.what);
            QVERIFY2(LinesOf(listLines()) == Lines{"[1;1]"}, attempt.what);
            QVERIFY2(undoHistory()->count() == 1, attempt.what);
        }
        // One undo reaches the empty list, so the step counted above is the add and not something
        // an attempt put in its place.
        Activate(action("undoAction"));
        QCOMPARE(LinesOf(listLines()), Lines{});
    }

    // While an entry has the focus and edits of its own, Ctrl+Z, Ctrl+Shift+Z and Ctrl+V work on
    // its text. The list has both an undo and a redo ready throughout, so a key that slipped
    // through to it would show in its lines.
    void theEntriesKeepTheirOwnUndoRedoAndPaste()
    {
        add("1", "1");
        add("2", "2");
        Activate(action("undoAction"));  // so that a redo is waiting too
        QGuiApplication::clipboard()->setText("78");
        // setText also clears the entry's own undo history, so what is undone below is the typing
        // of 45 and nothing older.
        entryX()->setText("");
        QVERIFY(MakeActive(mainWindow.get()));
        entryX()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entryX(), "45");
        QTest::keyClick(entryX(), Qt::Key_Z, Qt::ControlModifier);
        // Compared for being different, not with a fixed text, so the test does not depend on how
        // much typing the entry takes back in one go.
        QVERIFY2(entryX()->text() != "45", "the entry's own undo");
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
        QTest::keyClick(entryX(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(entryX()->text(), QString("45"));
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
        // With everything selected the paste replaces 45, so the text is exactly 78.
        entryX()->selectAll();
        QTest::keyClick(entryX(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entryX()->text(), QString("78"));
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
        // One step applied out of two, as after the menu's undo at the start: none of the entry's
        // keys moved the history.
        QCOMPARE(undoHistory()->index(), 1);
        QCOMPARE(undoHistory()->count(), 2);
    }

    // The same keys go to the list as long as the entry has nothing to take back. The last part
    // shows the switch: with 9 typed, the first Ctrl+Z clears the entry and leaves both vertices,
    // and the second removes [2;2].
    void withNothingToUndoInTheEntryItsKeysUndoAndRedoTheList()
    {
        add("1", "1");
        add("2", "2");
        QVERIFY(MakeActive(mainWindow.get()));
        entryX()->setText("");  // no edits of its own to take back
        entryX()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(entryX(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
        QTest::keyClick(entryX(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[2;2]"}));
        // Once the entry has an edit, its keys are its own again, until that is undone.
        QTest::keyClicks(entryX(), "9");
        QTest::keyClick(entryX(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(entryX()->text(), QString(""));
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[2;2]"}));
        QTest::keyClick(entryX(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
    }

    void ctrlYAndCtrlShiftZRedoAlikeInEveryEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        // Two places times two redo keys make four rows. Keys and modifiers travel as int and are
        // cast back in the test.
        for (const char* entry : {"main window", "edit dialog"}) {
            QTest::addRow("%s, Ctrl+Y", entry) << QString(entry) << int(Qt::ControlModifier) << int(Qt::Key_Y);
            QTest::addRow("%s, Ctrl+Shift+Z", entry)
                << QString(entry) << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
        }
    }
    void ctrlYAndCtrlShiftZRedoAlikeInEveryEntry()
    {
        // Two vertices pasted, "57" typed and undone: the redo key brings "57" back, then (nothing
        // more to redo in the entry, nor in the list) changes nothing.
        QFETCH(QString, entry);
        QFETCH(int, modifiers);
        QFETCH(int, key);
        paste("[1;1]\n[2;2]\n");
        QCOMPARE(listLines().count(), 2);
        // Filled by the lambda below, which in the dialog's case runs while the dialog is open.
        // The comparisons wait until it has closed.
        QString seen, seenAgain;
        const auto typeUndoRedo = [&](QLineEdit* box) {
            box->setFocus(Qt::TabFocusReason);
            box->setText("");
            QTest::keyClicks(box, "57");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            seen = box->text();
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            seenAgain = box->text();
        };
        if (entry == "main window") {
            QVERIFY(MakeActive(mainWindow.get()));
            typeUndoRedo(entryX());
        } else {
            vertexList()->setItemIndex(0);
            // The dialog is closed without OK, so the retyped x never reaches the list and the
            // pasted vertices must still be there at the end.
            WhenShown(vertexEditDialog(), [&] {
                QVERIFY(MakeActive(vertexEditDialog()));
                typeUndoRedo(Find<QLineEdit>(vertexEditDialog(), "entryX"));
                vertexEditDialog()->close();
            });
            Activate(action("editVertexAction"));
        }
        QCOMPARE(seen, QString("57"));
        QCOMPARE(seenAgain, QString("57"));
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[2;2]"}));
    }

    // Two entries share a window whose action has the shortcut Ctrl+J. The kept entry must hold
    // the key back from the action; the plain one is the counterproof that the shortcut works at
    // all, so the zero counted first means something.
    void anEntryKeepsItsKeysWhereItsOwnBindingsWouldNot()
    {
        // Which keys an entry takes for itself depends on the platform's key scheme (Ctrl+Y is no
        // redo in some); the kept keys stay with the entry in any. Ctrl+J is no entry's key anywhere.
        QWidget window;
        auto* kept = new QLineEdit(&window);
        auto* plain = new QLineEdit(&window);
        auto* windowKey = new QAction(&window);
        windowKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        // A shortcut takes effect through a widget the action has been added to; being the
        // window's child alone would not be enough.
        window.addAction(windowKey);
        int triggered = 0;
        connect(windowKey, &QAction::triggered, [&triggered] { ++triggered; });
        KeepKeysInEntry(kept, {QKeySequence(Qt::CTRL | Qt::Key_J)});
        window.show();
        QVERIFY(MakeActive(&window));
        kept->setFocus();
        QTest::keyClick(kept, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(triggered, 0);
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
    }

    void repeatedLoadsKeepTheHistoryWithinItsBudgetDroppingTheOldestFirst()
    {
        // Three different 24 MB files loaded in turn, twice over: each load's step keeps the list it
        // replaced. Beyond the budget the oldest go, and undo still gives the lists just before.
        std::vector<QString> files;
        for (char digit : {'1', '2', '3'}) {
            const QByteArray line = "[" + QByteArray(20, digit) + ";1]\r\n";
            // A line is 26 bytes long, so 24 MiB hold 967,916 of them. The digit fills the x, so
            // the first line tells which file a list came from.
            files.push_back(
                MainWindowFixture::write(QString("big%1.txt").arg(digit), line.repeated((24 << 20) / line.size())));
        }
        for (int round = 0; round < 2; ++round)
            for (const QString& file : files) {
                load(file);
                QVERIFY(Recorder().boxes.isEmpty());
                // Checked after each load and not just at the end, so the history may not outgrow
                // its budget for a while and shrink later.
                QVERIFY2(undoHistory()->heldBytes() <= undoHistory()->budget(),
                         qPrintable(QString("%1 bytes kept").arg(undoHistory()->heldBytes())));
            }
        // The two steps left are the last two loads: one holds the list of file 1, the other that
        // of file 2. A third would bring the sum to some 84 MB. The list now shows file 3, and
        // undoing the last load brings back file 2.
        QCOMPARE(undoHistory()->count(), 2);  // some 28 MB each, against 64 MiB
        QCOMPARE(listLines().get(0).substr(1, 1), std::string_view("3"));
        Activate(action("undoAction"));
        QCOMPARE(listLines().get(0).substr(1, 1), std::string_view("2"));
    }

    void aStepLargerThanTheBudgetIsNotKept()
    {
        // A list larger than the budget replaced by a small file: keeping it would double the memory
        // the history may hold, so the load cannot be undone, and the menu says so.
        const size_t lines = VertexListHistory::kMinimumBudget / 20 + 1000;
        std::string big;
        // A line takes 19 bytes, so 22 for each leaves room and the string does not grow by
        // copying while it is filled.
        big.reserve(lines * 22);
        for (size_t i = 0; i < lines; ++i)
            big += "[1234567;1234567]\r\n";
        // Put into the list directly, past the history, so the big list itself is not a step. The
        // first one recorded is the add that follows.
        listLines().replaceAll(LineStore::FromText([&] {
            ByteBuffer bytes;
            bytes.reserve(big.size());
            bytes.insert(0, big);
            return bytes;
        }()));
        add("1", "1");
        // Shows that there was something to undo before the load, so the disabled entry below is
        // the load's doing.
        QVERIFY(action("undoAction")->isEnabled());
        load(write("[5;5]\r\n"));
        QCOMPARE(LinesOf(listLines()), Lines{"[5;5]"});
        // The add's step goes as well: it belongs to the list that the load replaced, and without
        // the load's own step there is no way back to that list.
        QCOMPARE(undoHistory()->count(), 0);
        QVERIFY(!action("undoAction")->isEnabled());
        QVERIFY(!action("redoAction")->isEnabled());
    }

    void runningOutOfMemoryWhileLoadingSaysSoAndKeepsTheList()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizers reserve more address space than any limit leaves");
#else
        // The address space is held to a little more than the program uses, so the file's buffer
        // cannot be had; the limit goes back before anything else runs.
        add("1", "1");
        add("2", "2");
        // A line is 7 bytes, so the file comes to about 128 MiB, twice the room left under the
        // limit. It is written before the limit is set, as building it takes as much memory.
        const QString file = write(QByteArray("[1;1]\r\n").repeated((128 << 20) / 7));
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
        // The first number in statm is the size of the program's address space in pages, which is
        // what RLIMIT_AS limits; hence the multiplication by the page size below.
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        statm >> pages;
        rlimit limited = before;
        // Only the soft limit is lowered. The hard one stays as it was, so the process may raise
        // the soft one again without privileges.
        limited.rlim_cur = pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) + (64 << 20);
        QCOMPARE(::setrlimit(RLIMIT_AS, &limited), 0);
        load(file);
        // Put back before the results are compared: a failing comparison leaves the test at once,
        // and the tests after it would run short of memory.
        QCOMPARE(::setrlimit(RLIMIT_AS, &before), 0);
        QCOMPARE(Recorder().errors(), QStringList{"Nedostatek paměti."});
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;1]", "[2;2]"}));
        // The two adds are still there and the failed load has added no step.
        QCOMPARE(undoHistory()->count(), 2);
#endif
    }

    // Compares the addresses of the characters before and after each step. While an undo runs, the
    // lines it brings back still occupy their memory, so a copy could not end up at the same
    // addresses by chance.
    void aLoadOrAPasteIsUndoneByMovingLinesNotCopyingThem()
    {
        // Lines longer than a string keeps in place, so each has storage of its own.
        const Lines before{"[1234567890;1234567890]", "[-1234567890;-1234567890]"};
        // Set directly, not as a step, so the first undo below is that of the load.
        listLines().replaceAll(LineStore(before));
        const std::vector<uintptr_t> beforeStorage = Storage(listLines());
        load(write("[2000000000;2000000000]\r\n[-2000000000;2000000000]\r\n[2000000000;-2000000000]\r\n"));
        QCOMPARE(listLines().count(), 3);
        const std::vector<uintptr_t> loadedStorage = Storage(listLines());
        Activate(action("undoAction"));
        QCOMPARE(LinesOf(listLines()), before);
        QCOMPARE(Storage(listLines()), beforeStorage);
        Activate(action("redoAction"));
        QCOMPARE(Storage(listLines()), loadedStorage);

        // The paste appends two lines to the three loaded ones, so undoing it must leave the first
        // three of five addresses. Redoing it must bring back all five, the two pasted lines
        // included.
        paste("1000000000\t1000000000\n-1000000000\t-1000000000\n");
        const Lines pasted = LinesOf(listLines());
        const std::vector<uintptr_t> pastedStorage = Storage(listLines());
        Activate(action("undoAction"));
        // The list's text grew for the paste; undoing it leaves the loaded lines where they now are.
        QCOMPARE(Storage(listLines()), std::vector<uintptr_t>(pastedStorage.begin(), pastedStorage.begin() + 3));
        Activate(action("redoAction"));
        QCOMPARE(LinesOf(listLines()), pasted);
        QCOMPARE(Storage(listLines()), pastedStorage);
    }
};

PLOCHAR_GUI_TEST_MAIN(UndoTest)
#include "UndoTest.moc"
