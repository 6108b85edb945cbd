/*
 * Decides by characters alone whether an entry is a coordinate, and turns a refused X / Y pair
 * into messages.
 */
#include "vertices/CoordinateValidation.h"

#include "platform/CoreTexts.h"

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

namespace {
bool allDigits(std::string_view text)
{
    for (char c : text)
        if (!IsDigitChar(c))
            return false;
    return true;
}
}  // namespace

bool IsValidCoordinate(std::string_view text)
{
    if (text.empty())
        return false;
    if (!IsDigitChar(text[0]) && text[0] != '-')
        return false;
    // The length test lets "-0" through, while "-05" and "-00" stop here.
    if (text.size() > 2 && text[0] == '-' && text[1] == '0')
        return false;
    // allDigits is true for an empty text, so a lone "-" needs the size check.
    if (text[0] == '-')
        return text.size() > 1 && allDigits(text.substr(1));
    return allDigits(text);
}

std::vector<std::string> CoordinateEntryMessages(std::string_view x, std::string_view y)
{
    if (!x.empty() && !y.empty() && IsValidCoordinate(x) && IsValidCoordinate(y))
        return {};
    std::vector<std::string> messages;
    // Faults come before missing texts: an empty X with Y "a" gives InvalidY, then MissingX.
    if (!x.empty() && !IsValidCoordinate(x))
        messages.emplace_back(CoreText::InvalidX);
    if (!y.empty() && !IsValidCoordinate(y))
        messages.emplace_back(CoreText::InvalidY);
    if (x.empty())
        messages.emplace_back(CoreText::MissingX);
    if (y.empty())
        messages.emplace_back(CoreText::MissingY);
    return messages;
}
