#pragma once
// An entry keeps keys that its window binds to other commands: while it has the focus, Ctrl+Z,
// Ctrl+V and the like undo, paste or copy its own text, not the vertex list - except where
// `windowTakes` says the window's command is meant (nothing to undo in the entry, a clipboard of
// whole vertices).
#include <QKeySequence>
#include <QList>

#include <functional>

class QLineEdit;

void KeepKeysInEntry(QLineEdit* entry, const QList<QKeySequence>& keys,
                     std::function<bool(const QLineEdit&, const QKeySequence&)> windowTakes = {});

// The editing keys every coordinate entry answers alike, whatever the platform binds: Ctrl+Y redoes
// as Ctrl+Shift+Z does, and Ctrl+C with nothing selected copies the whole text.
void GiveEntryEditKeys(QLineEdit* entry);
