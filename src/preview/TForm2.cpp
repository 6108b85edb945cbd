#include "preview/TForm2.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    setWindowTitle("Náhled");
    FormCreate();
}

void TForm2::FormCreate()
{
    ShowAxes = false;
    ShowTriangles = false;
}
