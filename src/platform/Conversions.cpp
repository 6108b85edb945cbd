/*
 * Turns text into int32 and numbers into text by hand-written rules. Parsing builds the magnitude
 * digit by digit and writes the result only on success. Floats are printed in scientific form
 * first, then their digits and exponent are laid out anew as fixed or exponent notation.
 */
#include "platform/Conversions.h"

#include "platform/PlocharError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

bool TryStrToInt(std::string_view text, int32_t& value)
{
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        pos = 1;
    // Refuses both an empty text and a lone "-".
    if (pos == text.size())
        return false;
    // Accumulate the magnitude in 64 bits; stop as soon as it leaves the int32 range.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after every digit, so the 64-bit magnitude cannot overflow: "2147483648" is
        // refused, while "-2147483648" passes.
        if (magnitude > limit)
            return false;
    }
    // Negated while still 64 bits wide, as 2147483648 itself does not fit int32.
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FloatToStr(float value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Negative zero compares equal as well, so it loses its sign here.
    if (value == 0)
        return "0";

    // glibc prints the exact binary value rounded to nearest, ties to even: 15 significant digits.
    char buffer[64];
    // Widening to double is exact, so the digits are those of the float itself: 0.1f gives
    // 0.100000001490116.
    std::snprintf(buffer, sizeof buffer, "%.14e", static_cast<double>(value));
    const std::string printed = buffer;  // "-d.dddddddddddddde+XX"
    const bool negative = printed[0] == '-';
    const size_t first = negative ? 1 : 0;
    std::string digits(1, printed[first]);
    // Skips the separator printf wrote, leaving digits alone.
    digits.append(printed, first + 2, 14);
    const int exponent = std::atoi(printed.c_str() + printed.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            text += "0";
            text += decimalSeparator;
            // 0.03125 has digits "3125" and exponent -2, so one zero goes between: "0.03125".
            text.append(static_cast<size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const size_t integerDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                // 1500 has digits "15" and exponent 3: two zeros restore the dropped places.
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += decimalSeparator;
                text += digits.substr(integerDigits);
            }
        }
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}
