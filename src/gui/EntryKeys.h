#pragma once
// An entry keeps keys that its window binds to other commands: while it has the focus, Ctrl+Z,
// Ctrl+V and the like undo, paste or copy its own text, not the vertex list.
#include <QList>
#include <QKeySequence>

class QLineEdit;

void KeepKeysInEntry(QLineEdit* entry, const QList<QKeySequence>& keys);
