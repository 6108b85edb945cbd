// Start-up, the windows the main window owns, and errors thrown inside event handlers.
#include "support/MainWindowFixture.h"

#include <QApplication>

class StartupTest : public MainWindowFixture {
    Q_OBJECT
private slots:
    void onlyTheMainWindowIsVisibleAfterStartUp()
    {
        QCOMPARE(mainWindow->windowTitle(), QString("Plochar"));
        QCOMPARE(PlocharApplication::instance()->title(), QString("Plochar"));
        // Its dialogs are made hidden with it, in this order; a preview exists only while "Zobrazit" runs.
        QStringList dialogs;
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
        const auto visibleWindows = [] {
            int visible = 0;
            for (const QWidget* widget : QApplication::topLevelWidgets())
                visible += widget->isVisible() ? 1 : 0;
            return visible;
        };
        ShortcutsDialog* shortcuts = shortcutsDialog();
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
        vertexList()->setItemIndex(0);
        vertexList()->setFocus();
        QTest::keyClick(vertexList(), Qt::Key_Return);
        QCOMPARE(Recorder().errors(), QStringList{"Range check error."});
        QCOMPARE(Recorder().boxes.size(), 1);
        QVERIFY(!vertexEditDialog()->isVisible());

        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QCOMPARE(LinesOf(listLines()), (std::vector<std::string>{"BUFFER", "[0;0]"}));
    }

    void aVeryLongMessageIsShortenedInTheMiddle()
    {
        // A coordinate of a million digits passes the entry check; converting it then fails.
        const QString digits(1'000'000, '7');
        for (const QString& line : {QString("[0;0]"), QString("[5;0]")})
            listLines().insert(listLines().count(), line.toStdString());
        entryX()->setText(digits);
        entryY()->setText("1");
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QTest::mouseClick(button("areaButton"), Qt::LeftButton);
        QCOMPARE(Recorder().errors().size(), 1);
        const QString shown = Recorder().errors().first();
        QCOMPARE(shown.size(), 200);
        QVERIFY(shown.startsWith("'7777"));
        QVERIFY(shown.endsWith("7' is not a valid integer value."));
        QCOMPARE(shown.count(QString::fromUtf8("…")), 1);
        QCOMPARE(listLines().count(), 3);
    }
};

PLOCHAR_GUI_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
