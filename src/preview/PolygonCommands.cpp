// The three polygon commands of the main window: "Zobrazit", "Obvod" and "Obsah".
#include "vertices/qt/TForm1.h"

void TForm1::Button2Click() {}

void TForm1::Button4Click() {}

void TForm1::Button3Click() {}
