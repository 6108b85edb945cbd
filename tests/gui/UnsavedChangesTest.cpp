// Unsaved changes: the question before "Konec", the close box or a load over a changed list, each
// of its answers; the current file ("Uložit", Ctrl+S, where "Uložit jako..." starts); the recently
// opened files; a file named on the command line (a faulty or missing one, however opened:
// FaultyFileTest; an empty list refused by both saves: FileCommandsTest).
#include "gui/list/VertexListHistory.h"
#include "gui/main/RecentFiles.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// A step of a given weight that changes nothing: what the history's bookkeeping sees.
class WeightedChange : public VertexListChange {
public:
    // The weight is made up by the test, so the budget can be reached without filling the list
    // with megabytes of text.
    WeightedChange(VertexListBox& list, size_t bytes) : VertexListChange(list), bytes_(bytes) {}
    size_t heldBytes() const override { return bytes_; }

private:
    // Does nothing in either direction, so steps can be recorded, undone and redone while the list
    // stays as it is.
    void apply() override {}
    void revert() override {}
    size_t bytes_;
};

// Compared word for word with what the Recorder noted, so a change of the program's wording has to
// be made here too.
const QString kQuestion = "Seznam vrcholů obsahuje neuložené změny. Chcete je uložit?";

// A file that cannot be opened gives a text of its own, so a test can tell a file that was never
// written from one written empty.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

// Each test queues its answers in the Recorder before it starts a command, then checks which
// questions and file dialogs came up, what was written and what the list holds. A file dialog with
// no answer queued counts as cancelled. The clean state of the undo history stands for "nothing
// unsaved".
class UnsavedChangesTest : public MainWindowFixture {
    Q_OBJECT

    VertexListHistory* undoHistory() const { return Find<VertexListHistory>(mainWindow.get(), "undoHistory"); }
    void add(const QString& x, const QString& y)
    {
        entryX()->setText(x);
        entryY()->setText(y);
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
    }
    QMenu* recentFilesMenu() const { return Find<QMenu>(mainWindow.get(), "recentFilesMenu"); }
    // Gives the texts as they are set on the entries, with an ampersand doubled, and does not
    // refresh the menu first.
    QStringList recentMenuTexts() const
    {
        QStringList texts;
        for (const QAction* entry : recentFilesMenu()->actions())
            texts.append(entry->text());
        return texts;
    }
    // Closes the main window as the close box does; whether it closed.
    bool closeWindow()
    {
        // close() gives false when the window refuses to close, as it does after "Zrušit" or a
        // failed save.
        const bool closed = mainWindow->close();
        return closed && !mainWindow->isVisible();
    }

private slots:
    // Follows the clean mark through the history. Loading and saving set it at the current step,
    // and undo and redo may leave it and come back to it.
    void theListIsCleanWhereItWasLastLoadedOrSaved()
    {
        QVERIFY(undoHistory()->isClean());
        add("1", "1");
        QVERIFY(!undoHistory()->isClean());
        Activate(action("undoAction"));
        QVERIFY(undoHistory()->isClean());
        // One step is applied when the list is saved, so the mark now stands at step 1 and no
        // longer at the empty list.
        Activate(action("redoAction"));
        Recorder().fileAnswers = {scratch->filePath("a.txt")};
        Activate(action("saveAsAction"));
        QVERIFY(undoHistory()->isClean());
        add("2", "2");
        Activate(action("undoAction"));
        QVERIFY(undoHistory()->isClean());
        // Undone past the save, then changed otherwise: the saved list cannot come back.
        Activate(action("undoAction"));
        // Both earlier steps were undone, so this add becomes the new step 1. The number is that
        // of the saved list, but the content is not, hence not clean here nor one step further
        // back.
        add("3", "3");
        QVERIFY(!undoHistory()->isClean());
        Activate(action("undoAction"));
        QVERIFY(!undoHistory()->isClean());
        load(write("b.txt", "[5;5]\r\n"));
        QVERIFY(undoHistory()->isClean());
    }

