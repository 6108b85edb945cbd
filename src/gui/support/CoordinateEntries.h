#pragma once
// The "X:" and "Y:" labels with their entry boxes, laid out alike in the main window and the edit
// dialog: labels 16 px high at x 8 and 72, entries 33 x 21 at x 32 and 96, each holding "0". Each
// label is its entry's buddy, and the entries are named "X" and "Y" for screen readers.
class QLabel;
class QLineEdit;
class QWidget;

struct CoordinateEntries {
    QLabel* labelX;
    QLineEdit* entryX;
    QLabel* labelY;
    QLineEdit* entryY;
};

CoordinateEntries CreateCoordinateEntries(QWidget* parent, int labelTop, int entryTop);

// The labels' texts in the program's language; a label grows to a longer text.
void RetranslateCoordinateEntries(QLabel* labelX, QLabel* labelY);
