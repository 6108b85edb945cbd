#include "platform/LineList.h"

#include "platform/PlocharError.h"
#include "platform/TextLines.h"

#include <algorithm>

namespace {
const std::string kEmptyLine;
}

void LineList::failOutside(int index) const
{
    throw PlocharError(ErrorText::ListIndexOutOfBounds(index));
}

const std::string& LineList::get(int index) const
{
    if (index >= 0 && index < count())
        return lines_[static_cast<size_t>(index)];
    if (kind_ == Kind::HiddenText)
        return kEmptyLine;
    failOutside(index);
    return kEmptyLine;
}

void LineList::add(std::string line) { insert(count(), std::move(line)); }

void LineList::insert(int index, std::string line)
{
    if (index < 0 || index > count())
        failOutside(index);
    if (observer_)
        observer_->aboutToInsert(index, index);
    lines_.insert(lines_.begin() + index, std::move(line));
    if (observer_)
        observer_->inserted();
}

void LineList::deleteAt(int index)
{
    if (index < 0 || index >= count())
        return;
    if (observer_)
        observer_->aboutToDelete(index, index);
    lines_.erase(lines_.begin() + index);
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
    std::string line = std::move(lines_[static_cast<size_t>(from)]);
    lines_.erase(lines_.begin() + from);
    lines_.insert(lines_.begin() + to, std::move(line));
    if (observer_)
        observer_->moved();
}

void LineList::clear() { replaceAll(std::vector<std::string>{}); }

void LineList::appendAll(const LineList& other)
{
    if (other.empty())
        return;
    if (&other == this) {
        const LineList copy(other);
        appendAll(copy);
        return;
    }
    if (observer_)
        observer_->aboutToInsert(count(), count() + other.count() - 1);
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    if (observer_)
        observer_->inserted();
}

void LineList::replaceAll(const LineList& other)
{
    if (&other != this)
        replaceAll(std::vector<std::string>(other.lines_));
}

void LineList::replaceAll(std::vector<std::string> lines)
{
    if (observer_)
        observer_->aboutToReset();
    lines_ = std::move(lines);
    if (observer_)
        observer_->reset();
}

std::vector<std::string> LineList::exchange(std::vector<std::string> lines)
{
    if (observer_)
        observer_->aboutToReset();
    lines_.swap(lines);
    if (observer_)
        observer_->reset();
    return lines;
}

void LineList::setText(std::string_view text)
{
    // Counted first, so the list is allocated once at its size: a large file has millions of lines.
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ForEachLine(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    replaceAll(std::move(lines));
}
