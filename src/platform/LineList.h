#pragma once
// An ordered list of text lines, indexed from 0, compared by exact text, kept compactly
// (LineStore). Two kinds hold the program's lists and differ only at their edges:
//  - ListBox (the visible vertex list): fetching or moving outside the list throws
//    "List index out of bounds (%d)"; deleting at an index outside removes nothing.
//  - HiddenText (every other working list): fetching outside gives an empty line, and a text that
//    ends in a line break has no empty line after it (setText).
#include "platform/LineStore.h"

#include <string>
#include <string_view>
#include <vector>

class LineListObserver;

class LineList {
public:
    enum class Kind { ListBox, HiddenText };

    explicit LineList(Kind kind = Kind::HiddenText) : kind_(kind) {}
    LineList(Kind kind, const std::vector<std::string>& lines) : kind_(kind), store_(lines) {}
    LineList(const LineList& other) : kind_(other.kind_), store_(other.store_) {}
    LineList& operator=(const LineList&) = delete;

    int count() const { return static_cast<int>(store_.count()); }
    bool empty() const { return store_.empty(); }
    // A view of the line, valid until the list next changes.
    std::string_view get(int index) const;
    const LineStore& store() const { return store_; }
    LineStore::const_iterator begin() const { return store_.begin(); }
    LineStore::const_iterator end() const { return store_.end(); }

    void add(std::string_view line);
    void insert(int index, std::string_view line);
    void deleteAt(int index);
    void move(int from, int to);
    void clear();
    void appendAll(const LineList& other);
    void replaceAll(const LineList& other);
    void replaceAll(LineStore lines);
    // replaceAll that hands back the lines the list held, moved out rather than copied (undo keeps them).
    LineStore exchange(LineStore lines);
    // The last `count` lines leave the list and are handed back (undoing a paste).
    LineStore takeLast(int count);
    void append(const LineStore& lines);

    // The hidden text box's text, split as platform/TextLines.h says.
    void setText(std::string_view text);

    // One observer at a time (the visible list's view); it hears every change as it happens.
    void setObserver(LineListObserver* observer) { observer_ = observer; }

private:
    void failOutside(int index) const;

    Kind kind_;
    LineStore store_;
    LineListObserver* observer_ = nullptr;
};

class LineListObserver {
public:
    virtual ~LineListObserver() = default;
    virtual void aboutToInsert(int first, int last) = 0;
    virtual void inserted() = 0;
    virtual void aboutToDelete(int first, int last) = 0;
    virtual void deleted() = 0;
    virtual void aboutToMove(int from, int to) = 0;
    virtual void moved() = 0;
    virtual void aboutToReset() = 0;
    virtual void reset() = 0;
};
