#include "cli/CliPolygon.h"

#include "geometry/FourGroupOrder.h"


CliPolygon::CliPolygon(ScannedVertexFile& file)
    : bytes_(file.bytes), translation_(TranslationOf(file.table)), workingCopy_(std::move(file.table))
{
    Translate(workingCopy_, translation_);
    order_ = FourGroupOrder(workingCopy_.x, workingCopy_.y, AxesOf(workingCopy_.x, workingCopy_.y).centre);
    x_.reserve(order_.size());
    y_.reserve(order_.size());
    for (const uint32_t vertex : order_) {
        x_.push_back(workingCopy_.x[vertex]);
        y_.push_back(workingCopy_.y[vertex]);
    }
}

// A line of the working copy: the file's line as it stands, or rebuilt when the copy is translated.
void CliPolygon::appendLine(std::string& out, std::string_view line, size_t vertex) const
{
    if (translation_.shiftsAny())
        AppendTranslatedLine(out, line, workingCopy_.x[vertex], workingCopy_.y[vertex], translation_);
    else
        out += line;
}

std::string CliPolygon::orderedText() const
{
    // The lines are taken out of their order, so each is asked for a little ahead: where it stands
    // first, its text a few steps later.
    constexpr size_t kTextAhead = 8, kLineAhead = 16;
    const std::vector<std::string_view> lines = SplitLines(bytes_);
    std::string text;
    text.reserve(bytes_.size() + lines.size() * 4);
    for (size_t j = 0; j < order_.size(); ++j) {
        if (j + kLineAhead < order_.size())
            __builtin_prefetch(&lines[order_[j + kLineAhead]]);
        if (j + kTextAhead < order_.size())
            __builtin_prefetch(lines[order_[j + kTextAhead]].data());
        appendLine(text, lines[order_[j]], order_[j]);
        text += '\n';
    }
    return text;
}

LineList CliPolygon::orderedList() const
{
    const std::vector<std::string_view> lines = SplitLines(bytes_);
    std::vector<std::string> ordered;
    ordered.reserve(order_.size());
    for (const uint32_t vertex : order_) {
        std::string text;
        appendLine(text, lines[vertex], vertex);
        ordered.push_back(std::move(text));
    }
    return LineList(LineList::Kind::ListBox, std::move(ordered));
}
