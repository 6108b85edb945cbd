#pragma once
// The keyboard-shortcut window: which keys and mouse actions edit the vertex list.
#include <QDialog>

class QFrame;
class QLabel;

class THELP : public QDialog {
    Q_OBJECT
public:
    explicit THELP(QWidget* parent = nullptr);

    QFrame* Panel2;
    QLabel* Label5;
    QLabel* Label6;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;

    void FormKeyPress(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
