/*
 * Builds a fixed-size window that lists keyboard shortcuts in two columns under a heading panel.
 * The constructor creates a label for each table entry, stores it in the member the entry points
 * to, and measures the placed labels to settle the width, which it then gives to the window and
 * both panels. After that, typed characters go from keyPressEvent() through RunHandler to onKey().
 */
#include "gui/ShortcutsDialog.h"

#include "gui/Handler.h"
#include "gui/Layout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

ShortcutsDialog::ShortcutsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("shortcutsDialog");
    setWindowTitle("Klávesové zkratky");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    KeepFromMinimising(this);
    setFont(UiFont());
    move(493, 253);

    // Each panel is a child of the window and each label a child of its panel, so Qt deletes them
    // with the window.
    headingPanel = Named(new QFrame(this), "headingPanel");
    headingPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(headingPanel, 0, 0, 267, 25);
    // The designed width fits the designed font; a wider system font, or a longer row, widens the
    // window instead of cutting the longest line off.
    int width = 267;
    const struct { QLabel** label; const char* name; const char* text; int x, width; } headings[] = {
        {&functionHeading, "functionHeading", "Funkce", 8, 51},
        {&keyHeading, "keyHeading", "Klavesa", 104, 57},
    };
    for (const auto& heading : headings) {
        *heading.label = Named(new QLabel(heading.text, headingPanel), heading.name);
        (*heading.label)->setFont(UiFont(13, true));
        PlaceLabel(*heading.label, heading.x, 5, heading.width, 16);
        // right() is the last pixel inside the label, so adding 9 leaves 8 px clear: a label at x
        // 104 that is 156 wide has right() 259 and asks for a window of 268. The panels start at x
        // 0, so label and window coordinates agree.
        width = std::max(width, (*heading.label)->geometry().right() + 9);
    }

    // The list's own two keys first, as laid out; the keys added since go below them, 16 px a row.
    const int addedHeight = 7 * 16;
    // 73 + 112 = 185. The keys panel is 159 high and starts at 185 - 159 = 26, just below the 25
    // px heading panel; another row needs addedHeight raised by 16.
    const int height = 73 + addedHeight;
    keysPanel = Named(new QFrame(this), "keysPanel");
    keysPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(keysPanel, 0, height - (47 + addedHeight), 267, 47 + addedHeight);
    const struct { QLabel** label; const char* name; const char* text; int x, y, width; } rows[] = {
        {&editLabel, "editLabel", "Editovat:", 8, 8, 52},
        {&editKeysLabel, "editKeysLabel", "Enter / Dvojté kliknutí myši", 104, 8, 156},
        {&deleteLabel, "deleteLabel", "Smazat:", 8, 24, 48},
        {&deleteKeysLabel, "deleteKeysLabel", "Mezerník", 104, 24, 54},
        {&pasteLabel, "pasteLabel", "Vložit:", 8, 40, 0},
        {&pasteKeysLabel, "pasteKeysLabel", "Ctrl+V (vrcholy ze schránky)", 104, 40, 0},
        {&copyLabel, "copyLabel", "Kopírovat:", 8, 56, 0},
        {&copyKeysLabel, "copyKeysLabel", "Ctrl+C v seznamu", 104, 56, 0},
        {&undoLabel, "undoLabel", "Zpět:", 8, 72, 0},
        {&undoKeysLabel, "undoKeysLabel", "Ctrl+Z", 104, 72, 0},
        {&redoLabel, "redoLabel", "Znovu:", 8, 88, 0},
        {&redoKeysLabel, "redoKeysLabel", "Ctrl+Shift+Z / Ctrl+Y", 104, 88, 0},
        {&dropLabel, "dropLabel", "Načíst:", 8, 104, 0},
        {&dropKeysLabel, "dropKeysLabel", "Přetažení souboru do okna", 104, 104, 0},
        {&saveLabel, "saveLabel", "Uložit:", 8, 120, 0},
        {&saveKeysLabel, "saveKeysLabel", "Ctrl+S", 104, 120, 0},
        {&contextMenuLabel, "contextMenuLabel", QT_TR_NOOP("Nabídka:"), 8, 136, 0},
        {&contextMenuKeysLabel, "contextMenuKeysLabel", QT_TR_NOOP("Shift+F10 / klávesa Menu"), 104, 136, 0},
    };
    for (const auto& row : rows) {
        *row.label = Named(new QLabel(tr(row.text), keysPanel), row.name);
        (*row.label)->setFont(UiFont(13));
        PlaceLabel(*row.label, row.x, row.y, row.width, 16);
        width = std::max(width, (*row.label)->geometry().right() + 9);
    }
    setFixedSize(width, height);
    headingPanel->setFixedWidth(width);
    keysPanel->setFixedWidth(width);
    setFocusPolicy(Qt::StrongFocus);
}

void ShortcutsDialog::onKey(QChar key)
{
    // 27 is the Escape character. keyPressEvent() does not pass events on to QDialog, so this is
    // what makes Esc close the window.
    if (key.unicode() == 27)
        close();
}

void ShortcutsDialog::keyPressEvent(QKeyEvent* event)
{
    // Nothing here takes the focus, so every typed character reaches the window itself.
    if (!event->text().isEmpty())
        RunHandler([&] { onKey(event->text().front()); });
    event->accept();
}
