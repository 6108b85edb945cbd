// Loading and saving vertex files through the main window's menu, with the file dialogs answered.
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class FileCommandsTest : public MainWindowFixture {
    Q_OBJECT

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    void save(const QString& path)
    {
        Recorder().fileAnswers = {path};
        Activate(action("saveAsAction"));
    }

private slots:
    void loadReplacesTheListWhenEveryLinePasses()
    {
        fill({"[9;9]"});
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
        const QString copy = write(".parcel.txt.0123456789ab.old", "[1;1]\r\n[2;2]\r\n[3;3]\r\n");
        const QString expected = QString("Ukládání souboru %1 bylo přerušeno; jeho dřívější obsah zůstal v souboru %2.")
                                     .arg(file, copy);
        fill({"[9;9]"});
        load(file);
        QCOMPARE(Recorder().messages().size(), 2);  // the load's own verdict on the torn file, then the copy
        QCOMPARE(Recorder().messages().last(), expected);
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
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

    void aFailedLoadShowsOneMessageAndKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asError");
        QTest::newRow("lines 2 and 5 faulty") << QByteArray("[1;1]\r\n[1a;2]\r\n[2;2]\r\n[3;3]\r\n[x\r\n")
                                              << "Soubor má špatný formát! - chyba na 2. řádku , 2. znak." << false;
        QTest::newRow("one break too many") << QByteArray("[1;1]\r\n[2;2]\r\n\r\n")
                                            << "Soubor má špatný formát! - chyba na 3. řádku , 1. znak." << false;
        QTest::newRow("trailing text") << QByteArray("[1;2] \r\n") << "Soubor obsahuje nadbytečné informace na 1. řádku !"
                                       << false;
        QTest::newRow("line ends after a minus") << QByteArray("[1;1]\r\n[1;-\r\n") << "Range check error." << true;
    }
    void aFailedLoadShowsOneMessageAndKeepsTheList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, asError);
        fill({"[9;9]", "[8;8]"});
        load(write("bad.txt", bytes));
        QCOMPARE(Recorder().boxes.size(), 1);
        QCOMPARE(asError ? Recorder().errors() : Recorder().messages(), QStringList{message});
        QCOMPARE(LinesOf(listLines()), (Lines{"[9;9]", "[8;8]"}));
    }

    void filesThatCannotBeOpenedShowTheOpenError()
    {
        fill({"[9;9]"});
        const QString missing = scratch->filePath("missing.txt");
        load(missing);
        load(scratch->path());
        QCOMPARE(Recorder().errors(),
                 (QStringList{"Cannot open file " + missing + ".", "Cannot open file " + scratch->path() + "."}));
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
    }

    void cancellingEitherDialogChangesNothing()
    {
        fill({"[9;9]"});
        Activate(action("loadAction"));
        Activate(action("saveAsAction"));
        QCOMPARE(Recorder().fileRequests.size(), 2);
        QVERIFY(Recorder().boxes.isEmpty());
        QCOMPARE(LinesOf(listLines()), Lines{"[9;9]"});
        QCOMPARE(QDir(scratch->path()).entryList(QDir::Files), QStringList{});
    }

    void savingAnEmptyListOpensNoDialog()
    {
        fill({});
        save(scratch->filePath("never.txt"));
        QCOMPARE(Recorder().messages(), QStringList{"Nelze uložit prázdný seznam !!! - nejprve zadejte hodnoty !"});
        QVERIFY(Recorder().fileRequests.isEmpty());
        QVERIFY(!QFile::exists(scratch->filePath("never.txt")));
    }

    void saveThenLoadKeepsEveryLineByteForByte()
    {
        load(write("odd.txt", "[;5]\r\n[-;-]\r\n"));
        listLines().insert(listLines().count(), "[007;-0]");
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
        QCOMPARE(QDir(scratch->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"blocked", "kept.txt"}));
    }
};

PLOCHAR_GUI_TEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
