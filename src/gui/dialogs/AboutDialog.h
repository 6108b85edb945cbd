#pragma once
// The About box "O programu plochar": name, version, author, and the mail and web addresses, which
// open on a click.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    void openMail();
    void openWeb();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Only "OK" (or Enter) and the close box close the box: it has no cancel button for Esc.
    void keyPressEvent(QKeyEvent* event) override;
    // Centred on the screen, frame included, each time it opens.
    void showEvent(QShowEvent* event) override;
    // Retranslates on a change of the program's language.
    void changeEvent(QEvent* event) override;

private:
    // The title and every text in the program's language (names and addresses stay as they are).
    void retranslate();

    QFrame* panel;
    QLabel* programIcon;
    QLabel* productName;
    QLabel* versionLabel;
    QLabel* authorLabel;
    QLabel* mailCaption;
    QLabel* mailLink;
    QLabel* webCaption;
    QLabel* webLink;
    QPushButton* okButton;
};
