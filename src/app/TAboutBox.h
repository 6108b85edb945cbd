#pragma once
// The About box: name, version, author, and the mail and web addresses, which open on a click.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* OKButton;

    void Label2Click();
    void Label4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Only "OK" (or Enter) and the close box close the box: it has no cancel button for Esc.
    void keyPressEvent(QKeyEvent* event) override;
};
