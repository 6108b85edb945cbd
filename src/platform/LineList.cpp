/*
 * Puts checked int indexes, a revision counter and observer calls around a LineStore. An edit
 * checks its index, tells the observer what is coming, raises the revision, changes the store and
 * then reports that it is done. Where insert, append and takeLast need memory, they take it before
 * the first observer call. Clearing and replacing both go through exchange, which swaps whole
 * stores.
 */
#include "platform/LineList.h"

#include "platform/PlocharError.h"

#include <algorithm>

void LineList::failOutside(int index) const { throw PlocharError(ErrorText::ListIndexOutOfBounds(index)); }

std::string_view LineList::get(int index) const
{
    if (index < 0 || index >= count())
        failOutside(index);
    return store_.get(static_cast<size_t>(index));
}

// Each edit takes its room before the view hears of it, so an allocation that fails leaves both the
// list and the view as they were.
void LineList::insert(int index, std::string_view line)
{
    // An index equal to count() is allowed here and adds the line at the end.
    if (index < 0 || index > count())
        failOutside(index);
    const std::string copy(line);  // the line may be one of ours, and the buffer may move
    store_.reserveMore(1, copy.size());
    if (observer_)
        observer_->aboutToInsert(index, index);
    ++revision_;
    store_.insert(static_cast<size_t>(index), copy);
    if (observer_)
        observer_->inserted();
}

void LineList::deleteAt(int index)
{
    if (index < 0 || index >= count())
        return;
    if (observer_)
        observer_->aboutToDelete(index, index);
    ++revision_;
    store_.erase(static_cast<size_t>(index));
    if (observer_)
        observer_->deleted();
}

void LineList::move(int from, int to)
{
    if (from < 0 || from >= count())
        failOutside(from);
    if (to < 0 || to >= count())
        failOutside(to);
    if (from == to)
        return;
    if (observer_)
        observer_->aboutToMove(from, to);
    ++revision_;
    store_.move(static_cast<size_t>(from), static_cast<size_t>(to));
    if (observer_)
        observer_->moved();
}

void LineList::clear() { replaceAll(LineStore()); }

void LineList::append(const LineStore& lines)
{
    if (lines.empty())
        return;
    // The list's own store() may be passed in; the copy keeps the source still while the store
    // grows.
    if (&lines == &store_) {
        const LineStore copy(lines);
        append(copy);
        return;
    }
    store_.reserveMore(lines.count(), lines.textBytes());
    // Both bounds are inclusive: 3 lines added to a list of 5 are announced as 5 to 7.
    if (observer_)
        observer_->aboutToInsert(count(), count() + static_cast<int>(lines.count()) - 1);
    ++revision_;
    store_.append(lines);
    if (observer_)
        observer_->inserted();
}

void LineList::replaceAll(LineStore lines) { exchange(std::move(lines)); }

LineStore LineList::exchange(LineStore lines)
{
    if (observer_)
        observer_->aboutToReset();
    ++revision_;
    // After the swap the parameter holds the old lines, which the return moves out.
    std::swap(store_, lines);
    if (observer_)
        observer_->reset();
    return lines;
}

LineStore LineList::takeLast(int count)
{
    // A negative count takes nothing, and one above the size takes the whole list.
    const size_t taken = static_cast<size_t>(std::clamp(count, 0, this->count()));
    if (taken == 0)
        return {};
    // Copied before the observer hears of it, as this step allocates and dropLast does not.
    LineStore last = store_.copyLast(taken);
    if (observer_)
        observer_->aboutToDelete(this->count() - static_cast<int>(taken), this->count() - 1);
    ++revision_;
    store_.dropLast(taken);
    if (observer_)
        observer_->deleted();
    return last;
}
