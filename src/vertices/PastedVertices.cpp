#include "vertices/PastedVertices.h"

#include "platform/Conversions.h"
#include "platform/CoreTexts.h"
#include "platform/TextLines.h"
#include "vertices/CoordinateValidation.h"
#include "vertices/VertexLineForm.h"

#include <optional>

namespace {

constexpr std::string_view kBlank = " \t\r";

std::string_view Trimmed(std::string_view line)
{
    const size_t first = line.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(kBlank) - first + 1);
}

// "[X;Y]" read by the one reader of the vertex line.
std::optional<std::string> BracketedVertex(std::string_view line)
{
    const std::optional<std::string_view> x = VertexXText(line);
    const std::optional<std::string_view> y = VertexYText(line);
    if (!x || !y || !IsValidCoordinate(*x) || !IsValidCoordinate(*y))
        return std::nullopt;
    // The readers skip only the delimiters, so the line rebuilt from their texts is the pasted one
    // exactly when the pasted one holds nothing else.
    std::string vertex = VertexLine(*x, *y);
    if (vertex != line)
        return std::nullopt;
    return vertex;
}

// X and Y with a tab, a semicolon or spaces between them.
std::optional<std::string> SeparatedVertex(std::string_view line)
{
    const size_t xEnd = line.find_first_of(" \t;");
    if (xEnd == std::string_view::npos)
        return std::nullopt;
    size_t yStart = line.find_first_not_of(' ', xEnd);
    if (yStart != std::string_view::npos && (line[yStart] == '\t' || line[yStart] == ';'))
        yStart = line.find_first_not_of(' ', yStart + 1);
    if (yStart == std::string_view::npos)
        return std::nullopt;
    const std::string_view x = line.substr(0, xEnd);
    const std::string_view y = line.substr(yStart);
    // A second separator stays in Y, which the check then refuses.
    if (!IsValidCoordinate(x) || !IsValidCoordinate(y))
        return std::nullopt;
    return VertexLine(x, y);
}

}  // namespace

std::string PastedVertices::message() const
{
    if (faultyLine > 0)
        return CoreText::With(CoreText::NoVertexOnClipboardLine, {IntToStr(faultyLine)});
    if (lines.empty())
        return CoreText::NoVerticesOnClipboard;
    return {};
}

PastedVertices ReadPastedVertices(std::string_view text)
{
    PastedVertices pasted;
    int number = 0;
    ForEachLine(text, [&](std::string_view line) {
        ++number;
        line = Trimmed(line);
        if (line.empty())
            return true;
        std::optional<std::string> vertex = line.front() == '[' ? BracketedVertex(line) : SeparatedVertex(line);
        if (!vertex) {
            pasted.faultyLine = number;
            return false;
        }
        pasted.lines.push_back(std::move(*vertex));
        return true;
    });
    if (pasted.faultyLine > 0)
        pasted.lines.clear();
    return pasted;
}
