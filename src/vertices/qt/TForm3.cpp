/*
 * Builds a small dialog with an X and a Y entry and swaps the main window's selected list line for
 * the text made from them. "Ok" checks both entries, then either shows each refusal and stays
 * open, or changes the list through Form1 and closes as accepted. The list is not touched before
 * both entries pass, so closing the window leaves it as it was.
 */
#include "vertices/qt/TForm3.h"

#include "app/WindowSet.h"
#include "platform/qt/Layout.h"
#include "platform/qt/Handler.h"
#include "platform/qt/Presenter.h"
#include "vertices/CoordinateValidation.h"
#include "vertices/VertexText.h"
#include "vertices/qt/CoordinateEntries.h"
#include "vertices/qt/TForm1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    setWindowTitle("Editovat");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont());
    // 204 x 78 outside, frame and title bar included, leaves about this much inside.
    resize(196, 51);
    move(497, 276);

    const CoordinateEntries entries = CreateCoordinateEntries(this, 11, 10);
    Label2 = entries.labelX;
    Edit1 = entries.entryX;
    Label1 = entries.labelY;
    Edit2 = entries.entryY;
    Button1 = new QPushButton("Ok", this);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it.
    Button1->setAutoDefault(false);
    Place(Button1, 134, 10, 43, 21);
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm3::Button1Click));

    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
}

void TForm3::Button1Click()
{
    const std::string x = Edit1->text().toStdString();
    const std::string y = Edit2->text().toStdString();
    const std::vector<std::string> refusals = CoordinateEntryMessages(x, y);
    if (!refusals.empty()) {
        for (const std::string& message : refusals)
            ShowMessage(message);
        return;
    }
    LineList& lines = Form1->LIST->items();
    const int selected = Form1->LIST->itemIndex();
    // The list box keeps the old line selected, now one further down, and that is the one deleted.
    lines.insert(selected, VertexLine(x, y));
    lines.deleteAt(Form1->LIST->itemIndex());
    accept();
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
