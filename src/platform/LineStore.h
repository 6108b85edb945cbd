#pragma once
// Lines kept compactly: their bytes one after another in one buffer, and where each one ends as a
// 32-bit offset. A line costs its own bytes and four more, where one std::string a line costs 32
// and an allocation; a million-line list is a few large blocks instead of a million small ones.
// Lines are handed out as views into the buffer, valid until the store next changes.
//
// A line in the middle moves the bytes after it, which is a memmove of the text (milliseconds for a
// million lines); adding at the end, the common edit, is amortised constant.
#include "platform/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class LineStore {
public:
    // The text a store may hold: offsets are 32-bit. Beyond it an edit throws std::bad_alloc, as any
    // allocation that cannot be had does.
    static constexpr size_t kMaxTextBytes = UINT32_MAX;

    LineStore() = default;
    explicit LineStore(const std::vector<std::string>& lines);
    // The lines of a text as platform/TextLines.h splits it, taken apart inside the text's own
    // buffer: the line breaks are squeezed out and the buffer becomes the store's.
    static LineStore FromText(ByteBuffer text);

    size_t count() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view get(size_t index) const
    {
        const uint32_t start = index == 0 ? 0 : ends_[index - 1];
        return {text_.data() + start, ends_[index] - start};
    }
    // Every line's bytes, without line breaks, as they follow one another.
    size_t textBytes() const { return text_.size(); }
    // What the store holds in memory, for budgets such as the undo history's.
    size_t heldBytes() const { return text_.capacity() + ends_.capacity() * sizeof(uint32_t); }

    // Room for `lines` more lines of `bytes` in all, so that the edits which follow allocate nothing
    // and cannot fail half way.
    void reserveMore(size_t lines, size_t bytes);
    void insert(size_t index, std::string_view line);
    void append(std::string_view line) { insert(count(), line); }
    void append(const LineStore& other);
    void erase(size_t index);
    void move(size_t from, size_t to);
    // A copy of the last `count` lines, and their removal, which allocates nothing.
    LineStore copyLast(size_t count) const;
    void dropLast(size_t count);
    void clear();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;
        const_iterator() = default;
        const_iterator(const LineStore* store, size_t index) : store_(store), index_(index) {}
        std::string_view operator*() const { return store_->get(index_); }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const LineStore* store_ = nullptr;
        size_t index_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count()}; }

private:
    void shiftEnds(size_t from, int64_t by);

    ByteBuffer text_;
    std::vector<uint32_t> ends_;
};
