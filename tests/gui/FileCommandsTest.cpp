// Loading and saving vertex files through the main window's menu, with the file dialogs answered
// (a faulty or missing file, however opened: FaultyFileTest).
#include "support/MainWindowFixture.h"

#include "gui/support/LocalFileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

// Drives the main window's load, save and recent-file actions against real files in a scratch
// directory, with the dialogs' answers queued in Recorder() before the action that asks for them.
// A test fills the list or writes a file, triggers an action, then compares the list's lines, the
// recorded messages and the bytes on disk. The recorder keeps what it has collected, so a test
// that acts twice clears it in between or counts both results.
class FileCommandsTest : public MainWindowFixture {
    Q_OBJECT

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives a marker text rather than an empty array, so a
        // missing file cannot pass for an empty one and the failed comparison says why.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    // Saves through the "save as" command. Assigning the answer list drops answers left from an
    // earlier step, so the dialog gets this path and no other.
    void save(const QString& path)
    {
        Recorder().fileAnswers = {path};
        Activate(action("saveAsAction"));
    }

private slots:
    void loadReplacesTheListWhenEveryLinePasses()
    {
        fill({"[9;9]"});
        // Mixes CRLF and LF line ends, and lines a number parser would rewrite: "[007;-0]" has to
        // stay as typed rather than become "[7;0]", and "[;5]" passes with its X left out.
        load(write("ok.txt", "[12;-5]\r\n[007;-0]\n[;5]\r\n"));
        QCOMPARE(LinesOf(listLines()), (Lines{"[12;-5]", "[007;-0]", "[;5]"}));
        QVERIFY(Recorder().boxes.isEmpty());
        QCOMPARE(Recorder().fileRequests.size(), 1);
        QCOMPARE(Recorder().fileRequests[0].filter, QString("soubor TxT (*.txt)"));
        QCOMPARE(Recorder().fileRequests[0].defaultSuffix, QString("txt"));
    }

    void aCopyLeftByAKilledSaveIsReportedByTheLoadAndTheSaveOfItsFile()
    {
        // What an in-place save killed part way leaves beside the file: its old content, under the
        // save's own name for such copies. Loading the (torn) file and saving over it both name it,
        // and neither removes it.
        const QString file = write("parcel.txt", "[1;1]\r\n[2;");
        // Named as the file with a leading dot, then twelve hex digits and ".old". It holds three
        // lines against the torn file's one and a half, so the two contents cannot be confused.
        const QString copy = write(".parcel.txt.0123456789ab.old", "[1;1]\r\n[2;2]\r\n[3;3]\r\n");
        const QString expected =
            QString("Ukládání souboru %1 bylo přerušeno; jeho dřívější obsah zůstal v souboru %2.").arg(file, copy);
        fill({"[9;9]"});
        load(file);
        QCOMPARE(Recorder().messages().size(), 2);  // the load's own verdict on the torn file, then the copy
        QCOMPARE(Recorder().messages().last(), expected);
        // The torn file is refused as a whole: its first line "[1;1]" is good, "[2;" is not, and
        // the list still shows what it had before.
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
        // Without this, messages() after the save would still begin with the two from the load.
        Recorder().boxes.clear();
        fill({"[5;5]", "[6;6]", "[7;7]"});
        save(file);
        QCOMPARE(Recorder().messages(), QStringList{expected});
        QCOMPARE(read(file), QByteArray("[5;5]\r\n[6;6]\r\n[7;7]\r\n"));
        QVERIFY(QFile::exists(copy));
    }

    void anEmptyFileEmptiesTheList()
    {
        fill({"[9;9]"});
        load(write("empty.txt", ""));
        QCOMPARE(listLines().count(), 0);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void cancellingEitherDialogChangesNothing()
    {
        fill({"[9;9]"});
        // No answer is queued, so each dialog comes back as cancelled. The two recorded requests
        // below prove that both were really asked for.
        Activate(action("loadAction"));
        Activate(action("saveAsAction"));
        QCOMPARE(Recorder().fileRequests.size(), 2);
        QVERIFY(Recorder().boxes.isEmpty());
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
        QCOMPARE(QDir(scratch->path()).entryList(QDir::Files), QStringList{});
    }

    void savingAnEmptyListIsRefusedWithoutADialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Uložit") << "saveAction";
        QTest::newRow("Uložit jako...") << "saveAsAction";
    }
    void savingAnEmptyListIsRefusedWithoutADialog()
    {
        QFETCH(QString, command);
        fill({});
        // An answer is queued although no dialog should appear: if one did, the save would have a
        // path to write to, and the check on never.txt could catch it.
        Recorder().fileAnswers = {scratch->filePath("never.txt")};
        Activate(action(qPrintable(command)));
        QCOMPARE(Recorder().messages(), QStringList{"Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !"});
        QVERIFY(Recorder().fileRequests.isEmpty());
        QVERIFY(!QFile::exists(scratch->filePath("never.txt")));
    }

