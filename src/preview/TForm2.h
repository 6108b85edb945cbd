#pragma once
// The preview window "Náhled", and the holder of the ordered vertex list BUFFER that every polygon
// command measures. (The convexity test walks the diagonals without keeping them.) The picture is built in
// FormShow: background, vertex marks, centre axes (while ordering), outline, fan.
#include "platform/LineList.h"

#include <QDialog>

class PreviewImage;
class QFrame;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    PreviewImage* DESKTOP;
    QFrame* Panel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    LineList BUFFER{LineList::Kind::ListBox};

    bool ShowAxes = false;
    bool ShowTriangles = false;

    void FormCreate();
    // Orders the working copy into BUFFER; with a sender (the window being shown, or a toggle
    // button) it also draws the whole picture anew.
    void FormShow(const QObject* sender);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // Sets the outer size, frame and title bar included, and lays out the image and the panel.
    void setOuterSize(int width, int height);

private:
    void DrawVertexMarks();
    void DrawOutline();
    void DrawFan();
    void toggle(bool& flag, const QObject* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
