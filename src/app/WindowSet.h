#pragma once
// The program's windows, one reference per window class. Form1, Form3, AboutBox and HELP live for
// the whole run. Each polygon command makes Form2 name a preview window of its own and destroys it
// when the command ends; between commands Form2 names no window.
class TForm1;
class TForm2;
class TForm3;
class TAboutBox;
class THELP;

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TAboutBox* AboutBox;
extern THELP* HELP;

// Creates the windows hidden, in the order Form1, Form2, Form3, AboutBox, HELP.
void CreateWindowSet();
// Destroys whatever is still alive, the start-up preview window included.
void DestroyWindowSet();
