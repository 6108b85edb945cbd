// Start-up, the windows the main window owns, and errors thrown inside event handlers.
#include "support/MainWindowFixture.h"

#include "gui/app/StartArguments.h"
#include "gui/support/LocalFileNames.h"

#include <QApplication>

#include <string>
#include <vector>

// Follows the program from its argument words to its first visible window, then through closing
// windows and failing handlers. The argument and file name tests take their rows from the _data
// slot of the same name and call plain functions on them. The others drive the main window by
// actions, clicks and keys, and judge the result by which windows are visible, by the lines of the
// vertex list and by the boxes that Recorder() has kept.
class StartupTest : public MainWindowFixture {
    Q_OBJECT
    // argv as main gets it, the toolkit's part as the toolkit left it.
    static std::optional<QString> fileNamed(const QStringList& toolkitLeft, const QStringList& all)
    {
        // These own the bytes that the char* vectors point into, so they are filled completely
        // before a pointer is taken and live until the call has returned.
        std::vector<QByteArray> left, whole;
        for (const QString& word : toolkitLeft)
            left.push_back(word.toUtf8());
        for (const QString& word : all)
            whole.push_back(word.toUtf8());
        // Unlike the argv of main, these have no null pointer at the end; the counts passed along
        // are the only bound.
        std::vector<char*> leftArgs, wholeArgs;
        for (QByteArray& word : left)
            leftArgs.push_back(word.data());
        for (QByteArray& word : whole)
            wholeArgs.push_back(word.data());
        // Both lists are needed: for "plochar -- -reverse" the toolkit's part is just "plochar",
        // and the name is found only in the whole list.
        return FileNamedAtStart(static_cast<int>(leftArgs.size()), leftArgs.data(), static_cast<int>(wholeArgs.size()),
                                wholeArgs.data());
    }

private slots:
    void theFileToLoadIsTheFirstArgumentLeftOrTheOneAfterTheDoubleDash_data()
    {
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("toolkitLeft");  // from the arguments before "--"
        // The words before "--", the program's name included, or all of them without a "--":
        // "plochar -reverse -- -style" gives 2.
        QTest::addColumn<int>("toolkitCount");
        QTest::addColumn<QString>("file");  // empty for none
        QTest::newRow("no file") << QStringList{"plochar"} << QStringList{"plochar"} << 1 << QString();
        QTest::newRow("a file") << QStringList{"plochar", "a.txt"} << QStringList{"plochar", "a.txt"} << 2 << "a.txt";
        // The count is taken before the toolkit removes its option, so it is 3 although two words
        // are left.
        QTest::newRow("a file after a toolkit option")
            << QStringList{"plochar", "-reverse", "a.txt"} << QStringList{"plochar", "a.txt"} << 3 << "a.txt";
        QTest::newRow("a file named like an option, after --")
            << QStringList{"plochar", "--", "-reverse"} << QStringList{"plochar"} << 1 << "-reverse";
        QTest::newRow("an option of the toolkit before --, the file after")
            << QStringList{"plochar", "-reverse", "--", "-style"} << QStringList{"plochar"} << 2 << "-style";
        QTest::newRow("a dot-slash name")
            << QStringList{"plochar", "./-reverse"} << QStringList{"plochar", "./-reverse"} << 2 << "./-reverse";
        QTest::newRow("nothing after --") << QStringList{"plochar", "--"} << QStringList{"plochar"} << 1 << QString();
    }
    void theFileToLoadIsTheFirstArgumentLeftOrTheOneAfterTheDoubleDash()
    {
        QFETCH(QStringList, all);
        QFETCH(QStringList, toolkitLeft);
        QFETCH(int, toolkitCount);
        QFETCH(QString, file);
        std::vector<QByteArray> words;
        for (const QString& word : all)
            words.push_back(word.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        QCOMPARE(ToolkitArgumentCount(static_cast<int>(argv.size()), argv.data()), toolkitCount);
        QCOMPARE(fileNamed(toolkitLeft, all).value_or(QString()), file);
    }

    void fileNamesKeepEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // E9 followed by "." is not valid UTF-8, so the byte is shown as an escape. A \x in a C++
        // literal takes in every hex digit after it; a name going on with a letter from a to f
        // would need the literal split there.
        QTest::newRow("Latin-1") << QByteArray("caf\xE9.txt") << "caf\\xE9.txt";
        QTest::newRow("Czech in UTF-8") << QByteArray("\xC4\x8Dtverec.txt") << QString::fromUtf8("čtverec.txt");
        // C5 opens a two-byte character whose second byte is missing.
        QTest::newRow("a cut character at the end") << QByteArray("a\xC5") << "a\\xC5";
        // 1B is valid UTF-8 but a control character, so the shown name spells it out too.
        QTest::newRow("a control character") << QByteArray("a\x1B[31m") << "a\\x1B[31m";
        // 80 and BF can only continue a character, and FF never occurs in UTF-8.
        QTest::newRow("every high byte") << QByteArray("\x80\xBF\xFF") << "\\x80\\xBF\\xFF";
    }
    void fileNamesKeepEveryByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The decoded name has to give back the very bytes, valid or not; the shown text is a
        // separate form, made from the same name.
        const QString name = DecodedFileName(bytes);
        QCOMPARE(QByteArray::fromStdString(EncodedFileName(name)), bytes);
        QCOMPARE(ShownFileName(name), shown);
    }

    void onlyTheMainWindowIsVisibleAfterStartUp()
    {
        QCOMPARE(mainWindow->windowTitle(), QString("Plochar"));
        QCOMPARE(PlocharApplication::instance()->title(), QString("Plochar"));
        // Its dialogs are made hidden with it, in this order; a preview exists only while "Zobrazit" runs.
        QStringList dialogs;
        // Direct children only, so a dialog owned by another dialog would not be listed. The
        // children come in the order they were added, which is why the list below can check the
        // order of creation.
        for (const QDialog* dialog : mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
            dialogs.append(dialog->objectName());
            QVERIFY(!dialog->isVisible());
        }
        QCOMPARE(dialogs, (QStringList{"vertexEditDialog", "aboutDialog", "shortcutsDialog"}));
        QCOMPARE(PreviewDialogsAlive(), 0);
        QCOMPARE(entryX()->text(), QString("0"));
    }

    void konecClosesTheMainWindowAndClosingOthersDoesNot()
    {
        // The run ends when the last visible window closes; the others are hidden until asked for.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        // topLevelWidgets() includes hidden windows, so each is asked whether it is visible.
        const auto visibleWindows = [] {
            int visible = 0;
            for (const QWidget* widget : QApplication::topLevelWidgets())
                visible += widget->isVisible() ? 1 : 0;
            return visible;
        };
        ShortcutsDialog* shortcuts = shortcutsDialog();
        // Arranged before the action is activated, because a dialog that runs modally returns
        // control only once it has been closed.
        WhenShown(shortcuts, [shortcuts] { shortcuts->close(); });
        Activate(action("shortcutsAction"));
        QVERIFY(mainWindow->isVisible());
        Activate(action("quitAction"));
        QVERIFY(!mainWindow->isVisible());
        QCOMPARE(visibleWindows(), 0);
    }

    void anErrorInAHandlerShowsOneErrorBoxAndTheProgramGoesOn()
    {
        // A line without ";" cannot be typed or loaded; the reader then fails while editing it.
        listLines().insert(listLines().count(), "BUFFER");
        // The key press goes to the list and acts on its current line, so the broken line is
        // selected and the list focused first.
        vertexList()->setItemIndex(0);
        vertexList()->setFocus();
        QTest::keyClick(vertexList(), Qt::Key_Return);
        QCOMPARE(Recorder().errors(), QStringList{"Range check error."});
        // Counts boxes of every kind, so a second message beside the error would fail here.
        QCOMPARE(Recorder().boxes.size(), 1);
        QVERIFY(!vertexEditDialog()->isVisible());

        // The handler after the failed one works as usual: the untouched entries add "[0;0]", and
        // the broken line stays in the list.
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QCOMPARE(LinesOf(listLines()), (std::vector<std::string>{"BUFFER", "[0;0]"}));
    }

    void aVeryLongMessageIsShortenedInTheMiddle()
    {
        // A coordinate of a million digits passes the entry check; converting it then fails.
        const QString digits(1'000'000, '7');
        // Two vertices go straight into the list; the one typed below makes three.
        for (const QString& line : {QString("[0;0]"), QString("[5;0]")})
            listLines().insert(listLines().count(), line.toStdString());
        entryX()->setText(digits);
        entryY()->setText("1");
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QTest::mouseClick(button("areaButton"), Qt::LeftButton);
        // One error after both clicks: adding takes the long coordinate without complaint, and the
        // conversion for the area fails.
        QCOMPARE(Recorder().errors().size(), 1);
        const QString shown = Recorder().errors().first();
        // The full message would have 1,000,032 characters: the digits, two quotes and 30 for the
        // rest. The 200 include the "…", so 199 of the original remain, with the reason at the end
        // among them.
        QCOMPARE(shown.size(), 200);
        QVERIFY(shown.startsWith("'7777"));
        QVERIFY(shown.endsWith("7' is not a valid integer value."));
        QCOMPARE(shown.count(QString::fromUtf8("…")), 1);
        // The failed calculation leaves the list as it was, the long vertex included.
        QCOMPARE(listLines().count(), 3);
    }
};

PLOCHAR_GUI_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
