// The message boxes and the progress label: texts from outside shown as they are, and a long
// message laid out whole on a 1280 × 1024 screen (the test runs on one).
#include "gui/support/ProgressDialog.h"
#include "platform/PlocharError.h"
#include "support/MainWindowFixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace {

// Addresses handed to the system, as a link in a box would hand them.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must be a slot with this signature: QDesktopServices::setUrlHandler is given the name "open"
    // and calls it through the meta-object.
    void open(const QUrl& url) { urls.append(url); }
};

// Gives the first visible message box among the top-level windows, or null while there is none, so
// it can serve WhenShown as its condition.
QMessageBox* ShownMessageBox()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

// QMessageBox has no accessor for the label that draws its text, so the label is found by the
// object name Qt gives it.
QLabel* TextLabel(const QMessageBox* box) { return Find<QLabel>(box, "qt_msgbox_label"); }

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

class MessageBoxTest : public MainWindowFixture {
    Q_OBJECT
private slots:
    // The screen-fit checks rest on this size. A failure in initTestCase keeps the other tests
    // from running, so a wrong screen is reported here and not as a layout error.
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024)); }

    void namesAreShownAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a link") << "<a href=mailto:evil@example.org>Click here to restore the file.txt";
        // The slash of the closing tag is a path separator too, so this name points into a folder
        // instead of directly at a file in scratch.
        QTest::newRow("a heading") << "<h1>Soubor byl obnoven</h1>.txt";
        QTest::newRow("a font") << "<font color=red size=7>Hotovo</font>.txt";
        QTest::newRow("an entity") << "&lt;b&gt; &amp; <b>.txt";
        QTest::newRow("Czech letters") << "příliš žluťoučký kůň.txt";
    }
    // A missing file of that name given to the load command: its real error box.
    void namesAreShownAsTheyAre()
    {
        QFETCH(QString, name);
        const QString path = scratch->filePath(name);
        const QString expected = QString::fromStdString(ExceptionDisplayText(ErrorText::CannotOpenFile(Utf8(path))));
        // Makes sure the whole name stands in the expected text; otherwise the comparisons below
        // could pass on a message that had lost part of it.
        QVERIFY(expected.endsWith(name + "."));
        Recorder().realBoxes = true;
        // Both start as AutoText, which differs from the expected PlainText, so the test also
        // fails if no box ever appeared.
        Qt::TextFormat boxFormat = Qt::AutoText, labelFormat = Qt::AutoText;
        QString labelText;
        // Set up before load, since the modal box holds load up until it is accepted. The values
        // are copied out because a failed QCOMPARE in here would leave just the lambda, not the
        // test.
        WhenShown(ShownMessageBox, [&] {
            QMessageBox* box = ShownMessageBox();
            boxFormat = box->textFormat();
            labelFormat = TextLabel(box)->textFormat();
            labelText = TextLabel(box)->text();
            box->accept();
        });
        load(path);
        QCOMPARE(Recorder().errors(), QStringList{expected});
        QCOMPARE(boxFormat, Qt::PlainText);
        QCOMPARE(labelFormat, Qt::PlainText);
        QCOMPARE(labelText, expected);
    }

    // Clicking where a link's text is opens nothing.
    void aLinkInATextIsNoLink()
    {
        OpenedAddresses opened;
        // From here a followed mailto link lands in opened.urls instead of starting a mail
        // program.
        QDesktopServices::setUrlHandler("mailto", &opened, "open");
        const std::unique_ptr<QMessageBox> box = BuildMessageBox(
            QMessageBox::Critical, "<a href=mailto:evil@example.org>Click here to restore the file.txt");
        box->show();
        // The label's rectangle and the mouse clicks below need a window that is laid out and on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = TextLabel(box.get());
        QCOMPARE(label->text(), QString("<a href=mailto:evil@example.org>Click here to restore the file.txt"));
        // A point 4 px inside the left edge, at half height, where the text begins. As rich text
        // the unclosed tag would make the whole message a link, so this point and the one 40 px
        // further on would both hit it.
        const QPoint start(label->contentsRect().left() + 4, label->contentsRect().center().y());
        QTest::mouseClick(label, Qt::LeftButton, {}, start);
        QTest::mouseClick(label, Qt::LeftButton, {}, start + QPoint(40, 0));
        // Removed while opened still exists: the handler refers to that local object.
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(opened.urls, QList<QUrl>{});
    }

    void theProgressLabelIsPlainText()
    {
        ProgressDialogReport report(mainWindow.get(), "<h1>Načítá se</h1> <a href=x:y>soubor</a>");
        QLabel* label = report.dialog().findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("<h1>Načítá se</h1> <a href=x:y>soubor</a>"));
    }

    void aShortenedMessageFitsTheScreenWithItsEllipsis_data()
    {
        QTest::addColumn<QString>("message");
        const auto error = [](const std::string& message) {
            return QString::fromStdString(ExceptionDisplayText(message));
        };
        const std::string longName = "/home/uzivatel/" + std::string(300, 'a') + ".txt";
        // The word has 9 letters but 13 bytes in UTF-8, so 40 of them are 360 letters in 520
        // bytes. A cut made by bytes could split a letter, and the name has no space to wrap at.
        const std::string longCzechName = "/data/" + Utf8(QString("žluťoučký").repeated(40));
        QTest::newRow("a long number") << error(ErrorText::InvalidInteger(std::string(300, '7')));
        QTest::newRow("a long file name") << error(ErrorText::CannotOpenFile(longName));
        // As many characters as the row of sevens but much wider ones, so a limit that suits
        // digits need not suit these.
        QTest::newRow("wide letters") << error(ErrorText::InvalidInteger(std::string(300, 'W')));
        QTest::newRow("a long Czech name") << error(ErrorText::CannotOpenFile(longCzechName));
        QTest::newRow("words") << QString("Soubor má špatný formát ").repeated(20);
    }
    void aShortenedMessageFitsTheScreenWithItsEllipsis()
    {
        QFETCH(QString, message);
        const QString shortened = ShortenedForBox(message);
        // Shows that the row really is long enough to be shortened; without the ellipsis the fit
        // below would prove nothing about shortening.
        QVERIFY(shortened.contains(QString::fromUtf8("…")));
        const std::unique_ptr<QMessageBox> box = BuildMessageBox(QMessageBox::Critical, shortened);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = TextLabel(box.get());
        QCOMPARE(label->text(), shortened);
        // No run of the text is wider than the label, no line lies below it, and the label lies
        // inside the box, the box inside the screen.
        const int longestRun = label->minimumSizeHint().width();
        QVERIFY2(longestRun <= label->width(),
                 qPrintable(QString("the longest run needs %1 px of %2").arg(longestRun).arg(label->width())));
        // heightForWidth wraps the text at the label's present width; a result above height()
        // would mean that the bottom lines are cut off.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(box->rect().contains(label->geometry()));
        // The available geometry leaves out panels and task bars, while frameGeometry below
        // includes the title bar and borders, so the whole window has to fit the usable area.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box->frameGeometry()),
                 qPrintable(QString("the box is %1 px wide").arg(box->frameGeometry().width())));
        // Centred, as every box is.
        QVERIFY(qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 2);
    }
};

PLOCHAR_GUI_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
