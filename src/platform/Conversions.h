#pragma once
// The number conversions every rule of the program writes and reads numbers with.
#include <cstdint>
#include <string>
#include <string_view>

// An optional "-" and one or more decimal digits whose value fits int32; leading zeros are fine and
// "-0" is 0. Anything else gives false; the caller reports ErrorText::InvalidInteger(text).
bool TryStrToInt(std::string_view text, int32_t& value);

// The canonical decimal form: no leading zeros, "-" when negative, "0" for zero.
std::string IntToStr(long long value);

// A single-precision value in the general format with 15 significant digits: rounded to nearest
// with exact ties to even, trailing zeros dropped, fixed notation for 1e-4 <= |v| < 1e15 and
// otherwise "1.5E20" / "1E-5"; NaN is "NAN", infinities "INF" and "-INF".
std::string FloatToStr(float value, char decimalSeparator = '.');
