/*
 * Fills numbered markers in message templates in one left-to-right scan that does not read again
 * what it has put in.
 */
#include "platform/CoreTexts.h"

namespace CoreText {

std::string With(std::string_view text, const std::vector<std::string>& parts)
{
    std::string filled;
    filled.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const bool marker = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        // '1' gives index 0, so "%12" takes parts[0] and is followed by a plain '2'.
        const size_t index = marker ? static_cast<size_t>(text[at + 1] - '1') : 0;
        if (marker && index < parts.size()) {
            filled += parts[index];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace CoreText
