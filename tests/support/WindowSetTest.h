#pragma once
// A GUI test case on a fresh window set: the main window is shown before every test function, and
// every window is destroyed and the recorder emptied after it.
#include "support/GuiTestSupport.h"
#include "vertices/qt/TForm1.h"

class WindowSetTest : public QObject {
    Q_OBJECT
protected slots:
    void init()
    {
        CreateWindowSet();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
    void cleanup()
    {
        DestroyWindowSet();
        Recorder().reset();
    }
};
