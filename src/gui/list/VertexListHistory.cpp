/*
 * The steps form one line cut by index_: those before it are done, those from it on are undone.
 * Recording cuts off the undone part and appends, while undo and redo move index_ by one. The
 * clean mark is a position on the same line, so it must shift or vanish whenever steps are
 * removed.
 */
#include "gui/list/VertexListHistory.h"

#include "platform/LineList.h"

#include <algorithm>
#include <numeric>

VertexListHistory::VertexListHistory(const LineList& list, QObject* parent) : QObject(parent), list_(list) {}

VertexListHistory::~VertexListHistory() = default;

template <typename Change> void VertexListHistory::changeSteps(Change&& change)
{
    // Comparing before and after emits a signal only on a real change, once steps_ and index_
    // agree again.
    const bool couldUndo = canUndo(), couldRedo = canRedo();
    change();
    if (canUndo() != couldUndo)
        emit canUndoChanged(canUndo());
    if (canRedo() != couldRedo)
        emit canRedoChanged(canRedo());
}

void VertexListHistory::record(std::unique_ptr<VertexListChange> change)
{
    // Applied before it is stored, so a change that throws here leaves the steps untouched.
    change->apply();
    changeSteps([&] {
        try {
            steps_.push_back(std::move(change));
        } catch (...) {
            // Without its step the change could never be undone: take it back instead.
            change->revert();
            throw;
        }
        // The steps undone before it are gone, and with them any clean state among them.
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index_), steps_.end() - 1);
        // With five steps and index_ 3, four remain: three done and the new one. A clean mark at 4
        // or 5 is lost; one at 3 stays reachable.
        if (cleanIndex_ && *cleanIndex_ > index_)
            cleanIndex_.reset();
        index_ = steps_.size();
        dropOldestBeyondBudget();
    });
}

void VertexListHistory::undo()
{
    if (!canUndo())
        return;
    changeSteps([&] {
        // index_ moves only after the step succeeds.
        steps_[index_ - 1]->undo();
        --index_;
    });
}

void VertexListHistory::redo()
{
    if (!canRedo())
        return;
    changeSteps([&] {
        steps_[index_]->redo();
        ++index_;
    });
}

size_t VertexListHistory::heldBytes() const
{
    return std::accumulate(steps_.begin(), steps_.end(), size_t{0},
                           [](size_t sum, const auto& step) { return sum + step->heldBytes(); });
}

size_t VertexListHistory::budget() const { return std::max(kMinimumBudget, list_.store().heldBytes()); }

void VertexListHistory::dropOldestBeyondBudget()
{
    size_t held = heldBytes();
    const size_t limit = budget();
    // Dropping from the front shifts every position down by one: a clean mark at 1 becomes 0, and
    // the next drop clears it.
    while (!steps_.empty() && held > limit) {
        held -= steps_.front()->heldBytes();
        steps_.pop_front();
        if (index_ > 0)
            --index_;
        // The state before the dropped step cannot be reached any more.
        if (cleanIndex_)
            cleanIndex_ = *cleanIndex_ > 0 ? std::optional<size_t>(*cleanIndex_ - 1) : std::nullopt;
    }
}

void VertexListHistory::markClean() { cleanIndex_ = index_; }
