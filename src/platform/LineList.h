#pragma once
// The visible vertex list's lines, indexed from 0, compared by exact text, kept compactly
// (LineStore). Fetching or moving outside the list throws "List index out of bounds (%d)";
// deleting at an index outside removes nothing.
#include "platform/LineStore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LineListObserver;

class LineList {
public:
    LineList() = default;
    explicit LineList(const std::vector<std::string>& lines) : store_(lines) {}
    LineList(const LineList& other) : store_(other.store_) {}
    LineList& operator=(const LineList&) = delete;

    int count() const { return static_cast<int>(store_.count()); }
    bool empty() const { return store_.empty(); }
    // A view of the line, valid until the list next changes.
    std::string_view get(int index) const;
    const LineStore& store() const { return store_; }
    // Changes with every edit of the list and never comes back to an earlier value: what was worked
    // out from the lines at one revision still holds while the revision stays.
    uint64_t revision() const { return revision_; }
    LineStore::const_iterator begin() const { return store_.begin(); }
    LineStore::const_iterator end() const { return store_.end(); }

    void insert(int index, std::string_view line);
    void deleteAt(int index);
    void move(int from, int to);
    void clear();
    void replaceAll(LineStore lines);
    // replaceAll that hands back the lines the list held, moved out rather than copied (undo keeps them).
    LineStore exchange(LineStore lines);
    // The last `count` lines leave the list and are handed back (undoing a paste).
    LineStore takeLast(int count);
    void append(const LineStore& lines);

    // One observer at a time (the visible list's view); it hears every change as it happens.
    void setObserver(LineListObserver* observer) { observer_ = observer; }

private:
    void failOutside(int index) const;

    LineStore store_;
    uint64_t revision_ = 0;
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
