// The keyboard-shortcut window and the About box.
#include "gui/dialogs/AboutInfo.h"
#include "support/MainWindowFixture.h"

#include <QLabel>

// Opens the shortcut window and the About box from their menu actions and works them with keys and
// clicks. The steps are handed to WhenShown before the action is triggered, because they have to
// run while the dialog is up; they note what they see in local variables, which are compared after
// the dialog has closed.
class HelpAboutTest : public MainWindowFixture {
    Q_OBJECT
private slots:
    void escClosesHelpAndOtherKeysDoNot()
    {
        ShortcutsDialog* shortcuts = shortcutsDialog();
        bool openAfterOtherKeys = false;
        WhenShown(shortcuts, [&] {
            QTest::keyClick(shortcuts, Qt::Key_A);
            QTest::keyClick(shortcuts, Qt::Key_Return);
            QTest::keyClick(shortcuts, Qt::Key_Space);
            // Noted here because the Escape below hides the window; afterwards nothing would tell
            // which key closed it.
            openAfterOtherKeys = shortcuts->isVisible();
            QTest::keyClick(shortcuts, Qt::Key_Escape);
        });
        Activate(action("shortcutsAction"));
        QVERIFY(openAfterOtherKeys);
        QVERIFY(!shortcuts->isVisible());
        QCOMPARE(shortcuts->windowTitle(), QString("Klávesové zkratky"));
    }

    void addressLabelsOpenTheirAddressesAndTheBoxStaysOpen()
    {
        AboutDialog* about = aboutDialog();
        QLabel* mailLink = Find<QLabel>(about, "mailLink");
        QLabel* webLink = Find<QLabel>(about, "webLink");
        bool openAfterClicks = false, openAfterEsc = false;
        QString mailShown, webShown;
        WhenShown(about, [&] {
            mailShown = mailLink->text();
            webShown = webLink->text();
            // Each label shows the bare address, while the mail click must hand over the same
            // address with "mailto:" in front. The recorder keeps the clicks in order, mail first.
            QTest::mouseClick(mailLink, Qt::LeftButton);
            QTest::mouseClick(webLink, Qt::LeftButton);
            openAfterClicks = about->isVisible();
            QTest::keyClick(about, Qt::Key_Escape);
            openAfterEsc = about->isVisible();
            // Return is what ends the box: the Escape before it has to leave it open, unlike in
            // the shortcut window.
            QTest::keyClick(about, Qt::Key_Return);
        });
        Activate(action("aboutAction"));
        QCOMPARE(Recorder().shellOpened, (QStringList{QString("mailto:") + AboutInfo::Mail, AboutInfo::Web}));
        QCOMPARE(mailShown, QString(AboutInfo::Mail));
        QCOMPARE(webShown, QString(AboutInfo::Web));
        QVERIFY(openAfterClicks);
        QVERIFY(openAfterEsc);
        QVERIFY(!about->isVisible());
        QCOMPARE(about->windowTitle(), QString("O programu plochar"));
        QCOMPARE(Find<QLabel>(about, "versionLabel")->text(), QString("Verze 1.0"));
    }
};

PLOCHAR_GUI_TEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"
