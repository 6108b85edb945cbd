#pragma once
// The lists the reference implementations work on, kept the plain way as strings: list boxes,
// which fail outside like the program's vertex list (LineList), and hidden text boxes, whose lines
// past the end read as empty and which take a whole text at once. A program's LineList converts
// into a list box, and a reference's list into the program's lines (ProgramLines).
#include "platform/LineList.h"
#include "platform/PlocharError.h"
#include "platform/TextLines.h"
#include "vertices/VertexLineForm.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TextList {
public:
    enum class Kind { ListBox, HiddenText };

    explicit TextList(Kind kind = Kind::HiddenText) : kind_(kind) {}
    TextList(Kind kind, std::vector<std::string> lines) : kind_(kind), lines_(std::move(lines)) {}
    TextList(const LineList& list) : kind_(Kind::ListBox), lines_(list.begin(), list.end()) {}  // NOLINT: a list box

    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    std::string_view get(int index) const
    {
        if (index >= 0 && index < count())
            return lines_[static_cast<size_t>(index)];
        if (kind_ == Kind::ListBox)
            throw PlocharError(ErrorText::ListIndexOutOfBounds(index));
        return {};
    }
    const std::vector<std::string>& lines() const { return lines_; }

    void add(std::string_view line) { lines_.emplace_back(line); }
    void clear() { lines_.clear(); }
    void appendAll(const TextList& other)
    {
        const std::vector<std::string> copy = other.lines_;  // the list may be this one
        lines_.insert(lines_.end(), copy.begin(), copy.end());
    }
    void replaceAll(const TextList& other) { lines_ = other.lines_; }
    void move(int from, int to)
    {
        get(from);
        get(to);
        const auto at = [this](int index) { return lines_.begin() + index; };
        if (from < to)
            std::rotate(at(from), at(from) + 1, at(to) + 1);
        else if (from > to)
            std::rotate(at(to), at(from), at(from) + 1);
    }
    // A whole text, split as platform/TextLines.h says: no empty line after a final line break.
    void setText(std::string_view text)
    {
        lines_.clear();
        ForEachLine(text, [this](std::string_view line) {
            lines_.emplace_back(line);
            return true;
        });
    }

private:
    Kind kind_;
    std::vector<std::string> lines_;
};

// The same lines as the program keeps them.
inline LineList ProgramLines(const TextList& list) { return LineList(list.lines()); }

inline std::vector<std::string> LinesOf(const TextList& list) { return list.lines(); }

// The vertex list's readers on a reference list: outside a hidden box they read an empty line.
inline std::string VertexX(const TextList& list, int index)
{
    const std::optional<std::string_view> text = VertexXText(list.get(index));
    if (!text)
        throw PlocharError(ErrorText::RangeCheck);
    return std::string(*text);
}
inline std::string VertexY(const TextList& list, int index)
{
    const std::optional<std::string_view> text = VertexYText(list.get(index));
    if (!text)
        throw PlocharError(ErrorText::RangeCheck);
    return std::string(*text);
}
