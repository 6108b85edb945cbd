/*
 * Builds the X and Y entries with their labels inside the given parent, each entry starting at
 * "0". The horizontal positions are fixed here; the caller chooses only the height of the labels
 * and that of the entries. A label is created before its entry, because the entry becomes the
 * label's buddy and takes its editing keys on the way.
 */
#include "gui/CoordinateEntries.h"

#include "gui/EntryKeys.h"
#include "gui/Layout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The translation context of the entries' accessible names.
struct CoordinateEntryNames {
    Q_DECLARE_TR_FUNCTIONS(CoordinateEntryNames)
};

QLabel* axisLabel(const char* name, const char* text, QWidget* parent, int x, int top, int width)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->setFont(UiFont(16));
    PlaceLabel(label, x, top, width, 20);
    return label;
}

// An entry tied to its label, named for screen readers without the label's colon.
QLineEdit* entry(const char* name, QLabel* label, const QString& accessibleName, QWidget* parent, int x, int top)
{
    auto* box = Named(new QLineEdit("0", parent), name);
    label->setBuddy(box);
    box->setAccessibleName(accessibleName);
    Place(box, x, top, 33, 21);
    GiveEntryEditKeys(box);
    return box;
}

}  // namespace

CoordinateEntries CreateCoordinateEntries(QWidget* parent, int labelTop, int entryTop)
{
    // The parent owns all four widgets, so these plain pointers last only as long as it keeps
    // them.
    CoordinateEntries entries{};
    entries.labelX = axisLabel("labelX", "X:", parent, 8, labelTop, 16);
    entries.entryX = entry("entryX", entries.labelX, CoordinateEntryNames::tr("X"), parent, 32, entryTop);
    entries.labelY = axisLabel("labelY", "Y:", parent, 72, labelTop, 15);
    entries.entryY = entry("entryY", entries.labelY, CoordinateEntryNames::tr("Y"), parent, 96, entryTop);
    return entries;
}
