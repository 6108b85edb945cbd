/*
 * Turns a vertex table into a translated and ordered polygon, or into the reason why there is
 * none. The checks run from the count through unread numbers to the span, so a list that is too
 * short is reported before a faulty number in it. The ordering works on the translated values, and
 * AppendOrderedLine later writes list lines from the ordered numbers.
 */
#include "geometry/polygon/PolygonPipeline.h"

#include "platform/LargeArrays.h"
#include "platform/LineList.h"
#include "platform/PlocharError.h"

#include <algorithm>
#include <numeric>

const char* NotReadyMessage(Preparation preparation)
{
    switch (preparation) {
    case Preparation::TooFewVertices:
        return kNothingToCompute;
    case Preparation::SpanTooLarge:
        return kSpanTooLarge;
    case Preparation::Ready:
        break;
    }
    return nullptr;
}

void RequireEveryNumber(const VertexTable& table)
{
    if (table.firstUnreadX >= 0)
        throw PlocharError(table.unreadXError);
    if (table.firstUnreadY >= 0)
        throw PlocharError(table.unreadYError);
}

PreparedPolygon PreparePolygon(VertexTable table, VertexOrder order)
{
    PreparedPolygon prepared;
    if (table.count() < 3) {
        prepared.preparation = Preparation::TooFewVertices;
        return prepared;
    }
    RequireEveryNumber(table);
    // The extents are measured here once; every later step derives its own from them.
    const Extents list = ExtentsOf(table.x, table.y);
    if (!TranslationFits(list)) {
        prepared.preparation = Preparation::SpanTooLarge;
        return prepared;
    }
    prepared.preparation = Preparation::Ready;
    Polygon& polygon = prepared.polygon;
    polygon.listExtents = list;
    polygon.translation = {list.minX, list.minY};
    polygon.workingCopy = std::move(table);
    Translate(polygon.workingCopy, polygon.translation);
    polygon.extents = Translated(list, polygon.translation);
    // The centre has to lie in the coordinates of the translated working copy, which
    // FourGroupOrder compares with it. With x from -10 to 20 the extents become 0 to 30 and the
    // centre 15.
    polygon.axes = AxesOf(polygon.extents);
    if (order == VertexOrder::AsEntered) {
        polygon.order.resize(polygon.workingCopy.x.size());
        std::iota(polygon.order.begin(), polygon.order.end(), 0u);
    } else {
        polygon.order = FourGroupOrder(polygon.workingCopy.x, polygon.workingCopy.y, polygon.axes.centre);
    }
    polygon.x.reserve(polygon.order.size());
    polygon.y.reserve(polygon.order.size());
    PreferHugePages(polygon.x);
    PreferHugePages(polygon.y);
    for (const uint32_t vertex : polygon.order) {
        polygon.x.push_back(polygon.workingCopy.x[vertex]);
        polygon.y.push_back(polygon.workingCopy.y[vertex]);
    }
    return prepared;
}

PreparedPolygon PreparePolygon(const LineList& lines, VertexOrder order)
{
    // Answered before any text is read; a default PreparedPolygon already says TooFewVertices.
    if (lines.count() < 3)
        return {};
    return PreparePolygon(ReadVertexTable(lines), order);
}

// The caller pairs the arguments: `listLine` is the list's line at index polygon.order[position],
// since polygon.x and polygon.y are held in measuring order.
void AppendOrderedLine(std::string& out, std::string_view listLine, const Polygon& polygon, size_t position)
{
    const Translation& translation = polygon.translation;
    if (!translation.shiftsAny()) {
        out += listLine;
        return;
    }
    AppendTranslatedLine(out, listLine, polygon.x[position], polygon.y[position], translation);
}
