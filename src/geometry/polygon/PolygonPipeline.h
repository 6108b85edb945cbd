#pragma once
// How every polygon command gets from the vertex list to its answer, in the desktop program and in
// plochar-cli alike:
//
//   vertex lines --VertexTable--> numbers, each coordinate text read once
//     --PreparePolygon--> fewer than three vertices? / the first faulty read (every x, then every y)
//                         / a span too large to translate? / translated out of the negatives
//                         / ordered into the four groups around the box centre (or kept as entered)
//     --> Perimeter, EnclosedArea, IsConvex and DrawPreview, all on the ordered numbers
//
// Nothing after the first step reads a text again, and the extents measured here are handed on
// (Polygon::extents) rather than measured again.
#include "geometry/polygon/FourGroupOrder.h"
#include "geometry/polygon/Translation.h"
#include "platform/CoreTexts.h"
#include "vertices/VertexTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LineList;

inline constexpr const char* kNothingToCompute = CoreText::NothingToCompute;
inline constexpr const char* kSpanTooLarge = CoreText::SpanTooLarge;

// The plain smallest and largest coordinate of each axis of the list as entered.
using ListExtents = Extents;

struct Polygon {
    ListExtents listExtents;      // of the vertex list before translation
    Translation translation;      // the list's minima; negative ones are shifted to 0
    VertexTable workingCopy;      // the translated vertices, in list order
    CentreAxes axes;              // extents and box centre of the working copy
    std::vector<uint32_t> order;  // working-copy indices in measuring order
    std::vector<int32_t> x, y;    // the ordered polygon
    Extents extents;              // of the ordered polygon: the list's, translated
};

enum class Preparation { Ready, TooFewVertices, SpanTooLarge };

// The order the polygon is measured and drawn in: the four groups around the box centre, or the
// list's own order (the user's choice, for outlines entered along their boundary).
enum class VertexOrder { Automatic, AsEntered };

struct PreparedPolygon {
    Preparation preparation = Preparation::TooFewVertices;
    Polygon polygon;  // filled only when Ready
};

// The message a command shows for a polygon that is not ready; nullptr when it is.
const char* NotReadyMessage(Preparation preparation);

// Throws the error the line-by-line reading meets first: that of the x text of the first line whose
// x does not read, else that of the y text of the first line whose y does not read.
void RequireEveryNumber(const VertexTable& table);

// The table of the vertex list, through every step above. Throws as RequireEveryNumber does, after
// the count check and before the span check.
PreparedPolygon PreparePolygon(VertexTable table, VertexOrder order = VertexOrder::Automatic);
PreparedPolygon PreparePolygon(const LineList& lines, VertexOrder order = VertexOrder::Automatic);

// The ordered working list's line at `position`: the list line of that vertex, with the coordinate
// of each shifted axis written canonically from its shifted value and the other kept as typed.
void AppendOrderedLine(std::string& out, std::string_view listLine, const Polygon& polygon, size_t position);
