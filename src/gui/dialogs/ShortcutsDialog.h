#pragma once
// The keyboard-shortcut window "Klávesové zkratky": which keys and mouse actions edit the vertex list,
// the list's own first, then the clipboard, undo, drop, save and the context menu's keys.
#include <QDialog>
#include <vector>

class QFrame;
class QLabel;

class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShortcutsDialog(QWidget* parent = nullptr);

    // Esc closes the window; every other key is ignored.
    void onKey(QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Retranslates on a change of the program's language.
    void changeEvent(QEvent* event) override;

private:
    // Each label with its text and its designed place: a heading at the top, or a row of the keys.
    struct PlacedLabel {
        QLabel** label;
        const char* name;
        const char* text;
        int x, y, width;
        bool heading;
    };
    std::vector<PlacedLabel> placedLabels();
    // The title and the labels in the program's language, the window as wide as its longest row needs.
    void retranslate();

    QFrame* headingPanel;
    QLabel* functionHeading;
    QLabel* keyHeading;
    QFrame* keysPanel;
    QLabel* editLabel;
    QLabel* editKeysLabel;
    QLabel* deleteLabel;
    QLabel* deleteKeysLabel;
    QLabel* pasteLabel;
    QLabel* pasteKeysLabel;
    QLabel* copyLabel;
    QLabel* copyKeysLabel;
    QLabel* undoLabel;
    QLabel* undoKeysLabel;
    QLabel* redoLabel;
    QLabel* redoKeysLabel;
    QLabel* dropLabel;
    QLabel* dropKeysLabel;
    QLabel* saveLabel;
    QLabel* saveKeysLabel;
    QLabel* contextMenuLabel;
    QLabel* contextMenuKeysLabel;
};
