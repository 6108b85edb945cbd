/*
 * Shows the keyboard shortcuts in a fixed-size window whose texts and width follow the program's
 * language. placedLabels() is the one table behind it: the constructor goes through it to create
 * the labels and store them in the members, and retranslate() goes through it again to set the
 * texts, place the labels and fit the width. changeEvent() repeats that second pass on a language
 * change, and typed characters go from keyPressEvent() to onKey().
 */
#include "gui/dialogs/ShortcutsDialog.h"

#include "gui/support/Handler.h"
#include "gui/support/Layout.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// The designed width fits the designed font; a wider system font, or a longer row, widens the
// window instead of cutting the longest line off.
constexpr int kDesignedWidth = 267;
// The list's own two keys first, as laid out; the keys added since go below them, 16 px a row.
constexpr int kAddedHeight = 7 * 16;
// 73 + 112 = 185. The seven added rows start at y 40 to 136 in the keys panel; an eighth at 152
// would run past its 159 px unless kAddedHeight grows by 16.
constexpr int kHeight = 73 + kAddedHeight;

}  // namespace

// Each entry holds the address of a member pointer, so one table serves both to fill the pointers
// and to read them. QT_TR_NOOP only marks a text for translation; the source text stays here until
// retranslate() passes it to tr().
std::vector<ShortcutsDialog::PlacedLabel> ShortcutsDialog::placedLabels()
{
    return {
        {&functionHeading, "functionHeading", QT_TR_NOOP("Funkce"), 8, 5, 51, true},
        {&keyHeading, "keyHeading", QT_TR_NOOP("Klavesa"), 104, 5, 57, true},
        {&editLabel, "editLabel", QT_TR_NOOP("Editovat:"), 8, 8, 52, false},
        {&editKeysLabel, "editKeysLabel", QT_TR_NOOP("Enter / Dvojté kliknutí myši"), 104, 8, 156, false},
        {&deleteLabel, "deleteLabel", QT_TR_NOOP("Smazat:"), 8, 24, 48, false},
        {&deleteKeysLabel, "deleteKeysLabel", QT_TR_NOOP("Mezerník"), 104, 24, 54, false},
        {&pasteLabel, "pasteLabel", QT_TR_NOOP("Vložit:"), 8, 40, 0, false},
        {&pasteKeysLabel, "pasteKeysLabel", QT_TR_NOOP("Ctrl+V (vrcholy ze schránky)"), 104, 40, 0, false},
        {&copyLabel, "copyLabel", QT_TR_NOOP("Kopírovat:"), 8, 56, 0, false},
        {&copyKeysLabel, "copyKeysLabel", QT_TR_NOOP("Ctrl+C v seznamu"), 104, 56, 0, false},
        {&undoLabel, "undoLabel", QT_TR_NOOP("Zpět:"), 8, 72, 0, false},
        {&undoKeysLabel, "undoKeysLabel", QT_TR_NOOP("Ctrl+Z"), 104, 72, 0, false},
        {&redoLabel, "redoLabel", QT_TR_NOOP("Znovu:"), 8, 88, 0, false},
        {&redoKeysLabel, "redoKeysLabel", QT_TR_NOOP("Ctrl+Shift+Z / Ctrl+Y"), 104, 88, 0, false},
        {&dropLabel, "dropLabel", QT_TR_NOOP("Načíst:"), 8, 104, 0, false},
        {&dropKeysLabel, "dropKeysLabel", QT_TR_NOOP("Přetažení souboru do okna"), 104, 104, 0, false},
        {&saveLabel, "saveLabel", QT_TR_NOOP("Uložit:"), 8, 120, 0, false},
        {&saveKeysLabel, "saveKeysLabel", QT_TR_NOOP("Ctrl+S"), 104, 120, 0, false},
        {&contextMenuLabel, "contextMenuLabel", QT_TR_NOOP("Nabídka:"), 8, 136, 0, false},
        {&contextMenuKeysLabel, "contextMenuKeysLabel", QT_TR_NOOP("Shift+F10 / klávesa Menu"), 104, 136, 0, false},
    };
}

ShortcutsDialog::ShortcutsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("shortcutsDialog");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    KeepFromMinimising(this);
    setFont(UiFont());
    move(493, 253);

    headingPanel = Named(new QFrame(this), "headingPanel");
    headingPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(headingPanel, 0, 0, kDesignedWidth, 25);
    keysPanel = Named(new QFrame(this), "keysPanel");
    keysPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(keysPanel, 0, kHeight - (47 + kAddedHeight), kDesignedWidth, 47 + kAddedHeight);
    for (const PlacedLabel& placed : placedLabels()) {
        *placed.label = Named(new QLabel(placed.heading ? headingPanel : keysPanel), placed.name);
        (*placed.label)->setFont(UiFont(13, placed.heading));
    }
    // The labels have no text or place until this call, which reads the pointers that the loop
    // above has filled.
    retranslate();
    setFocusPolicy(Qt::StrongFocus);
}

void ShortcutsDialog::retranslate()
{
    setWindowTitle(tr("Klávesové zkratky"));
    // Starts from the designed width on every call, so a window widened by long texts can shrink
    // again in another language.
    int width = kDesignedWidth;
    for (const PlacedLabel& placed : placedLabels()) {
        QLabel* label = *placed.label;
        label->setText(tr(placed.text));
        PlaceLabel(label, placed.x, placed.y, placed.width, 16);
        // right() is the last pixel inside the label: at 280 it asks for a window 289 wide, with 8
        // px left clear.
        width = std::max(width, label->geometry().right() + 9);
    }
    setFixedSize(width, kHeight);
    headingPanel->setFixedWidth(width);
    keysPanel->setFixedWidth(width);
}

void ShortcutsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ShortcutsDialog::onKey(QChar key)
{
    // QDialog's own key handling is not reached, so Esc, character 27, closes the window here.
    if (key.unicode() == 27)
        close();
}

// Keys such as Shift give no text, and front() needs at least one character.
void ShortcutsDialog::keyPressEvent(QKeyEvent* event)
{
    // Nothing here takes the focus, so every typed character reaches the window itself.
    if (!event->text().isEmpty())
        RunHandler([&] { onKey(event->text().front()); });
    event->accept();
}
