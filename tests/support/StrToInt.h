#pragma once
// The throwing conversion the reference implementations read numbers with: TryStrToInt's rule, and
// its error where the program reports one ("'TEXT' is not a valid integer value.").
#include "platform/Conversions.h"
#include "platform/PlocharError.h"

#include <cstdint>
#include <string>
#include <string_view>

inline int32_t StrToInt(std::string_view text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw PlocharError(ErrorText::InvalidInteger(std::string(text)));
    return value;
}
