#include "gui/list/VertexListChanges.h"

#include "gui/list/VertexListBox.h"
#include "platform/LineList.h"

LineList& VertexListChange::lines() { return list_.items(); }

void VertexListChange::undo()
{
    revert();
    list_.setItemIndex(-1);
}

void VertexListChange::redo()
{
    apply();
    list_.setItemIndex(-1);
}

VertexAdded::VertexAdded(VertexListBox& list, std::string line)
    : VertexListChange(list), index_(lines().count()), line_(std::move(line))
{}

void VertexAdded::apply() { lines().insert(index_, line_); }

void VertexAdded::revert() { lines().deleteAt(index_); }

VertexDeleted::VertexDeleted(VertexListBox& list, int index)
    : VertexListChange(list), index_(index), line_(lines().get(index))
{}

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
{}

void VertexReplaced::put(const std::string& line)
{
    // The new line goes in before the old one, which the list box keeps selected one further down;
    // deleting it leaves no line selected.
    lines().insert(index_, line);
    lines().deleteAt(index_ + 1);
}

void VertexReplaced::apply() { put(after_); }

void VertexReplaced::revert() { put(before_); }

VerticesAppended::VerticesAppended(VertexListBox& list, LineStore lines)
    : VertexListChange(list), count_(lines.count()), held_(std::move(lines))
{}

void VerticesAppended::apply()
{
    lines().append(held_);
    held_.clear();
}

void VerticesAppended::revert() { held_ = lines().takeLast(static_cast<int>(count_)); }

LinesReplaced::LinesReplaced(VertexListBox& list, LineStore lines) : VertexListChange(list), held_(std::move(lines)) {}

void LinesReplaced::swap() { held_ = lines().exchange(std::move(held_)); }
