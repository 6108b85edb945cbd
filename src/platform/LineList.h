#pragma once
// An ordered list of text lines, indexed from 0, compared by exact text. Two kinds hold the
// program's lists and differ only at their edges:
//  - ListBox (the visible vertex list, the preview's ordered list): fetching or moving outside the
//    list throws "List index out of bounds (%d)"; deleting at an index outside removes nothing.
//  - HiddenText (every other working list): fetching outside gives an empty line, and a text that
//    ends in a line break has no empty line after it (setText).
#include <string>
#include <string_view>
#include <vector>

class LineListObserver;

class LineList {
public:
    enum class Kind { ListBox, HiddenText };

    explicit LineList(Kind kind = Kind::HiddenText) : kind_(kind) {}
    LineList(Kind kind, std::vector<std::string> lines) : kind_(kind), lines_(std::move(lines)) {}
    LineList(const LineList& other) : kind_(other.kind_), lines_(other.lines_) {}
    LineList& operator=(const LineList&) = delete;

    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    const std::string& get(int index) const;
    const std::vector<std::string>& lines() const { return lines_; }

    void add(std::string line);
    void insert(int index, std::string line);
    void deleteAt(int index);
    void move(int from, int to);
    void clear();
    void appendAll(const LineList& other);
    void replaceAll(const LineList& other);
    void replaceAll(std::vector<std::string> lines);
    // replaceAll that hands back the lines the list held, moved out rather than copied (undo keeps them).
    std::vector<std::string> exchange(std::vector<std::string> lines);

    // The hidden text box's text, split as platform/TextLines.h says.
    void setText(std::string_view text);

    // One observer at a time (the visible list's view); it hears every change as it happens.
    void setObserver(LineListObserver* observer) { observer_ = observer; }

private:
    void failOutside(int index) const;

    Kind kind_;
    std::vector<std::string> lines_;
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
