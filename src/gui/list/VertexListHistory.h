#pragma once
// The vertex list's undo history ("Zpět", "Znovu"): the changes of VertexListChanges.h, oldest first.
//
// What the history keeps is bounded: the steps together hold at most the larger of kMinimumBudget and
// what the list itself holds. The oldest steps go first; a single step larger than the budget is not
// kept at all, so reloading a large file again and again keeps memory flat instead of growing by a
// file each time. (Qt's QUndoStack can only drop steps by count, and only while it is empty.)
#include "gui/list/VertexListChanges.h"

#include <QObject>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

class LineList;

class VertexListHistory : public QObject {
    Q_OBJECT
public:
    static constexpr size_t kMinimumBudget = size_t{64} << 20;

    VertexListHistory(const LineList& list, QObject* parent);
    ~VertexListHistory() override;

    // Applies the change and keeps it as the newest step; steps undone before it are gone. A change
    // that fails to apply is not kept, and the list stays as it was.
    void record(std::unique_ptr<VertexListChange> change);
    void undo();
    void redo();

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }
    // Steps kept, and how many of them are done (the rest are undone, waiting for "Znovu").
    int count() const { return static_cast<int>(steps_.size()); }
    int index() const { return static_cast<int>(index_); }
    size_t heldBytes() const;
    size_t budget() const;

    // "Unsaved changes": the list is clean while it shows what was last loaded or saved. Marked on a
    // load or a save; undo and redo can come back to it, unless the step that led there is gone (a
    // new change after undoing past it, or the budget dropping it), after which only the next load or
    // save makes the list clean again.
    void markClean();
    bool isClean() const { return cleanIndex_ && *cleanIndex_ == index_; }

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);

private:
    // Runs a change of the steps, then tells whoever listens what became possible or not.
    template <typename Change> void changeSteps(Change&& change);
    void dropOldestBeyondBudget();

    const LineList& list_;
    std::deque<std::unique_ptr<VertexListChange>> steps_;
    size_t index_ = 0;
    // The step index at which the list was last loaded or saved; nothing once it cannot come back.
    // A new list, empty, counts as saved.
    std::optional<size_t> cleanIndex_ = 0;
};
