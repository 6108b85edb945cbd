#pragma once
// Vertex lists for the geometry tests, and what the polygon commands make of them: the prepared
// polygon (PolygonPipeline.h), its ordered numbers and the texts of its lists.
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonVertices.h"
#include "platform/LineList.h"
#include "support/LinesOf.h"
#include "support/TextList.h"
#include "vertices/SegmentText.h"
#include "vertices/VertexText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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
    return LineList(std::move(lines));
}

inline LineList ListBox(std::vector<std::string> lines) { return LineList(std::move(lines)); }
inline TextList Hidden(std::vector<std::string> lines)
{
    return TextList(TextList::Kind::HiddenText, std::move(lines));
}

// The lines joined by single spaces: one string to compare a whole list with.
inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

inline std::string Joined(const LineList& list) { return Joined(LinesOf(list)); }
inline std::string Joined(const TextList& list) { return Joined(LinesOf(list)); }

// The pipeline's entry points on lines given as strings, through a list like LIST.
inline VertexTable ReadVertexTable(const std::vector<std::string>& lines) { return ReadVertexTable(LineList(lines)); }
inline PreparedPolygon PreparePolygon(const std::vector<std::string>& lines, VertexOrder order = VertexOrder::Automatic)
{
    return PreparePolygon(LineList(lines), order);
}

// Whether every coordinate of the table read.
inline bool EveryNumberRead(const VertexTable& table) { return table.firstUnreadX < 0 && table.firstUnreadY < 0; }

// The numbers of lines that all read, in their order: vertices handed to a measure as they stand.
struct Vertices {
    std::vector<int32_t> x, y;

    PolygonVertices view() const { return PolygonVertices(x, y); }
    int count() const { return static_cast<int>(x.size()); }
};

inline Vertices NumbersOf(const std::vector<std::string>& lines)
{
    VertexTable table = ReadVertexTable(lines);
    EXPECT_TRUE(EveryNumberRead(table)) << Joined(lines);
    return {std::move(table.x), std::move(table.y)};
}

inline Vertices NumbersOf(const LineList& list) { return NumbersOf(LinesOf(list)); }
inline Vertices NumbersOf(const TextList& list) { return NumbersOf(LinesOf(list)); }

// LIST prepared as the polygon commands prepare it; the test fails unless that is ready to measure.
inline Polygon PolygonFrom(const LineList& LIST)
{
    PreparedPolygon prepared = PreparePolygon(LIST);
    EXPECT_EQ(prepared.preparation, Preparation::Ready) << Joined(LIST);
    return std::move(prepared.polygon);
}

inline Polygon PolygonFrom(const Points& points) { return PolygonFrom(VertexList(points)); }

// The ordered numbers of a prepared polygon, viewed: the polygon must outlive the view.
inline PolygonVertices OrderedOf(const Polygon& polygon) { return PolygonVertices(polygon.x, polygon.y); }

// The ordered working list, each line as AppendOrderedLine writes it from its LIST line.
inline LineList OrderedLines(const Polygon& polygon, const LineList& LIST)
{
    std::vector<std::string> lines;
    for (size_t position = 0; position < polygon.order.size(); ++position) {
        std::string line;
        AppendOrderedLine(line, LIST.get(static_cast<int>(polygon.order[position])), polygon, position);
        lines.push_back(std::move(line));
    }
    return LineList(std::move(lines));
}

// The working copy's lines in list order: each ordered line put back where its vertex stands in LIST.
inline LineList WorkingCopyLines(const Polygon& polygon, const LineList& LIST)
{
    const LineList ordered = OrderedLines(polygon, LIST);
    std::vector<std::string> lines(static_cast<size_t>(ordered.count()));
    for (size_t position = 0; position < polygon.order.size(); ++position)
        lines[polygon.order[position]] = ordered.get(static_cast<int>(position));
    return LineList(lines);
}

// The listed diagonals in pass order, from DiagonalListing's pair-by-pair decisions: pass i meets
// the closing segment (n-1, 0) first when it is pass n-1, then (i, k) for k = i+2 ... n-1. Nothing when
// a listed segment joins a place to itself, which the listing leaves undecided.
inline std::optional<std::vector<Diagonal>> ListedDiagonals(const PolygonVertices& ordered)
{
    const DiagonalListing listing(ordered);
    if (listing.joinsAPlaceToItself())
        return std::nullopt;
    const int n = ordered.count();
    std::vector<Diagonal> listed;
    for (int i = 0; i < n; ++i) {
        if (i == n - 1 && listing.listsClosingSegment())
            listed.push_back({n - 1, 0});
        for (int k = i + 2; k < n; ++k)
            if (!(i == 0 && k == n - 1) && listing.listsPair(i, k))
                listed.push_back(*listing.between(i, k));
    }
    return listed;
}

// The same as the segment lines "[x1;y1],[x2;y2]" they stand for.
inline std::optional<std::vector<std::string>> DiagonalLines(const PolygonVertices& ordered)
{
    const std::optional<std::vector<Diagonal>> listed = ListedDiagonals(ordered);
    if (!listed)
        return std::nullopt;
    std::vector<std::string> lines;
    for (const Diagonal& d : *listed) {
        const auto from = static_cast<size_t>(d.from), to = static_cast<size_t>(d.to);
        lines.push_back(SegmentLine(ordered.x[from], ordered.y[from], ordered.x[to], ordered.y[to]));
    }
    return lines;
}

// Whether some segment line "[a;b],[c;d]" joins a place to itself.
inline bool JoinsAPlaceToItself(const std::vector<std::string>& segmentLines)
{
    for (const std::string& line : segmentLines) {
        const size_t comma = line.find("],[");
        if (comma != std::string::npos && line.substr(0, comma + 1) == line.substr(comma + 2))
            return true;
    }
    return false;
}
