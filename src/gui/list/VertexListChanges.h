#pragma once
// The vertex list's changes as the undo history keeps them: add, delete, edit, paste and load.
//
// A handler makes its change through VertexListHistory::record, which applies it the way the command
// is meant to work (the list-box selection rules included) and keeps it. Undoing and redoing
// afterwards restore the lines exactly and leave no line selected. Each change keeps only what it
// needs: the one line and its place for add, delete and edit; for paste and load the lines that are
// out of the list at the moment - the pasted lines while undone, the other whole list for a load -
// moved, never copied, so a million-line list is not held twice by a step.
#include "platform/LineStore.h"

#include <cstddef>
#include <string>

class LineList;
class VertexListBox;

class VertexListChange {
public:
    virtual ~VertexListChange() = default;
    void undo();
    void redo();
    // What the step keeps in memory, for the history's budget.
    virtual size_t heldBytes() const = 0;

protected:
    explicit VertexListChange(VertexListBox& list) : list_(list) {}
    LineList& lines();

private:
    virtual void apply() = 0;
    virtual void revert() = 0;
    friend class VertexListHistory;
    VertexListBox& list_;
};

// "Přidat": the line goes to the end.
class VertexAdded : public VertexListChange {
public:
    VertexAdded(VertexListBox& list, std::string line);
    size_t heldBytes() const override { return sizeof(*this) + line_.capacity(); }

private:
    void apply() override;
    void revert() override;
    int index_;
    std::string line_;
};

// "Smazat": the line at `index` goes.
class VertexDeleted : public VertexListChange {
public:
    VertexDeleted(VertexListBox& list, int index);
    size_t heldBytes() const override { return sizeof(*this) + line_.capacity(); }

private:
    void apply() override;
    void revert() override;
    int index_;
    std::string line_;
};

// The edit dialog's "Ok": the line at `index` becomes `line`.
class VertexReplaced : public VertexListChange {
public:
    VertexReplaced(VertexListBox& list, int index, std::string line);
    size_t heldBytes() const override { return sizeof(*this) + before_.capacity() + after_.capacity(); }

private:
    void apply() override;
    void revert() override;
    void put(const std::string& line);
    int index_;
    std::string before_;
    std::string after_;
};

// Pasted vertices: the lines go to the end.
class VerticesAppended : public VertexListChange {
public:
    VerticesAppended(VertexListBox& list, LineStore lines);
    size_t heldBytes() const override { return sizeof(*this) + held_.heldBytes(); }

private:
    void apply() override;
    void revert() override;
    size_t count_;
    LineStore held_;  // the pasted lines while they are out of the list
};

// A loaded file: every line is replaced.
class LinesReplaced : public VertexListChange {
public:
    LinesReplaced(VertexListBox& list, LineStore lines);
    size_t heldBytes() const override { return sizeof(*this) + held_.heldBytes(); }

private:
    void apply() override { swap(); }
    void revert() override { swap(); }
    void swap();
    LineStore held_;  // the list that is not shown: the loaded one, then the one before
};
