/*
 * Builds the X and Y pairs of label and entry at fixed columns, while the caller picks the two
 * rows. The widgets are children of the given parent, which deletes them.
 */
#include "vertices/qt/CoordinateEntries.h"

#include "platform/qt/Layout.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QLabel* axisLabel(const char* text, QWidget* parent, int x, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setFont(UiFont(16));
    PlaceLabel(label, x, top, width, 20);
    return label;
}

QLineEdit* entry(const char* name, QWidget* parent, int x, int top)
{
    // The box starts with "0", so an entry left untouched still passes as a coordinate.
    auto* box = new QLineEdit("0", parent);
    box->setObjectName(name);
    Place(box, x, top, 33, 21);
    return box;
}

}  // namespace

CoordinateEntries CreateCoordinateEntries(QWidget* parent, int labelTop, int entryTop)
{
    CoordinateEntries entries{};
    entries.labelX = axisLabel("X:", parent, 8, labelTop, 16);
    entries.entryX = entry("Edit1", parent, 32, entryTop);
    entries.labelY = axisLabel("Y:", parent, 72, labelTop, 15);
    entries.entryY = entry("Edit2", parent, 96, entryTop);
    return entries;
}
