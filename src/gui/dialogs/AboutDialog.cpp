/*
 * Shows a fixed-size About box whose two link labels hand a mailto: or web address to the current
 * Presenter. The constructor creates the widgets and then calls retranslate(), which fills in the
 * texts that depend on the language; changeEvent() calls it again when the language changes.
 * Clicks on the links arrive through eventFilter(), which the constructor installs on both labels.
 */
#include "gui/dialogs/AboutDialog.h"

#include "gui/dialogs/AboutInfo.h"
#include "gui/support/Handler.h"
#include "gui/support/Layout.h"
#include "gui/support/Presenter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

QLabel* makeLink(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    // name() gives the palette's link colour as #rrggbb, a form that a style sheet accepts.
    label->setStyleSheet(QString("color: %1").arg(label->palette().color(QPalette::Link).name()));
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("aboutDialog");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(UiFont());
    KeepFromMinimising(this);
    setFixedSize(280, 210);

    panel = Named(new QFrame(this), "panel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    Place(panel, 8, 8, 265, 161);

    programIcon = Named(new QLabel(panel), "programIcon");
    programIcon->setPixmap(QPixmap(":/plochar/plochar-256.png"));
    programIcon->setScaledContents(true);
    Place(programIcon, 8, 8, 73, 73);

    productName = Named(new QLabel("Plochar", panel), "productName");
    PlaceLabel(productName, 88, 16);
    versionLabel = Named(new QLabel(panel), "versionLabel");
    authorLabel = Named(new QLabel(panel), "authorLabel");
    authorLabel->setWordWrap(true);
    mailCaption = Named(new QLabel(panel), "mailCaption");
    mailLink = Named(makeLink(AboutInfo::Mail, panel), "mailLink");
    PlaceLabel(mailLink, 48, 120, 132, 13);
    webCaption = Named(new QLabel(panel), "webCaption");
    webLink = Named(makeLink(AboutInfo::Web, panel), "webLink");
    PlaceLabel(webLink, 48, 136, 161, 13);
    // A QLabel has no clicked signal, so the dialog watches the events of both labels itself.
    mailLink->installEventFilter(this);
    webLink->installEventFilter(this);

    okButton = Named(new QPushButton(this), "okButton");
    okButton->setDefault(true);
    Place(okButton, 103, 180, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last, since retranslate() writes to the labels and the button, which must exist by
    // then.
    retranslate();
}

void AboutDialog::retranslate()
{
    setWindowTitle(tr("O programu plochar"));
    versionLabel->setText(tr("Verze 1.0"));
    // Placed again after each change of text, since the new text may have another length.
    PlaceLabel(versionLabel, 88, 40);
    // The author's text is registered under the context "AboutInfo"; tr() would look it up under
    // AboutDialog.
    authorLabel->setText(tr("Vyrobil:  ") + QCoreApplication::translate("AboutInfo", AboutInfo::Author));
    PlaceLabel(authorLabel, 8, 104, 142, 13);
    mailCaption->setText(tr("E-mail: "));
    PlaceLabel(mailCaption, 8, 120);
    webCaption->setText(tr("WWW:"));
    PlaceLabel(webCaption, 8, 136);
    okButton->setText(tr("OK"));
    programIcon->setAccessibleName(tr("Ikona programu Plochar"));
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutDialog::openMail() { CurrentPresenter().shellOpen(QString("mailto:") + AboutInfo::Mail); }

void AboutDialog::openWeb() { CurrentPresenter().shellOpen(AboutInfo::Web); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == mailLink)
            RunHandler([this] { openMail(); });
        else if (watched == webLink)
            RunHandler([this] { openWeb(); });
    }
    // The release is not swallowed here: the base class decides whether it goes on to the label.
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    CentreWindowFrame(this);
    QDialog::showEvent(event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the dialog on Esc, so the key stops here; other keys go on, which lets
    // Enter press the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
