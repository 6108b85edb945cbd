/*
 * Lays out a small table of shortcuts, a heading panel above a panel with two rows, then widens
 * the window and both panels together if a label needs more room. Key events end here:
 * keyPressEvent hands the first typed character to FormKeyPress, which closes the window on Esc.
 */
#include "app/THELP.h"

#include "platform/qt/Layout.h"
#include "platform/qt/Handler.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

THELP::THELP(QWidget* parent) : QDialog(parent)
{
    setObjectName("HELP");
    setWindowTitle("Klávesové zkratky");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(UiFont());
    move(493, 253);

    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(Panel2, 0, 0, 267, 25);
    Label5 = new QLabel("Funkce", Panel2);
    Label5->setFont(UiFont(13, true));
    PlaceLabel(Label5, 8, 5, 51, 16);
    Label6 = new QLabel("Klavesa", Panel2);
    Label6->setFont(UiFont(13, true));
    PlaceLabel(Label6, 104, 5, 57, 16);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(Panel1, 0, 73 - 47, 267, 47);
    // Each row points at the member it fills, so the loop below must run before the width is
    // measured from those members.
    const struct { QLabel** label; const char* text; int x, y, width; } rows[] = {
        {&Label1, "Editovat:", 8, 8, 52},
        {&Label3, "Enter / Dvojté kliknutí myši", 104, 8, 156},
        {&Label2, "Smazat:", 8, 24, 48},
        {&Label4, "Mezerník", 104, 24, 54},
    };
    for (const auto& row : rows) {
        *row.label = new QLabel(row.text, Panel1);
        (*row.label)->setFont(UiFont(13));
        PlaceLabel(*row.label, row.x, row.y, row.width, 16);
    }
    // The designed width fits the designed font; a wider system font widens the window instead of
    // cutting the longest line off.
    int width = 267;
    // right() is the last pixel inside the label, so adding 9 leaves 8 free: a label at 104 that
    // is 180 wide ends at 283 and asks for 292.
    for (const QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6})
        width = std::max(width, label->geometry().right() + 9);
    setFixedSize(width, 73);
    Panel2->setFixedWidth(width);
    Panel1->setFixedWidth(width);
    setFocusPolicy(Qt::StrongFocus);
}

void THELP::FormKeyPress(QChar key)
{
    if (key.unicode() == 27)
        close();
}

void THELP::keyPressEvent(QKeyEvent* event)
{
    // Nothing here takes the focus, so every typed character reaches the window itself.
    if (!event->text().isEmpty())
        RunHandler([&] { FormKeyPress(event->text().front()); });
    // Accepted without calling the base, so QDialog's own handling of Enter and Esc never runs.
    event->accept();
}
