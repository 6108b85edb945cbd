/*
 * Lets a line edit keep chosen key combinations that would otherwise trigger a shortcut. Qt sends
 * the focused widget a ShortcutOverride event before it matches shortcuts, and a filter on the
 * entry accepts that event for the listed keys.
 */
#include "gui/EntryKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeptKeys : public QObject {
public:
    KeptKeys(QLineEdit* entry, const QList<QKeySequence>& keys) : QObject(entry), entry_(entry), keys_(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An accepted override sends the key to the entry as an ordinary key press.
        if (watched != entry_ || event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!keys_.contains(QKeySequence(key->keyCombination())))
            return false;
        key->accept();
        return true;
    }

private:
    QLineEdit* entry_;
    QList<QKeySequence> keys_;
};

}  // namespace

void KeepKeysInEntry(QLineEdit* entry, const QList<QKeySequence>& keys)
{
    // The entry is the filter's parent, so the two are destroyed together.
    entry->installEventFilter(new KeptKeys(entry, keys));
}
