#include "app/WindowSet.h"

#include "app/TAboutBox.h"
#include "app/THELP.h"
#include "preview/TForm2.h"
#include "vertices/qt/TForm1.h"
#include "vertices/qt/TForm3.h"

#include <QtGlobal>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TAboutBox* AboutBox = nullptr;
THELP* HELP = nullptr;

namespace {
// The preview window made at start-up is never shown or used, but it is part of the set.
TForm2* startupPreview = nullptr;
}

void CreateWindowSet()
{
    Q_INIT_RESOURCE(plochar);
    Form1 = new TForm1;
    startupPreview = Form2 = new TForm2;
    Form3 = new TForm3;
    AboutBox = new TAboutBox;
    HELP = new THELP;
}

void DestroyWindowSet()
{
    delete HELP;
    delete AboutBox;
    delete Form3;
    if (Form2 != startupPreview)
        delete Form2;
    delete startupPreview;
    delete Form1;
    Form1 = nullptr;
    Form2 = startupPreview = nullptr;
    Form3 = nullptr;
    AboutBox = nullptr;
    HELP = nullptr;
}
