/*
 * Builds a fixed-size dialog by placing labels and a button at set coordinates, two of the labels
 * styled as links. The dialog filters those two labels' events, as a QLabel has no click signal: a
 * mouse release on one goes through RunHandler to its click method, which hands an address to the
 * presenter's shellOpen. The button closes the dialog through accept, while Esc is swallowed.
 */
#include "app/TAboutBox.h"

#include "app/AboutInfo.h"
#include "platform/qt/Layout.h"
#include "platform/qt/Handler.h"
#include "platform/qt/Presenter.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

QLabel* makeLink(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    // The link colour is read from the palette once and fixed in the style sheet, so a later
    // palette change does not recolour the text.
    label->setStyleSheet(QString("color: %1").arg(label->palette().color(QPalette::Link).name()));
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("O programu plochar");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(UiFont());
    setFixedSize(280, 210);
    // Centring uses rect(), so the fixed size must be set first. Without a primary screen the
    // position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Place(Panel1, 8, 8, 265, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setPixmap(QPixmap(":/plochar/plochar-256.png"));
    ProgramIcon->setScaledContents(true);
    Place(ProgramIcon, 8, 8, 73, 73);

    ProductName = new QLabel("Plochar", Panel1);
    PlaceLabel(ProductName, 88, 16);
    Version = new QLabel("Verze 1.0", Panel1);
    PlaceLabel(Version, 88, 40);
    Comments = new QLabel(QString("Vyrobil:  ") + AboutInfo::Author, Panel1);
    Comments->setWordWrap(true);
    PlaceLabel(Comments, 8, 104, 142, 13);
    Label1 = new QLabel("E-mail: ", Panel1);
    PlaceLabel(Label1, 8, 120);
    Label2 = makeLink(AboutInfo::Mail, Panel1);
    PlaceLabel(Label2, 48, 120, 132, 13);
    Label3 = new QLabel("WWW:", Panel1);
    PlaceLabel(Label3, 8, 136);
    Label4 = makeLink(AboutInfo::Web, Panel1);
    PlaceLabel(Label4, 48, 136, 161, 13);
    Label2->installEventFilter(this);
    Label4->installEventFilter(this);

    OKButton = new QPushButton("OK", this);
    OKButton->setDefault(true);
    Place(OKButton, 103, 180, 75, 25);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::Label2Click() { CurrentPresenter().shellOpen(QString("mailto:") + AboutInfo::Mail); }

void TAboutBox::Label4Click() { CurrentPresenter().shellOpen(AboutInfo::Web); }

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2)
            RunHandler([this] { Label2Click(); });
        else if (watched == Label4)
            RunHandler([this] { Label4Click(); });
    }
    // The release is not consumed: the label still receives it unless the base filter says
    // otherwise.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // Accepting Esc without calling the base keeps QDialog from rejecting the dialog. Other keys
    // go on to it, so Enter still presses the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