    void saveThenLoadKeepsEveryLineByteForByte()
    {
        load(write("odd.txt", "[;5]\r\n[-;-]\r\n"));
        // Added to the list directly, so the saved text comes from the list's present lines and
        // not from a copy of the loaded file.
        listLines().insert(listLines().count(), "[007;-0]");
        // 48 old bytes against 23 new ones ("[;5]", "[-;-]" and "[007;-0]" with their line ends):
        // a save that overwrote without shortening the file would leave a tail behind.
        const QString path = write("target.txt", "old contents that are longer than the new ones\r\n");
        save(path);
        QCOMPARE(read(path), QByteArray("[;5]\r\n[-;-]\r\n[007;-0]\r\n"));
        QCOMPARE(Recorder().fileRequests.last().filter, QString("soubor TXT (*.txt)"));
        fill({});
        load(path);
        QCOMPARE(LinesOf(listLines()), (Lines{"[;5]", "[-;-]", "[007;-0]"}));
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void aSaveThatFailsKeepsTheOldFileAndShowsTheCreateErrorOnce()
    {
        fill({"[1;1]"});
        const QString blocked = scratch->filePath("blocked");
        QVERIFY(QDir(scratch->path()).mkpath("blocked/sub"));  // a directory cannot be replaced by the file
        const QString old = write("kept.txt", "[5;5]\r\n");
        save(blocked);
        QCOMPARE(Recorder().errors(), QStringList{"Cannot create file " + blocked + "."});
        QCOMPARE(read(old), QByteArray("[5;5]\r\n"));
        // Hidden entries are listed too, so a temporary file left by the failed save, dot-named or
        // not, would show up here.
        QCOMPARE(QDir(scratch->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"blocked", "kept.txt"}));
    }

    // An in-place save (the file has a second hard link) with nowhere to keep the old content's
    // copy: the name is too long for a copy beside it and the state home cannot be made.
    void aSaveWithoutRoomForACopyAsksFirst_data()
    {
        QTest::addColumn<bool>("withoutCopy");
        QTest::newRow("Zrušit keeps the file") << false;
        QTest::newRow("Uložit bez zálohy saves it") << true;
    }
    void aSaveWithoutRoomForACopyAsksFirst()
    {
        QFETCH(bool, withoutCopy);
        const QString file = write(QString(200, 'n') + ".txt", "[5;5]\r\n");
        const QString link = scratch->filePath("link.txt");
        // From here two names share one file. Replacing it by a rename would cut link.txt off from
        // the new content, which is why such a file has to be written in place.
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);
        // A plain file where the state home's parent folder should be, so "state/below" cannot be
        // created.
        write("state", "not a folder");
        const QByteArray stateBefore = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(scratch->filePath("state/below")));
        fill({"[1;1]"});
        Recorder().withoutCopyAnswers = {withoutCopy};
        save(file);
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing, and each is put back as it was. It happens before the checks, because a failing
        // QCOMPARE returns at once and would leave the changed value to the tests that follow.
        stateBefore.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", stateBefore);
        QCOMPARE(Recorder().withoutCopyQuestions.size(), 1);
        QVERIFY(Recorder().withoutCopyQuestions[0].startsWith("Soubor " + file.left(40)));
        // Just the path's first 40 and last 60 characters are compared, so the check also holds
        // for a question that shortens the middle of a long path.
        QVERIFY(Recorder().withoutCopyQuestions[0].contains(file.right(60) + " se ukládá na místě"));
        QVERIFY(Recorder().withoutCopyQuestions[0].endsWith("Uložit jej přesto bez zálohy?"));
        QVERIFY(Recorder().boxes.isEmpty());
        // Read through the other name: new content here shows that the save wrote into the shared
        // file, old content that the refusal left it untouched.
        QCOMPARE(read(link), withoutCopy ? QByteArray("[1;1]\r\n") : QByteArray("[5;5]\r\n"));
    }

    void aNameThatIsNotUtf8LoadsAndIsShownEscaped()
    {
        // The byte E9 is "é" in Latin-1. In UTF-8 it would open a three-byte sequence, which the
        // following "." breaks, so this name has no valid UTF-8 reading.
        const QByteArray latin1 = QFile::encodeName(scratch->path()) + "/caf\xE9.txt";
        // Plain POSIX calls take the name as bytes. Going through QFile would first convert it
        // from a QString, the very step under test.
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray bytes("[1;2]\r\n[3;4]\r\n");
        QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
        mainWindow->openFileAtStart(DecodedFileName(latin1));
        QVERIFY(Recorder().boxes.isEmpty());
        QCOMPARE(LinesOf(listLines()), (Lines{"[1;2]", "[3;4]"}));
        // Saved back under the same bytes, and offered by that name among the recent files.
        fill({"[7;7]"});
        // Save, not "save as": no dialog answer is queued, so the name must come from the file
        // opened above, with its bytes intact.
        Activate(action("saveAction"));
        QVERIFY(Recorder().boxes.isEmpty());
        const int back = ::open(latin1.constData(), O_RDONLY);
        char buffer[32] = {};
        // The buffer has room for 32 bytes, so leftovers of the longer old content would make the
        // count exceed 7. Its zero filling also ends the text for the comparison below.
        QCOMPARE(::read(back, buffer, sizeof buffer), static_cast<ssize_t>(7));
        ::close(back);
        QCOMPARE(QByteArray(buffer), QByteArray("[7;7]\r\n"));
        const QList<QAction*> recent = mainWindow->findChildren<QAction*>("recentFileAction");
        QVERIFY(!recent.isEmpty());
        QCOMPARE(recent.first()->text(), QString::fromStdString(scratch->path().toStdString()) + "/caf\\xE9.txt");
        // A message names it escaped too.
        ::unlink(latin1.constData());
        mainWindow->openFileAtStart(DecodedFileName(latin1));
        QCOMPARE(Recorder().errors(), QStringList{"Cannot open file " + scratch->path() + "/caf\\xE9.txt."});
    }
};

PLOCHAR_GUI_TEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
