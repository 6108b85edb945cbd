/*
 * Creates the windows, runs the event loop, and destroys the windows while the application object
 * still exists.
 */
#include "app/WindowSet.h"
#include "platform/qt/PlocharApplication.h"
#include "vertices/qt/TForm1.h"

#include <QIcon>

int main(int argc, char** argv)
{
    PlocharApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/plochar/plochar-256.png"));
    CreateWindowSet();
    Form1->show();
    application.exec();
    DestroyWindowSet();
    return 0;
}