    void aCleanStateDroppedByTheBudgetNeverComesBack()
    {
        // Saved after one small step, then two steps that together outgrow the budget: the oldest
        // go, the step back to the saved list among them, and no index left is the saved list.
        VertexListHistory* history = undoHistory();
        // Just over half, so one such step fits the smallest budget and two do not, whatever else
        // is held.
        const size_t big = VertexListHistory::kMinimumBudget / 2 + 1;
        history->record(std::make_unique<WeightedChange>(*vertexList(), 100));
        history->markClean();
        history->record(std::make_unique<WeightedChange>(*vertexList(), big));
        history->undo();
        QVERIFY(history->isClean());
        history->redo();
        // The sum is now over the budget. Dropping the step of 100 bytes is not enough, so the
        // first big one goes too and the third step becomes step 1. The mark stood at index 1 as
        // well, and a history that did not move it along with the dropped steps would take the new
        // list for the saved one.
        history->record(std::make_unique<WeightedChange>(*vertexList(), big));
        QCOMPARE(history->count(), 1);
        QCOMPARE(history->index(), 1);
        QVERIFY(!history->isClean());
        history->undo();
        QVERIFY(!history->isClean());
        // Losing the saved state is not final: a new mark works as before.
        history->markClean();
        QVERIFY(history->isClean());
    }

    // The mark is set at step 2 of 3. After one more undo a new step replaces steps 2 and 3, so
    // index 2 exists again but with another list behind it. Comparing the index alone would
    // wrongly call it clean.
    void aCleanStateUndoneAndReplacedNeverComesBack()
    {
        VertexListHistory* history = undoHistory();
        for (int i = 0; i < 3; ++i)
            history->record(std::make_unique<WeightedChange>(*vertexList(), 10));
        history->undo();
        history->markClean();  // at 2 of 3
        history->undo();
        history->record(std::make_unique<WeightedChange>(*vertexList(), 10));  // a new index 2
        QCOMPARE(history->index(), 2);
        QVERIFY(!history->isClean());
        history->undo();
        QVERIFY(!history->isClean());
    }

