#include "gui/VertexListChanges.h"

#include "gui/VertexListBox.h"
#include "platform/LineList.h"

#include <QUndoStack>
#include <algorithm>
#include <iterator>

namespace {

// Edits the lines as one vector, moved out of the list and back, never copied; the view hears a reset
// instead of a row at a time. The lines go back even when the edit runs out of memory (each edit
// allocates before it moves anything).
template <typename Edit>
void EditAllLines(LineList& list, Edit&& edit)
{
    struct PutBack {
        LineList& list;
        std::vector<std::string> all;
        ~PutBack() { list.exchange(std::move(all)); }
    } taken{list, list.exchange({})};
    edit(taken.all);
}

}  // namespace

LineList& VertexListChange::lines() { return list_.items(); }

void VertexListChange::undo()
{
    revert();
    list_.setItemIndex(-1);
}

void VertexListChange::redo()
{
    if (appliedByHandler_) {
        appliedByHandler_ = false;
        return;
    }
    apply();
    list_.setItemIndex(-1);
}

void RecordChange(QUndoStack& stack, std::unique_ptr<VertexListChange> change)
{
    change->apply();
    change->appliedByHandler_ = true;
    stack.push(change.release());
}

VertexAdded::VertexAdded(VertexListBox& list, std::string line)
    : VertexListChange(list), index_(lines().count()), line_(std::move(line))
{
}

void VertexAdded::apply() { lines().insert(index_, line_); }

void VertexAdded::revert() { lines().deleteAt(index_); }

VertexDeleted::VertexDeleted(VertexListBox& list, int index)
    : VertexListChange(list), index_(index), line_(lines().get(index))
{
}

void VertexDeleted::apply()
{
    // To the end first, then the last line goes: the list box then has no line selected.
    LineList& list = lines();
    list.move(index_, list.count() - 1);
    list.deleteAt(list.count() - 1);
}

void VertexDeleted::revert() { lines().insert(index_, line_); }

VertexReplaced::VertexReplaced(VertexListBox& list, int index, std::string line)
    : VertexListChange(list), index_(index), before_(lines().get(index)), after_(std::move(line))
{
}

void VertexReplaced::put(const std::string& line)
{
    // The new line goes in before the old one, which the list box keeps selected one further down;
    // deleting it leaves no line selected.
    lines().insert(index_, line);
    lines().deleteAt(index_ + 1);
}

void VertexReplaced::apply() { put(after_); }

void VertexReplaced::revert() { put(before_); }

VerticesAppended::VerticesAppended(VertexListBox& list, std::vector<std::string> lines)
    : VertexListChange(list), count_(lines.size()), held_(std::move(lines))
{
}

void VerticesAppended::apply()
{
    EditAllLines(lines(), [this](std::vector<std::string>& all) {
        all.insert(all.end(), std::make_move_iterator(held_.begin()), std::make_move_iterator(held_.end()));
        held_.clear();
    });
}

void VerticesAppended::revert()
{
    EditAllLines(lines(), [this](std::vector<std::string>& all) {
        const auto first = all.end() - static_cast<std::ptrdiff_t>(std::min(count_, all.size()));
        held_.assign(std::make_move_iterator(first), std::make_move_iterator(all.end()));
        all.erase(first, all.end());
    });
}

LinesReplaced::LinesReplaced(VertexListBox& list, std::vector<std::string> lines)
    : VertexListChange(list), held_(std::move(lines))
{
}

void LinesReplaced::swap() { held_ = lines().exchange(std::move(held_)); }
