// The main window's list editing and the edit dialog, driven by typing, clicks and keys.
#include "support/WindowSetTest.h"
#include "vertices/qt/TForm1.h"
#include "vertices/qt/TForm3.h"

#include <QLineEdit>
#include <QPushButton>


class MainWindowTest : public WindowSetTest {
    Q_OBJECT

    static void type(QLineEdit* entry, const QString& text)
    {
        entry->clear();
        QTest::keyClicks(entry, text);
    }
    static void add(const QString& x, const QString& y)
    {
        type(Form1->Edit1, x);
        type(Form1->Edit2, y);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    }
    static void fill(const Lines& lines) { Form1->LIST->items().replaceAll(std::vector<std::string>(lines)); }
    static void clickRow(int row)
    {
        VertexListBox* list = Form1->LIST;
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(list->itemIndex(), row);
    }
    static void pressOnList(Qt::Key key)
    {
        Form1->LIST->setFocus();
        QTest::keyClick(Form1->LIST, key);
    }

private slots:
    void addChecksEntriesAndReportsInOrder_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("added");
        QTest::newRow("X empty, Y abc") << "" << "abc"
                                        << QStringList{"Zadána neplatná Y souřadnice !", "Nebyla zadána X souřadnice !"}
                                        << "";
        QTest::newRow("X abc, Y empty") << "abc" << ""
                                        << QStringList{"Zadána neplatná X souřadnice !", "Nebyla zadána Y souřadnice !"}
                                        << "";
        QTest::newRow("both empty") << "" << ""
                                    << QStringList{"Nebyla zadána X souřadnice !", "Nebyla zadána Y souřadnice !"} << "";
        QTest::newRow("1,5 and +2") << "1,5" << "+2"
                                    << QStringList{"Zadána neplatná X souřadnice !", "Zadána neplatná Y souřadnice !"}
                                    << "";
        QTest::newRow("-05 is refused") << "-05" << "1" << QStringList{"Zadána neplatná X souřadnice !"} << "";
        QTest::newRow("kept as typed") << "007" << "-0" << QStringList{} << "[007;-0]";
        QTest::newRow("beyond int32 enters") << "99999999999" << "-2147483648" << QStringList{}
                                             << "[99999999999;-2147483648]";
    }
    void addChecksEntriesAndReportsInOrder()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, messages);
        QFETCH(QString, added);
        fill({"[1;1]"});
        add(x, y);
        QCOMPARE(Recorder().messages(), messages);
        Lines expected{"[1;1]"};
        if (!added.isEmpty())
            expected.push_back(added.toStdString());
        QCOMPARE(Form1->LIST->items().lines(), expected);
        QCOMPARE(Form1->Edit1->text(), x);
        QCOMPARE(Form1->Edit2->text(), y);
    }

    void addingTwiceAddsTwiceAndKeepsTheSelection()
    {
        fill({"[1;1]", "[2;2]"});
        clickRow(1);
        add("5", "6");
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->LIST->items().lines(), (Lines{"[1;1]", "[2;2]", "[5;6]", "[5;6]"}));
        QCOMPARE(Form1->LIST->itemIndex(), 1);
    }

    void editShowsTheTextsAsTheyStand()
    {
        add("007", "-0");
        clickRow(0);
        QString seenX, seenY;
        WhenShown(Form3, [&] {
            seenX = Form3->Edit1->text();
            seenY = Form3->Edit2->text();
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        });
        pressOnList(Qt::Key_Return);
        QCOMPARE(seenX, QString("007"));
        QCOMPARE(seenY, QString("-0"));
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form1->LIST->items().lines(), Lines{"[007;-0]"});
        QCOMPARE(Form1->LIST->itemIndex(), -1);
    }

    void deleteRemovesTheSelectedLineAndLeavesNoneSelected_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Lines>("initial");
        QTest::addColumn<Lines>("remaining");
        const Lines four{"[0;0]", "[1;1]", "[2;2]", "[3;3]"};
        QTest::newRow("first") << 0 << four << Lines{"[1;1]", "[2;2]", "[3;3]"};
        QTest::newRow("middle") << 2 << four << Lines{"[0;0]", "[1;1]", "[3;3]"};
        QTest::newRow("last") << 3 << four << Lines{"[0;0]", "[1;1]", "[2;2]"};
        QTest::newRow("only") << 0 << Lines{"[5;5]"} << Lines{};
    }
    void deleteRemovesTheSelectedLineAndLeavesNoneSelected()
    {
        QFETCH(int, row);
        QFETCH(Lines, initial);
        QFETCH(Lines, remaining);
        fill(initial);
        clickRow(row);
        pressOnList(Qt::Key_Space);
        QCOMPARE(Form1->LIST->items().lines(), remaining);
        QCOMPARE(Form1->LIST->itemIndex(), -1);
        QVERIFY(Recorder().boxes.isEmpty());
    }

    void contextMenuEntriesActOnTheSelectedLine()
    {
        fill({"[0;0]", "[1;1]", "[2;2]"});
        clickRow(1);
        Activate(Form1->Clear);
        QCOMPARE(Form1->LIST->items().lines(), (Lines{"[0;0]", "[2;2]"}));
        Activate(Form1->Clear);
        Activate(Form1->Edit);
        QCOMPARE(Recorder().messages(), (QStringList{"Nelze smazat - neoznačen cíl !", "Nelze editovat - neoznačen cíl !"}));
    }

    void keysAndDoubleClickWithNothingSelected()
    {
        fill({"[0;0]", "[1;1]"});
        pressOnList(Qt::Key_Space);
        QCOMPARE(Recorder().messages(), QStringList{"Nelze smazat - neoznačen cíl !"});
        Recorder().reset();
        Form1->LIST->selectionModel()->clear();
        pressOnList(Qt::Key_Return);
        QCOMPARE(Recorder().messages(), QStringList{"Nelze editovat - neoznačen cíl !"});
        Recorder().reset();
        Form1->LIST->selectionModel()->clear();
        Form1->LISTDblClick();
        QVERIFY(Recorder().boxes.isEmpty());
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form1->LIST->items().count(), 2);
    }

    void doubleClickOnALineOpensTheEditDialog()
    {
        fill({"[0;0]", "[12;-5]"});
        const QRect rect = Form1->LIST->visualRect(Form1->LIST->model()->index(1, 0));
        QString seenX;
        WhenShown(Form3, [&] {
            seenX = Form3->Edit1->text();
            Form3->close();
        });
        QTest::mouseDClick(Form1->LIST->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(seenX, QString("12"));
    }

    void editDialogRefusesBadEntriesAndStaysOpen()
    {
        fill({"[0;0]", "[1;1]", "[2;2]"});
        clickRow(1);
        QStringList messagesWhileOpen;
        bool stillOpen = false;
        Lines linesWhileOpen;
        WhenShown(Form3, [&] {
            type(Form3->Edit1, "5");
            type(Form3->Edit2, "");
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            type(Form3->Edit1, "-05");
            type(Form3->Edit2, "3");
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            messagesWhileOpen = Recorder().messages();
            stillOpen = Form3->isVisible();
            linesWhileOpen = Form1->LIST->items().lines();
            QTest::keyClick(Form3, Qt::Key_Escape);  // does nothing of its own
            QTest::keyClick(Form3->Edit2, Qt::Key_Return);
            stillOpen = stillOpen && Form3->isVisible();
            Form3->close();
        });
        Form1->EditClick();
        QCOMPARE(messagesWhileOpen, (QStringList{"Nebyla zadána Y souřadnice !", "Zadána neplatná X souřadnice !"}));
        QVERIFY(stillOpen);
        QCOMPARE(linesWhileOpen, (Lines{"[0;0]", "[1;1]", "[2;2]"}));
        QCOMPARE(Form1->LIST->items().lines(), (Lines{"[0;0]", "[1;1]", "[2;2]"}));
        QCOMPARE(Form1->LIST->itemIndex(), 1);  // the close box leaves the selection as it was
    }

    void editDialogReplacesTheLineInPlace_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Lines>("expected");
        QTest::newRow("first") << 0 << Lines{"[9;-9]", "[1;1]", "[2;2]"};
        QTest::newRow("middle") << 1 << Lines{"[0;0]", "[9;-9]", "[2;2]"};
        QTest::newRow("last") << 2 << Lines{"[0;0]", "[1;1]", "[9;-9]"};
    }
    void editDialogReplacesTheLineInPlace()
    {
        QFETCH(int, row);
        QFETCH(Lines, expected);
        fill({"[0;0]", "[1;1]", "[2;2]"});
        clickRow(row);
        WhenShown(Form3, [] {
            type(Form3->Edit1, "9");
            type(Form3->Edit2, "-9");
            QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        });
        Activate(Form1->Edit);
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form1->LIST->items().lines(), expected);
        QCOMPARE(Form1->LIST->itemIndex(), -1);
        QVERIFY(Recorder().boxes.isEmpty());
    }
};


PLOCHAR_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
