/*
 * The dialog carries a vertex's two texts through setTexts(), the entries, and x() and y(). A
 * click on "Ok" only emits submitted(); nothing here checks the texts or closes the window.
 * Showing the dialog selects the X text, and the first activation after a show that came up
 * inactive selects it again.
 */
#include "gui/dialogs/VertexEditDialog.h"

#include "gui/support/ButtonKeys.h"
#include "gui/support/ContextMenuKeys.h"
#include "gui/support/CoordinateEntries.h"
#include "gui/support/Layout.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VertexEditDialog::VertexEditDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("vertexEditDialog");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    KeepFromMinimising(this);
    setFont(UiFont());
    // 204 x 78 outside, frame and title bar included, leaves about this much inside.
    resize(196, 51);
    move(497, 276);

    const CoordinateEntries entries = CreateCoordinateEntries(this, 11, 10);
    labelX = entries.labelX;
    entryX = entries.entryX;
    labelY = entries.labelY;
    entryY = entries.entryY;
    okButton = Named(new QPushButton(this), "okButton");
    okButton->setAutoDefault(false);
    PressOnEnter(okButton);
    Place(okButton, 134, 10, 43, 21);
    connect(okButton, &QPushButton::clicked, this, &VertexEditDialog::submitted);

    // Each call puts its second widget after its first, so the chain runs X, Y, "Ok".
    QWidget::setTabOrder(entryX, entryY);
    QWidget::setTabOrder(entryY, okButton);
    OpenContextMenuOnShiftF10(this);
    // Comes last because it writes into the labels and the button, which must exist by then.
    retranslate();
}

void VertexEditDialog::retranslate()
{
    setWindowTitle(tr("Editovat"));
    RetranslateCoordinateEntries(labelX, labelY);
    okButton->setText(tr("Ok"));
}

void VertexEditDialog::setTexts(const QString& x, const QString& y)
{
    entryX->setText(x);
    entryY->setText(y);
}

void VertexEditDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    focusTheXEntry();
    // Set afresh on each show; a window already active needs no second focusing.
    awaitingActivation_ = !isActiveWindow();
}

void VertexEditDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Clearing the flag limits this to one activation per show: switching to another program and
    // back must not move the focus or select over half-typed text.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && awaitingActivation_) {
        awaitingActivation_ = false;
        focusTheXEntry();
    }
}

void VertexEditDialog::focusTheXEntry()
{
    entryX->setFocus();
    entryX->selectAll();
}

QString VertexEditDialog::x() const { return entryX->text(); }

QString VertexEditDialog::y() const { return entryY->text(); }

void VertexEditDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler would reject the dialog on Esc and click a default button on Enter, so
    // these keys stop here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
