// The main window's file commands: "Načíst hodnoty ze souboru" and "Uložit jako...".
#include "vertices/qt/TForm1.h"

void TForm1::Nasthodnotyzesouboru1Click() {}

void TForm1::SaveClick() {}
