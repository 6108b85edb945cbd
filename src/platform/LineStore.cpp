/*
 * Keeps lines as one run of bytes in text_ and the end offset of each in ends_; a line starts
 * where the one before it ends, and the first at 0. The lines "ab", "" and "c" are held as "abc"
 * with the ends 2, 2 and 3. An edit in the middle changes the bytes and the entry, then shifts the
 * later ends by the same length. Sizes are checked against the 32-bit limit before the text grows,
 * since a wrapped offset would misplace the lines around it.
 */
#include "platform/LineStore.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace {

void RequireRoom(size_t textBytes)
{
    if (textBytes > LineStore::kMaxTextBytes)
        throw std::bad_alloc();
}

}  // namespace

LineStore::LineStore(const std::vector<std::string>& lines)
{
    size_t size = 0;
    for (const std::string& line : lines)
        size += line.size();
    RequireRoom(size);
    text_.reserve(size);
    ends_.reserve(lines.size());
    for (const std::string& line : lines)
        append(line);
}

LineStore LineStore::FromText(ByteBuffer text)
{
    RequireRoom(text.size());
    LineStore store;
    const std::string_view all = text.view();
    // The number of LFs plus one bounds the number of lines, so the push_back below does not
    // reallocate.
    store.ends_.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
    // The same rule as ForEachLine, done in place: each line moves down over the breaks before it.
    char* const data = text.data();
    const size_t size = text.size();
    // `start` reads and `kept` writes; `kept` never passes `start`, so unread bytes are not
    // overwritten. "a\r\nb" becomes "ab" with the ends 1 and 2.
    size_t start = 0, kept = 0;
    while (start < size) {
        const void* found = std::memchr(data + start, '\n', size - start);
        const size_t lf = found ? static_cast<size_t>(static_cast<const char*>(found) - data) : size;
        size_t end = lf;
        // Without an LF after it, a CR at the end of the text is part of the line, hence the test
        // of `found`.
        if (found && end > start && data[end - 1] == '\r')
            --end;
        if (kept != start)
            std::memmove(data + kept, data + start, end - start);
        kept += end - start;
        store.ends_.push_back(static_cast<uint32_t>(kept));
        start = lf + 1;
    }
    text.setSize(kept);
    store.text_ = std::move(text);
    return store;
}

void LineStore::shiftEnds(size_t from, int64_t by)
{
    for (size_t i = from; i < ends_.size(); ++i)
        ends_[i] = static_cast<uint32_t>(ends_[i] + by);
}

void LineStore::reserveMore(size_t lines, size_t bytes)
{
    RequireRoom(text_.size() + bytes);
    // Growing by at least half keeps repeated single appends cheap: a full capacity of 100 goes to
    // 166, not 101.
    if (ends_.size() + lines > ends_.capacity())
        ends_.reserve(std::max(ends_.size() + lines, ends_.capacity() + ends_.capacity() / 2 + 16));
    if (text_.size() + bytes > text_.capacity())
        text_.reserve(std::max(text_.size() + bytes, text_.capacity() + text_.capacity() / 2 + 64));
}

void LineStore::insert(size_t index, std::string_view line)
{
    // Both allocations first, so a failing one leaves the store as it was; a line taken from this
    // store is copied before the buffer can move.
    const std::string_view own = text_.view();
    // std::less_equal orders pointers into different buffers too, where a plain <= has no
    // specified result.
    const std::less_equal<const char*> before;
    if (!line.empty() && before(own.data(), line.data()) && before(line.data(), own.data() + own.size())) {
        const std::string copy(line);
        insert(index, copy);
        return;
    }
    reserveMore(1, line.size());
    const uint32_t start = index == 0 ? 0 : ends_[index - 1];
    text_.insert(start, line);
    // The new entry begins as its line's start, and shiftEnds from the same index then adds the
    // length. Three bytes inserted at index 1 into the ends 2, 5 give 2, 2, 5 and then 2, 5, 8.
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(index), start);
    shiftEnds(index, static_cast<int64_t>(line.size()));
}

void LineStore::append(const LineStore& other)
{
    if (&other == this) {
        const LineStore copy(other);
        append(copy);
        return;
    }
    RequireRoom(text_.size() + other.text_.size());
    const size_t before = ends_.size();
    const uint32_t base = static_cast<uint32_t>(text_.size());
    ends_.reserve(before + other.ends_.size());
    text_.insert(text_.size(), other.text_.view());
    ends_.insert(ends_.end(), other.ends_.begin(), other.ends_.end());
    // The copied ends count from the other store's first byte; adding the old text size makes them
    // offsets into this one.
    shiftEnds(before, base);
}

void LineStore::erase(size_t index)
{
    const uint32_t start = index == 0 ? 0 : ends_[index - 1];
    const uint32_t length = ends_[index] - start;
    text_.erase(start, length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(index));
    shiftEnds(index, -static_cast<int64_t>(length));
}

void LineStore::move(size_t from, size_t to)
{
    if (from == to)
        return;
    // Copied because erase closes up the bytes the view points at. `to` counts after the removal:
    // moving 0 to 2 in A B C gives B C A.
    const std::string line(get(from));
    erase(from);
    insert(to, line);
}

LineStore LineStore::copyLast(size_t count) const
{
    count = std::min(count, ends_.size());
    const size_t first = ends_.size() - count;
    const uint32_t start = first == 0 ? 0 : ends_[first - 1];
    LineStore last;
    last.text_.reserve(text_.size() - start);
    last.ends_.reserve(count);
    last.text_.insert(0, std::string_view(text_.data() + start, text_.size() - start));
    for (size_t i = first; i < ends_.size(); ++i)
        last.ends_.push_back(ends_[i] - start);
    return last;
}

void LineStore::dropLast(size_t count)
{
    count = std::min(count, ends_.size());
    const size_t first = ends_.size() - count;
    text_.setSize(first == 0 ? 0 : ends_[first - 1]);
    ends_.resize(first);
}

void LineStore::clear() { *this = LineStore(); }
