/*
 * Builds two label-and-entry pairs as children of the given parent, then fills in the translated
 * texts. The function that first fills them can be called again for another language, as it
 * reaches each entry through its label's buddy.
 */
#include "gui/support/CoordinateEntries.h"

#include "gui/support/EntryKeys.h"
#include "gui/support/Layout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel* axisLabel(const char* name, QWidget* parent, int x, int top, int width)
{
    auto* label = Named(new QLabel(parent), name);
    label->setFont(UiFont(16));
    // No text yet: growth to fit it comes later, in RetranslateCoordinateEntries.
    PlaceLabel(label, x, top, width, 20);
    return label;
}

// An entry tied to its label; its name for screen readers is set with the label's text.
QLineEdit* entry(const char* name, QLabel* label, QWidget* parent, int x, int top)
{
    auto* box = Named(new QLineEdit("0", parent), name);
    label->setBuddy(box);
    Place(box, x, top, 33, 21);
    GiveEntryEditKeys(box);
    return box;
}

}  // namespace

CoordinateEntries CreateCoordinateEntries(QWidget* parent, int labelTop, int entryTop)
{
    CoordinateEntries entries{};
    entries.labelX = axisLabel("labelX", parent, 8, labelTop, 16);
    entries.entryX = entry("entryX", entries.labelX, parent, 32, entryTop);
    entries.labelY = axisLabel("labelY", parent, 72, labelTop, 15);
    entries.entryY = entry("entryY", entries.labelY, parent, 96, entryTop);
    // Both buddies must be set by now, as this call names the entries through them.
    RetranslateCoordinateEntries(entries.labelX, entries.labelY);
    return entries;
}

void RetranslateCoordinateEntries(QLabel* labelX, QLabel* labelY)
{
    labelX->setText(QCoreApplication::translate("CoordinateEntries", "X:"));
    labelY->setText(QCoreApplication::translate("CoordinateEntries", "Y:"));
    // Screen readers name the entries without the labels' colons.
    labelX->buddy()->setAccessibleName(QCoreApplication::translate("CoordinateEntries", "X"));
    labelY->buddy()->setAccessibleName(QCoreApplication::translate("CoordinateEntries", "Y"));
    // Only ever grows: a label 16 px wide with a hint of 20 becomes 20, and a shorter text later
    // leaves it at 20.
    for (QLabel* label : {labelX, labelY})
        label->resize(label->size().expandedTo(label->sizeHint()));
}
