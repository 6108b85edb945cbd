// The keyboard-shortcut window and the About box.
#include "app/AboutInfo.h"
#include "app/TAboutBox.h"
#include "app/THELP.h"
#include "support/WindowSetTest.h"
#include "vertices/qt/TForm1.h"

#include <QLabel>
#include <QPushButton>

class HelpAboutTest : public WindowSetTest {
    Q_OBJECT
private slots:
    void escClosesHelpAndOtherKeysDoNot()
    {
        bool openAfterOtherKeys = false;
        WhenShown(HELP, [&] {
            QTest::keyClick(HELP, Qt::Key_A);
            QTest::keyClick(HELP, Qt::Key_Return);
            QTest::keyClick(HELP, Qt::Key_Space);
            openAfterOtherKeys = HELP->isVisible();
            QTest::keyClick(HELP, Qt::Key_Escape);
        });
        Activate(Form1->Help);
        QVERIFY(openAfterOtherKeys);
        QVERIFY(!HELP->isVisible());
        QCOMPARE(HELP->windowTitle(), QString("Klávesové zkratky"));
    }

    void addressLabelsOpenTheirAddressesAndTheBoxStaysOpen()
    {
        bool openAfterClicks = false, openAfterEsc = false;
        QString mailShown, webShown;
        WhenShown(AboutBox, [&] {
            mailShown = AboutBox->Label2->text();
            webShown = AboutBox->Label4->text();
            QTest::mouseClick(AboutBox->Label2, Qt::LeftButton);
            QTest::mouseClick(AboutBox->Label4, Qt::LeftButton);
            openAfterClicks = AboutBox->isVisible();
            QTest::keyClick(AboutBox, Qt::Key_Escape);
            openAfterEsc = AboutBox->isVisible();
            QTest::keyClick(AboutBox, Qt::Key_Return);
        });
        Activate(Form1->About);
        QCOMPARE(Recorder().shellOpened, (QStringList{QString("mailto:") + AboutInfo::Mail, AboutInfo::Web}));
        QCOMPARE(mailShown, QString(AboutInfo::Mail));
        QCOMPARE(webShown, QString(AboutInfo::Web));
        QVERIFY(openAfterClicks);
        QVERIFY(openAfterEsc);
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(AboutBox->windowTitle(), QString("O programu plochar"));
        QCOMPARE(AboutBox->Version->text(), QString("Verze 1.0"));
    }
};

PLOCHAR_GUI_TEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"
