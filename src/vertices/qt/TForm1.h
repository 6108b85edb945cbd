#pragma once
// The main window: the vertex list LIST, the X/Y entries with "Přidat", the polygon commands, the
// menus, and the hidden working copy BUFFER that the polygon and file commands use. The list's
// editing lives here; the file commands and the polygon commands are defined beside the rules
// they drive (files/qt, preview/).
#include "platform/LineList.h"
#include "platform/qt/Presenter.h"
#include "vertices/qt/VertexListBox.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Controls, by their designed names.
    QFrame* Panel1;
    QLabel* Label3;
    VertexListBox* LIST;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button4;
    QPushButton* Button3;
    LineList BUFFER{LineList::Kind::HiddenText, {"BUFFER"}};

    QMenu* Aplikace1;
    QAction* Help;
    QAction* Konec1;
    QMenu* Monosti1;
    QAction* Nasthodnotyzesouboru1;
    QAction* Save;
    QAction* About;
    QMenu* PopupMenu1;
    QAction* Edit;
    QAction* Clear;

    const FileDialogRequest OD{FileDialogRequest::Mode::Open, "soubor TxT (*.txt)", "txt"};
    const FileDialogRequest SD{FileDialogRequest::Mode::Save, "soubor TXT (*.txt)", "txt"};

    // Handlers.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ClearClick();
    void EditClick();
    void LISTKeyPress(QChar key);
    void LISTDblClick();
    void Konec1Click();
    void HelpClick();
    void AboutClick();
    void Nasthodnotyzesouboru1Click();
    void SaveClick();

    bool IsValidCoordinate(const QString& text) const;

private:
    void MeasureCommand(float (*measure)(const LineList& ordered), std::string (*message)(float, char));
    void createControls();
    void createMenus();
};