    void theQuestionComesBeforeAClosingOrALoadOverAChangedList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        // goesOn tells whether the command is carried out after the answer, saved whether the list
        // is written first. "Zrušit" does neither. With the five commands this makes 15 rows.
        const struct {
            const char* name;
            UnsavedChangesAnswer answer;
            bool goesOn, saved;
        } answers[] = {
            {"Uložit", UnsavedChangesAnswer::Save, true, true},
            {"Zahodit", UnsavedChangesAnswer::Discard, true, false},
            {"Zrušit", UnsavedChangesAnswer::Cancel, false, false},
        };
        for (const char* command : {"Konec", "close box", "load", "drop", "recent file"})
            for (const auto& answer : answers)
                QTest::addRow("%s, %s", command, answer.name)
                    << QString(command) << int(answer.answer) << answer.goesOn << answer.saved;
    }
    void theQuestionComesBeforeAClosingOrALoadOverAChangedList()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        const QString other = write("other.txt", "[9;9]\r\n");
        // Remembered directly, without loading it, so the list stays free of a current file and
        // the recent files menu has exactly one entry.
        RememberRecentFile(other);
        const QString target = scratch->filePath("saved.txt");
        add("1", "2");
        add("3", "4");
        Recorder().questionAnswers = {UnsavedChangesAnswer(answer)};
        Recorder().fileAnswers = {target};  // the save dialog: no current file yet
        bool closed = false;
        if (command == "Konec") {
            Activate(action("quitAction"));
            closed = !mainWindow->isVisible();
        } else if (command == "close box") {
            closed = closeWindow();
        } else if (command == "load") {
            // Two file dialogs may come up here. The load's comes first and takes the answer at
            // the front; the save dialog after "Uložit" gets the target.
            Recorder().fileAnswers.prepend(other);
            Activate(action("loadAction"));
        } else if (command == "drop") {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(other)});
            // The events go to the window, so the middle of the list is given in the window's
            // coordinates.
            const QPoint at = vertexList()->mapTo(mainWindow.get(), vertexList()->rect().center());
            // Qt passes a drop on to a widget that has accepted the drag on its way in, so the
            // enter event has to come first.
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(mainWindow->windowHandle(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(mainWindow->windowHandle(), &drop);
            // Carries out the calls queued for the window by the drop, so that the question and
            // the load are over before the checks.
            QCoreApplication::sendPostedEvents(mainWindow.get(), QEvent::MetaCall);
        } else {
            // The file was not remembered through the window, so the menu gets the signal it would
            // get on being opened before its entries are read.
            recentFilesMenu()->aboutToShow();
            QCOMPARE(recentFilesMenu()->actions().size(), 1);
            Activate(recentFilesMenu()->actions().first());
        }
        // Exactly one question, whichever way the command was given.
        QCOMPARE(Recorder().questions, QStringList{kQuestion});
        QCOMPARE(FileBytes(target), saved ? QByteArray("[1;2]\r\n[3;4]\r\n") : QByteArray("(missing)"));
        const bool closing = command == "Konec" || command == "close box";
        if (closing)
            QCOMPARE(closed, goesOn);
        else
            QCOMPARE(LinesOf(listLines()), goesOn ? Lines{"[9;9]"} : (Lines{"[1;2]", "[3;4]"}));
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void anUnchangedOrEmptyListNeverAsks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("new, empty") << "empty";
        QTest::newRow("changed back to empty") << "emptied";
        QTest::newRow("just loaded") << "loaded";
        QTest::newRow("just saved") << "saved";
        QTest::newRow("changed, then undone") << "undone";
    }
    // Brings the list into the given state, then loads a file over it and closes the window;
    // neither may ask.
    void anUnchangedOrEmptyListNeverAsks()
    {
        QFETCH(QString, state);
        const QString file = write("a.txt", "[1;1]\r\n");
        if (state == "emptied") {
            // The add and the delete are two steps away from the clean mark, so the history counts
            // as changed. There is no question because the list is empty.
            add("1", "1");
            vertexList()->setItemIndex(0);
            Activate(action("deleteVertexAction"));
            QCOMPARE(listLines().count(), 0);
        } else if (state == "loaded") {
            load(file);
        } else if (state == "saved") {
            add("1", "1");
            Recorder().fileAnswers = {scratch->filePath("b.txt")};
            Activate(action("saveAsAction"));
        } else if (state == "undone") {
            load(file);
            add("2", "2");
            Activate(action("undoAction"));
        }
        load(file);
        QVERIFY(closeWindow());
        QCOMPARE(Recorder().questions, QStringList());
    }

    void aFailedSaveKeepsTheWindowOpen()
    {
        add("1", "1");
        Recorder().questionAnswers = {UnsavedChangesAnswer::Save};
        // The folder does not exist, so the save fails after the dialog was answered, and the
        // closing must be given up with one error.
        Recorder().fileAnswers = {scratch->filePath("no such folder/a.txt")};
        QVERIFY(!closeWindow());
        QCOMPARE(Recorder().errors().size(), 1);
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(LinesOf(listLines()), Lines{"[1;1]"});
        // A cancelled save dialog keeps it open too.
        Recorder().questionAnswers = {UnsavedChangesAnswer::Save};
        QVERIFY(!closeWindow());
        // The second attempt asked for a file again, so the path of the failed save had not become
        // the current file.
        QCOMPARE(Recorder().fileRequests.size(), 2);
    }

    void ctrlSSavesTheCurrentFileOrAsksForOne()
    {
        add("1", "1");
        // The window has to be active for its Ctrl+S shortcut to answer the key.
        QVERIFY(MakeActive(mainWindow.get()));
        // No current file: the save dialog.
        const QString first = scratch->filePath("first.txt");
        Recorder().fileAnswers = {first};
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Recorder().fileRequests.size(), 1);
        QCOMPARE(Recorder().fileRequests.first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(FileBytes(first), QByteArray("[1;1]\r\n"));
        // Now the current file: written without a dialog.
        add("2", "2");
        QTest::keyClick(mainWindow.get(), Qt::Key_S, Qt::ControlModifier);
        // Still the one request from before, so this save went to the current file without a
        // dialog.
        QCOMPARE(Recorder().fileRequests.size(), 1);
        QCOMPARE(FileBytes(first), QByteArray("[1;1]\r\n[2;2]\r\n"));
        QVERIFY(undoHistory()->isClean());
        // A loaded file becomes the current one; "Uložit jako..." starts at it.
        const QString loaded = write("loaded.txt", "[7;7]\r\n");
        load(loaded);
        add("8", "8");
        Activate(action("saveAction"));
        QCOMPARE(FileBytes(loaded), QByteArray("[7;7]\r\n[8;8]\r\n"));
        Recorder().fileRequests.clear();
        // No answer is queued, so the dialog is cancelled and nothing is written; what counts is
        // the path it was to start at.
        Activate(action("saveAsAction"));
        QCOMPARE(Recorder().fileRequests.size(), 1);
        QCOMPARE(Recorder().fileRequests.first().startAt, QFileInfo(loaded).absoluteFilePath());
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void recentFilesAreTheLastEightNewestFirst()
    {
        QStringList files;
        for (int i = 0; i < 10; ++i) {
            // Put at the front, so files runs from f9 down to f0, newest first. The ampersand in
            // the name tests the menu's text.
            files.prepend(write(QString("f%1 & co.txt").arg(i), "[1;1]\r\n"));
            load(files.first());
        }
        load(files.at(3));  // loaded again: first, once
        QStringList expected = files.mid(0, 8);
        // f9 to f2 are the eight newest. Loading f6 again moves it from place 3 to the front,
        // which gives f6, f9, f8, f7, f5, f4, f3, f2, with no second f6 further down.
        expected.move(3, 0);
        QCOMPARE(RecentFiles(), expected);
        QStringList texts;
        for (const QString& file : expected)
            texts.append(QString(file).replace("&", "&&"));
        QCOMPARE(recentMenuTexts(), texts);
        QVERIFY(recentFilesMenu()->menuAction()->isEnabled());
    }

    void aMissingRecentFileIsReportedAndTakenOff()
    {
        const QString kept = write("kept.txt", "[1;1]\r\n");
        const QString gone = write("gone.txt", "[2;2]\r\n");
        load(kept);
        load(gone);
        QVERIFY(QFile::remove(gone));
        // Leaves the list with an unsaved change, so a question would be due if the file could be
        // loaded.
        add("3", "3");
        recentFilesMenu()->aboutToShow();
        QCOMPARE(recentMenuTexts(), (QStringList{gone, kept}));
        Activate(recentFilesMenu()->actions().first());
        QCOMPARE(Recorder().errors(), QStringList{"Cannot open file " + gone + "."});
        QCOMPARE(Recorder().questions, QStringList());  // nothing could replace the list
        // The lines of the removed file stay, with the add after them: a failed load leaves the
        // list alone.
        QCOMPARE(LinesOf(listLines()), (Lines{"[2;2]", "[3;3]"}));
        QCOMPARE(RecentFiles(), QStringList{kept});
        // Read without opening the menu again, so the entry was taken off as soon as the load
        // failed.
        QCOMPARE(recentMenuTexts(), QStringList{kept});
    }

    void theRecentListReadBackIsBounded()
    {
        QStringList stored;
        for (int i = 0; i < 1000; ++i)
            stored.append(QString("/f%1").arg(i));
        stored.insert(1, QString(5000, 'x'));
        // Written past the program's own functions, as the settings may hold a list of any length
        // and content.
        QSettings().setValue("recentFiles", stored);
        // The name of 5000 characters at place 1 is skipped and takes up none of the eight places:
        // /f0 is followed by /f1 to /f7.
        QCOMPARE(RecentFiles(), stored.mid(0, 1) + stored.mid(2, 7));
        // The tab becomes a space, and the ampersand is doubled so that the menu shows it instead
        // of underlining the next letter. A longer name is cut to 100 characters.
        QCOMPARE(RecentFileMenuText(QString("a\tb&c")), QString("a b&&c"));
        QCOMPARE(RecentFileMenuText(QString(300, 'y')).size(), 100);
    }

    void aFileNamedAtStartIsLoaded()
    {
        const QString file = write("start.txt", "[1;2]\r\n[3;4]\r\n");
        mainWindow->openFileAtStart(file);
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;2]", "[3;4]"}));
        QVERIFY(Recorder().boxes.isEmpty());
        // A file opened at the start is remembered like one loaded later, under its absolute path.
        QCOMPARE(RecentFiles(), QStringList{QFileInfo(file).absoluteFilePath()});
    }
};

PLOCHAR_GUI_TEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
