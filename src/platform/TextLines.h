#pragma once
// How a text becomes lines, for the hidden text lists and the vertex files alike: a line ends at LF,
// and a CR right before that LF is not part of it; the empty line a final line break leaves is not a
// line. Any other empty line counts, and an empty text has no lines.
#include <string_view>

// Calls `take` with each line in turn, a view into `text`; stops early when `take` answers false.
template <typename Take> void ForEachLine(std::string_view text, Take&& take)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            take(text.substr(start));
            return;
        }
        size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        if (!take(text.substr(start, end - start)))
            return;
        start = lf + 1;
    }
}
