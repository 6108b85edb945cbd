/*
 * Pins down, as exact strings, how numbers are read and written and how an exception's message is
 * finished for display. The integer tests feed StrToInt and compare either the value or the text
 * of the PlocharError it throws. The float tests depend on a single being written with the digits
 * of its double value, so the expected texts show single-precision error on purpose.
 */
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "support/StrToInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Turns the outcome into a string that can be compared: the message of a PlocharError, or "(no
// error)" if the text was accepted. An exception of another type passes through and fails the
// test.
std::string conversionError(std::string_view text)
{
    try {
        StrToInt(text);
    } catch (const PlocharError& error) {
        return error.message();
    }
    return "(no error)";
}

TEST(StrToInt, AcceptsSignedDigitRunsWithinInt32)
{
    // The limit is on the value, not on the number of digits: 22 digits with leading zeros still
    // give 2147483647. The minimum is written as -2147483647 - 1 because the literal 2147483648
    // does not fit an int.
    const struct {
        const char* text;
        int32_t value;
    } rows[] = {
        {"0", 0},
        {"5", 5},
        {"007", 7},
        {"-0", 0},
        {"-00", 0},
        {"-05", -5},
        {"-50", -50},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0000000000002147483647", 2147483647},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StrToInt(row.text), row.value) << row.text;
}

TEST(StrToInt, RejectsEverythingElseNamingTheTextUnchanged)
{
    const char* rows[] = {"",   "-",  "4;5", "2147483648", "-2147483649", "99999999999", "+5",
                          " 5", "5 ", "1.5", "0x10",       "--5",         "5-"};
    for (const char* text : rows)
        EXPECT_EQ(conversionError(text), "'" + std::string(text) + "' is not a valid integer value") << text;
}

TEST(IntToStr, WritesTheCanonicalForm)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(IntToStr(4294967295LL), "4294967295");
}

TEST(FloatToStr, GeneralFormatWithFifteenDigits)
{
    // Fifteen significant digits: 10.1f is really 10.10000038146972..., shown as 10.1000003814697.
    // 2954.169189453125 has sixteen and ends in a tie, so the even 2 before the 5 stays. Exponents
    // appear below 1e-4 and from 1e15 on.
    const struct {
        const char* tag;
        float value;
        const char* text;
    } rows[] = {
        {"whole", 100.0f, "100"},
        {"half", 0.5f, "0.5"},
        {"single nearest 10.1", 10.1f, "10.1000003814697"},
        {"perimeter of the unit triangle", 3.41421365737915f, "3.41421365737915"},
        {"fan area of the 2x2 square", 4.00000095367432f, "4.00000095367432"},
        {"exact tie rounds to even", 2954.169189453125f, "2954.16918945312"},
        {"negative", -42.5f, "-42.5"},
        {"smallest fixed", 0.0001220703125f, "0.0001220703125"},
        {"single nearest 1e-5", 1e-5f, "9.99999974737875E-6"},
        {"power of two below 1e-4", 7.62939453125e-6f, "7.62939453125E-6"},
        {"tiny negative", -8.742277657347586e-08f, "-8.74227765734759E-8"},
        {"largest fixed", 999999986991104.0f, "999999986991104"},
        {"1e15 and up", 4611686018427387904.0f, "4.61168601842739E18"},
        {"single nearest 1e20", 1e20f, "1.00000002004088E20"},
        {"zero", 0.0f, "0"},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), "NAN"},
        {"infinity", std::numeric_limits<float>::infinity(), "INF"},
        {"minus infinity", -std::numeric_limits<float>::infinity(), "-INF"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FloatToStr(row.value), row.text) << row.tag;
}

TEST(FloatToStr, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FloatToStr(3.41421365737915f, ','), "3,41421365737915");
    EXPECT_EQ(FloatToStr(1.5e20f, ','), "1,50000003006132E20");
    EXPECT_EQ(FloatToStr(100.0f, ','), "100");
}

TEST(ExceptionDisplayText, AppendsAPeriodAfterCharactersAboveIt)
{
    // The last character is compared with '.', code 0x2E. The letter 'r' and '/' (0x2F) lie above
    // it and get a period; '!' (0x21), ')' (0x29) and '.' itself do not. An empty message stays
    // empty.
    EXPECT_EQ(ExceptionDisplayText("Range check error"), "Range check error.");
    EXPECT_EQ(ExceptionDisplayText("'' is not a valid integer value"), "'' is not a valid integer value.");
    EXPECT_EQ(ExceptionDisplayText("Hotovo!"), "Hotovo!");
    EXPECT_EQ(ExceptionDisplayText("Hotovo."), "Hotovo.");
    EXPECT_EQ(ExceptionDisplayText("List index out of bounds (5)"), "List index out of bounds (5)");
    EXPECT_EQ(ExceptionDisplayText("ends in a slash/"), "ends in a slash/.");
    EXPECT_EQ(ExceptionDisplayText(""), "");
}

}  // namespace
