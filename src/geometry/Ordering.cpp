#include "geometry/Ordering.h"

#include "geometry/VertexCoordinates.h"
#include "geometry/VertexTable.h"

#include <vector>

namespace {

// The lines are fetched out of their order, so each is asked for a little ahead: the line object
// first, its text a few steps later.
std::vector<std::string> LinesInOrder(const LineList& list, const std::vector<uint32_t>& order)
{
    constexpr size_t kTextAhead = 8, kLineAhead = 16;
    const std::vector<std::string>& source = list.lines();
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (size_t j = 0; j < order.size(); ++j) {
        if (j + kLineAhead < order.size())
            __builtin_prefetch(&source[order[j + kLineAhead]]);
        if (j + kTextAhead < order.size())
            __builtin_prefetch(source[order[j + kTextAhead]].data());
        lines.push_back(source[order[j]]);
    }
    return lines;
}

}  // namespace

void OrderVertices(const LineList& workingCopy, LineList& ordered, const std::function<void(const CentreAxes&)>& drawAxes)
{
    VertexTable c = ReadVertexTable(workingCopy);
    if (workingCopy.empty() || !c.complete()) {
        // The working list is filled first; reading it then meets the fault, and an empty list fails
        // reading line 0 for the extents.
        ordered.replaceAll(workingCopy);
        if (ordered.empty())
            CoordinateX(ordered, 0);
        c = ReadLineByLine(ordered);
    }
    const CentreAxes axes = AxesOf(c.x, c.y);
    if (drawAxes)
        drawAxes(axes);

    ordered.replaceAll(LinesInOrder(workingCopy, FourGroupOrder(c.x, c.y, axes.centre)));
}
