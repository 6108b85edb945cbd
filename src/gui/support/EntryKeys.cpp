#include "gui/support/EntryKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace {

class KeptKeys : public QObject {
public:
    KeptKeys(QLineEdit* entry, const QList<QKeySequence>& keys,
             std::function<bool(const QLineEdit&, const QKeySequence&)> windowTakes)
        : QObject(entry), entry_(entry), keys_(keys), windowTakes_(std::move(windowTakes))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An accepted override sends the key to the entry as an ordinary key press.
        if (watched != entry_ || event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence sequence(key->keyCombination());
        if (!keys_.contains(sequence))
            return false;
        // Left unaccepted and kept from the entry (which would claim its own paste or undo key), the
        // key goes on to the window's shortcut.
        key->setAccepted(!(windowTakes_ && windowTakes_(*entry_, sequence)));
        return true;
    }

private:
    QLineEdit* entry_;
    QList<QKeySequence> keys_;
    std::function<bool(const QLineEdit&, const QKeySequence&)> windowTakes_;
};

class EditKeys : public QObject {
public:
    explicit EditKeys(QLineEdit* entry) : QObject(entry), entry_(entry) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != entry_ || event->type() != QEvent::KeyPress)
            return false;
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        // Linux binds only Ctrl+Shift+Z to an entry's redo; the window offers Ctrl+Y as well.
        if (key == (Qt::CTRL | Qt::Key_Y) || key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
            entry_->redo();
            return true;
        }
        if (key == (Qt::CTRL | Qt::Key_C) && !entry_->hasSelectedText() && entry_->echoMode() == QLineEdit::Normal) {
            QGuiApplication::clipboard()->setText(entry_->text());
            return true;
        }
        return false;
    }

private:
    QLineEdit* entry_;
};

}  // namespace

void GiveEntryEditKeys(QLineEdit* entry) { entry->installEventFilter(new EditKeys(entry)); }

void KeepKeysInEntry(QLineEdit* entry, const QList<QKeySequence>& keys,
                     std::function<bool(const QLineEdit&, const QKeySequence&)> windowTakes)
{
    entry->installEventFilter(new KeptKeys(entry, keys, std::move(windowTakes)));
}
