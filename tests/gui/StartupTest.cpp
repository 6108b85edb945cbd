// Start-up, the window set, and errors thrown inside event handlers.
#include "app/TAboutBox.h"
#include "app/THELP.h"
#include "preview/TForm2.h"
#include "support/WindowSetTest.h"
#include "vertices/qt/TForm1.h"
#include "vertices/qt/TForm3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

class StartupTest : public WindowSetTest {
    Q_OBJECT
private slots:
    void onlyTheMainWindowIsVisibleAfterStartUp()
    {
        QCOMPARE(Form1->windowTitle(), QString("Plochar"));
        QCOMPARE(PlocharApplication::instance()->title(), QString("Plochar"));
        QVERIFY(Form2 && Form3 && AboutBox && HELP);
        QVERIFY(!Form2->isVisible() && !Form3->isVisible() && !AboutBox->isVisible() && !HELP->isVisible());
        QCOMPARE(Form1->Edit1->text(), QString("0"));
        QCOMPARE(Form1->BUFFER.lines(), std::vector<std::string>{"BUFFER"});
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
        WhenShown(HELP, [] { HELP->close(); });
        Activate(Form1->Help);
        QVERIFY(Form1->isVisible());
        Activate(Form1->Konec1);
        QVERIFY(!Form1->isVisible());
        QCOMPARE(visibleWindows(), 0);
    }

    void anErrorInAHandlerShowsOneErrorBoxAndTheProgramGoesOn()
    {
        // A line without ";" cannot be typed or loaded; the reader then fails while editing it.
        Form1->LIST->items().add("BUFFER");
        Form1->LIST->setItemIndex(0);
        Form1->LIST->setFocus();
        QTest::keyClick(Form1->LIST, Qt::Key_Return);
        QCOMPARE(Recorder().errors(), QStringList{"Range check error."});
        QCOMPARE(Recorder().boxes.size(), 1);
        QVERIFY(!Form3->isVisible());

        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->LIST->items().lines(), (std::vector<std::string>{"BUFFER", "[0;0]"}));
    }
};

PLOCHAR_GUI_TEST_MAIN(StartupTest)
#include "StartupTest.moc"
