// The keyboard-shortcut window lists the list's own keys as laid out first, then the keys added
// since, each naming the keys its command is really bound to.
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QShortcut>

// Reads the labels of the shortcut window and checks their wording and their geometry in one pass
// over a table of rows. Where the table looks up an action or a QShortcut, the expected keys come
// from the live binding, so a rebinding passes only if the window names the new keys; the other
// rows expect fixed words. The table stands in the order expected on screen, from top to bottom.
class ShortcutsDialogTest : public MainWindowFixture {
    Q_OBJECT

    QLabel* label(const char* name) const { return Find<QLabel>(shortcutsDialog(), name); }
    // Joins the action's shortcuts in the order it holds them: Ctrl+Y and Ctrl+Shift+Z give
    // "Ctrl+Y / Ctrl+Shift+Z", and an action without any gives an empty string.
    static QString keys(const QAction* action)
    {
        QStringList texts;
        for (const QKeySequence& key : action->shortcuts())
            texts.append(key.toString(QKeySequence::PortableText));
        return texts.join(" / ");
    }

private slots:
    void theLaidOutRowsComeFirstAndTheAddedOnesFollow()
    {
        const struct {
            const char* function;
            const char* keys;
            QString functionText, keysText;
        } rows[] = {
            {"editLabel", "editKeysLabel", "Editovat:", "Enter / Dvojté kliknutí myši"},
            {"deleteLabel", "deleteKeysLabel", "Smazat:", "Mezerník"},
            {"pasteLabel", "pasteKeysLabel", "Vložit:", keys(action("pasteVerticesAction")) + " (vrcholy ze schránky)"},
            {"copyLabel", "copyKeysLabel",
             "Kopírovat:", keys(Find<QAction>(vertexList(), "copyVerticesAction")) + " v seznamu"},
            {"undoLabel", "undoKeysLabel", "Zpět:", keys(action("undoAction"))},
            {"redoLabel", "redoKeysLabel", "Znovu:", keys(action("redoAction"))},
            {"dropLabel", "dropKeysLabel", "Načíst:", "Přetažení souboru do okna"},
            {"saveLabel", "saveKeysLabel", "Uložit:", keys(action("saveAction"))},
            {"contextMenuLabel", "contextMenuKeysLabel", "Nabídka:",
             Find<QShortcut>(mainWindow.get(), "contextMenuKey")->key().toString(QKeySequence::PortableText) +
                 " / klávesa Menu"},
        };
        const QRect inside = shortcutsDialog()->rect();
        // Below any valid top, so a first row at 0 still passes the strict comparison.
        int previousTop = -1;
        for (const auto& row : rows) {
            QLabel* function = label(row.function);
            // Hides the function keys() inside the loop; the table has already called it.
            QLabel* keys = label(row.keys);
            QCOMPARE(function->text(), row.functionText);
            QCOMPARE(keys->text(), row.keysText);
            // A label's own position counts from its parent; mapped to the dialog, the rectangles
            // can be compared with each other and with its edges.
            const QRect functionRect(function->mapTo(shortcutsDialog(), QPoint()), function->size());
            const QRect keysRect(keys->mapTo(shortcutsDialog(), QPoint()), keys->size());
            QCOMPARE(functionRect.top(), keysRect.top());
            QVERIFY2(functionRect.top() > previousTop, row.function);
            // QRect::right() is left + width - 1: a label 96 px wide at x = 8 ends at 103 and
            // passes beside one that starts at 104.
            QVERIFY2(functionRect.right() < keysRect.left(), row.function);
            QVERIFY2(inside.contains(functionRect) && inside.contains(keysRect), row.keys);
            previousTop = functionRect.top();
        }
        // The laid-out rows keep their places: 8 and 24 px into the lower panel, its bottom the window's.
        const QWidget* keysPanel = Find<QWidget>(shortcutsDialog(), "keysPanel");
        QCOMPARE(label("editLabel")->pos(), QPoint(8, 8));
        QCOMPARE(label("deleteKeysLabel")->pos(), QPoint(104, 24));
        QCOMPARE(keysPanel->geometry().bottom(), inside.bottom());
    }
};

PLOCHAR_GUI_TEST_MAIN(ShortcutsDialogTest)
#include "ShortcutsDialogTest.moc"
