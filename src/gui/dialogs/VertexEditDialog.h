#pragma once
// The vertex edit dialog "Editovat": shows a vertex's two texts and hands back what the user typed.
// Its "Ok" asks the main window to check the texts and replace the line; a refusal keeps it open.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class VertexEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit VertexEditDialog(QWidget* parent = nullptr);

    void setTexts(const QString& x, const QString& y);
    QString x() const;
    QString y() const;

signals:
    // "Ok" was clicked; whoever checks the texts closes the dialog with accept() once they pass.
    void submitted();

protected:
    // Enter and Esc have no effect of their own here: only "Ok" and the close box end the dialog.
    // (Enter on the focused "Ok" presses it.)
    void keyPressEvent(QKeyEvent* event) override;
    // Opens with the focus in the X entry and its text selected, however it was closed last time.
    void showEvent(QShowEvent* event) override;
    // Retranslates on a change of the program's language.
    void changeEvent(QEvent* event) override;

private:
    // The title and every text, in the program's language.
    void retranslate();
    void focusTheXEntry();
    // Shown but not yet activated: the window system may activate a window a while after it shows,
    // and focus changes on the way can drop the X entry's selection.
    bool awaitingActivation_ = false;
    QLabel* labelX;
    QLineEdit* entryX;
    QLabel* labelY;
    QLineEdit* entryY;
    QPushButton* okButton;
};
