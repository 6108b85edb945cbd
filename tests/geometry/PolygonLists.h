#pragma once
// Vertex lists for the geometry tests, and the steps the polygon commands run before they measure.
#include "geometry/Ordering.h"
#include "geometry/WorkingCopy.h"
#include "platform/LineList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using Points = std::vector<std::pair<long long, long long>>;

// "[x;y]" lines in the given order, in a list-box list like LIST.
inline LineList VertexList(const Points& points)
{
    std::vector<std::string> lines;
    for (const auto& [x, y] : points)
        lines.push_back("[" + std::to_string(x) + ";" + std::to_string(y) + "]");
    return LineList(LineList::Kind::ListBox, std::move(lines));
}

inline LineList ListBox(std::vector<std::string> lines) { return LineList(LineList::Kind::ListBox, std::move(lines)); }
inline LineList Hidden(std::vector<std::string> lines) { return LineList(LineList::Kind::HiddenText, std::move(lines)); }

// The lines joined by single spaces: one string to compare a whole list with.
inline std::string Joined(const LineList& list)
{
    std::string text;
    for (const std::string& line : list.lines())
        text += (text.empty() ? "" : " ") + line;
    return text;
}

// LIST prepared and ordered as the area and perimeter commands do it.
inline LineList OrderedFrom(const LineList& LIST)
{
    LineList workingCopy;
    LineList ordered(LineList::Kind::ListBox);
    EXPECT_EQ(PrepareWorkingCopy(LIST, workingCopy), Preparation::Ready) << Joined(LIST);
    OrderVertices(workingCopy, ordered);
    return ordered;
}

inline LineList OrderedFrom(const Points& points) { return OrderedFrom(VertexList(points)); }
