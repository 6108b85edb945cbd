#pragma once
// The preview window "Náhled", and the holder of the geometry's working lists for every polygon
// command: the ordered vertex list BUFFER and the diagonals UHLOBUFFER.
#include "platform/LineList.h"

#include <QDialog>

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    LineList BUFFER{LineList::Kind::ListBox};
    LineList UHLOBUFFER{LineList::Kind::HiddenText};

    bool ShowAxes = false;
    bool ShowTriangles = false;

    void FormCreate();
};
