#pragma once
// The vertex edit dialog: replaces the selected line of the main window's list in place.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QPushButton* Button1;

    void Button1Click();

protected:
    // Enter and Esc have no effect of their own here: only "Ok" and the close box end the dialog.
    void keyPressEvent(QKeyEvent* event) override;
};
