/*
 * Main window: collects vertices as text lines in LIST and offers commands on them. Coordinates
 * typed in Edit1 and Edit2 pass CoordinateEntryMessages before they become a line; editing and
 * deleting act on the selected line, from the context menu or the keyboard. The constructor builds
 * the controls before the menus, because the context menu is tied to LIST. Form3, HELP and
 * AboutBox must exist before the commands that open them run.
 */
#include "vertices/qt/TForm1.h"

#include "app/TAboutBox.h"
#include "app/THELP.h"
#include "app/WindowSet.h"
#include "platform/qt/Layout.h"
#include "platform/qt/Handler.h"
#include "vertices/CoordinateValidation.h"
#include "vertices/VertexText.h"
#include "vertices/qt/CoordinateEntries.h"
#include "vertices/qt/TForm3.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle("Plochar");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont());
    createControls();
    createMenus();
    // The window takes the size its layout asks for, set by the fixed 285 by 146 panel and the
    // menu bar, and the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(561, 258);
}

void TForm1::createControls()
{
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedSize(285, 146);
    setCentralWidget(Panel1);

    Label3 = new QLabel("Souřadnice vrcholů:", Panel1);
    PlaceLabel(Label3, 8, 8, 96, 13);

    LIST = new VertexListBox(Panel1);
    LIST->setObjectName("LIST");
    Place(LIST, 8, 24, 185, 89);
    // Without this policy Qt sends no customContextMenuRequested signal, which createMenus relies
    // on to open PopupMenu1.
    LIST->setContextMenuPolicy(Qt::CustomContextMenu);
    LIST->onKeyPress = [this](QChar key) { RunHandler([&] { LISTKeyPress(key); }); };
    LIST->onDoubleClick = Handler(this, &TForm1::LISTDblClick);

    // The label names run against the axes: Label2 stands by the X entry and Label1 by the Y
    // entry.
    const CoordinateEntries entries = CreateCoordinateEntries(Panel1, 119, 120);
    Label2 = entries.labelX;
    Edit1 = entries.entryX;
    Label1 = entries.labelY;
    Edit2 = entries.entryY;

    Button1 = new QPushButton("Přidat", Panel1);
    Place(Button1, 136, 120, 57, 21);
    Button2 = new QPushButton("Zobrazit", Panel1);
    Place(Button2, 200, 32, 75, 25);
    Button4 = new QPushButton("Obvod", Panel1);
    Place(Button4, 200, 56, 75, 25);
    Button3 = new QPushButton("Obsah", Panel1);
    Place(Button3, 200, 80, 75, 25);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &TForm1::Button2Click));
    connect(Button4, &QPushButton::clicked, this, Handler(this, &TForm1::Button4Click));
    connect(Button3, &QPushButton::clicked, this, Handler(this, &TForm1::Button3Click));

    // Tab follows the layout rather than the order of creation: entries, add button, list, then
    // the right-hand column downwards, where Button4 sits above Button3.
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, LIST);
    QWidget::setTabOrder(LIST, Button2);
    QWidget::setTabOrder(Button2, Button4);
    QWidget::setTabOrder(Button4, Button3);
}

void TForm1::createMenus()
{
    Aplikace1 = menuBar()->addMenu("Aplikace");
    Help = Aplikace1->addAction("Klávesové zkratky", this, Handler(this, &TForm1::HelpClick));
    Konec1 = Aplikace1->addAction("Konec", this, Handler(this, &TForm1::Konec1Click));
    Monosti1 = menuBar()->addMenu("Možnosti");
    Nasthodnotyzesouboru1 =
        Monosti1->addAction("Načíst hodnoty ze souboru", this, Handler(this, &TForm1::Nasthodnotyzesouboru1Click));
    Save = Monosti1->addAction("Uložit jako...", this, Handler(this, &TForm1::SaveClick));
    About = menuBar()->addAction("O programu", this, Handler(this, &TForm1::AboutClick));

    PopupMenu1 = new QMenu(this);
    Edit = PopupMenu1->addAction("Editovat", this, Handler(this, &TForm1::EditClick));
    Clear = PopupMenu1->addAction("Smazat", this, Handler(this, &TForm1::ClearClick));
    // The signal gives a position inside the list's viewport, while popup wants screen
    // coordinates.
    connect(LIST, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(LIST->viewport()->mapToGlobal(at)); });
}

// The leading :: picks the free function; the bare name would find this method instead.
bool TForm1::IsValidCoordinate(const QString& text) const { return ::IsValidCoordinate(text.toStdString()); }

void TForm1::Button1Click()
{
    const std::string x = Edit1->text().toStdString();
    const std::string y = Edit2->text().toStdString();
    const std::vector<std::string> refusals = CoordinateEntryMessages(x, y);
    if (refusals.empty()) {
        // The texts are stored as typed, so "007" and "5" become "[007;5]".
        LIST->items().add(VertexLine(x, y));
        return;
    }
    for (const std::string& message : refusals)
        ShowMessage(message);
}

void TForm1::ClearClick()
{
    const int selected = LIST->itemIndex();
    if (selected < 0) {
        ShowMessage(QString("Nelze smazat - neoznačen cíl !"));
        return;
    }
    LineList& lines = LIST->items();
    // The selected line goes to the end and the last index is deleted: with four lines and index 1
    // selected, move(1, 3), then deleteAt(3).
    lines.move(selected, lines.count() - 1);
    lines.deleteAt(lines.count() - 1);
}

void TForm1::EditClick()
{
    const int selected = LIST->itemIndex();
    if (selected < 0) {
        ShowMessage(QString("Nelze editovat - neoznačen cíl !"));
        return;
    }
    // exec blocks until the dialog closes, so both boxes are filled first. A line without its ";"
    // or "]" makes the readers throw, and the dialog does not open.
    Form3->Edit1->setText(QString::fromStdString(VertexX(LIST->items(), selected)));
    Form3->Edit2->setText(QString::fromStdString(VertexY(LIST->items(), selected)));
    Form3->exec();
}

void TForm1::LISTKeyPress(QChar key)
{
    if (key == ' ')
        ClearClick();
    // Enter arrives as character 13, which toLower leaves unchanged.
    if (key.toLower() == QChar(13))
        EditClick();
}

void TForm1::LISTDblClick()
{
    // A double click with no line selected does nothing, instead of bringing up EditClick's
    // message.
    if (LIST->itemIndex() >= 0)
        EditClick();
}

void TForm1::Konec1Click() { close(); }

void TForm1::HelpClick() { HELP->exec(); }

void TForm1::AboutClick() { AboutBox->exec(); }
