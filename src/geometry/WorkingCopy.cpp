#include "geometry/WorkingCopy.h"

#include "geometry/Translation.h"
#include "geometry/VertexCoordinates.h"

#include <string>
#include <vector>

// Each rule reads LIST once into a table. Only where some text does not read does it read the lines
// one by one, every x and then every y as the extents do, so that it fails with the error that
// reading meets first.
namespace {

// The working copy written straight from the table.
void WriteTranslated(const LineList& LIST, const VertexTable& table, LineList& workingCopy)
{
    const Translation translation = TranslationOf(table);
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(LIST.count()));
    for (size_t i = 0; i < LIST.lines().size(); ++i) {
        const std::string& line = LIST.lines()[i];
        std::string translated;
        translated.reserve(line.size() + 8);
        AppendTranslatedLine(translated, line, int64_t{table.x[i]} - translation.minX, int64_t{table.y[i]} - translation.minY,
                             translation);
        lines.push_back(std::move(translated));
    }
    workingCopy.replaceAll(std::move(lines));
}

}  // namespace

void RefreshWorkingCopy(const LineList& LIST, LineList& workingCopy)
{
    workingCopy.clear();
    workingCopy.appendAll(LIST);
}

void TranslateToPositive(const LineList& LIST, LineList& workingCopy)
{
    if (LIST.empty())
        CoordinateX(LIST, 0);  // the minima start from line 0: the list's own error
    WriteTranslated(LIST, ReadEveryXThenY(LIST), workingCopy);
}

bool TranslationFits(const LineList& LIST) { return TranslationFitsTable(ReadEveryXThenY(LIST)); }

Preparation PrepareWorkingCopy(const LineList& LIST, LineList& workingCopy)
{
    if (LIST.count() < 3) {
        RefreshWorkingCopy(LIST, workingCopy);
        return Preparation::TooFewVertices;
    }
    VertexTable table = ReadVertexTable(LIST);
    if (!table.complete()) {
        // The copy is refreshed first; reading LIST then meets the fault.
        RefreshWorkingCopy(LIST, workingCopy);
        table = ReadLineByLine(LIST);
    }
    if (!TranslationFitsTable(table)) {
        RefreshWorkingCopy(LIST, workingCopy);
        return Preparation::SpanTooLarge;
    }
    if (!TranslationOf(table).shiftsAny()) {
        RefreshWorkingCopy(LIST, workingCopy);
        return Preparation::Ready;
    }
    // A refreshed copy would be replaced at once by the translated one, so it is not written; a
    // second translation for y would write the same lines again.
    WriteTranslated(LIST, table, workingCopy);
    return Preparation::Ready;
}
