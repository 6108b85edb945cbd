/*
 * Pins down which texts count as a coordinate, from the single character through the whole text to
 * the messages for an X and Y pair. The three tests share no state, so each failure points at its
 * own layer.
 */
#include "vertices/CoordinateValidation.h"

#include <gtest/gtest.h>

namespace {

TEST(IsDigitChar, OnlyTheTenDigits)
{
    // Codes from 128 up turn negative where char is signed, and must be refused as well.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(IsDigitChar(static_cast<char>(code)), code >= '0' && code <= '9') << code;
}

TEST(IsValidCoordinate, ExamplesOfTheEntryRule)
{
    // Form alone decides, not range: twenty digits pass. Leading zeros pass in "007" but not after
    // a minus, where zero may only stand alone, as in "-0".
    const struct {
        const char* text;
        bool valid;
    } rows[] = {
        {"0", true},         {"5", true},           {"007", true},         {"-5", true},
        {"-50", true},       {"-0", true},          {"-00", false},        {"-05", false},
        {"-", false},        {"--5", false},        {"+5", false},         {" 5", false},
        {"5 ", false},       {"5-", false},         {"1.5", false},        {"1,5", false},
        {"abc", false},      {"99999999999", true}, {"-2147483648", true}, {"12345678901234567890", true},
        {"\xc3\xa9", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsValidCoordinate(row.text), row.valid) << '"' << row.text << '"';
}

TEST(CoordinateEntryMessages, AtLeastOneAndAtMostTwoInTheirOrder)
{
    using Messages = std::vector<std::string>;
    const std::string badX = "Zadána neplatná X souřadnice !", badY = "Zadána neplatná Y souřadnice !";
    const std::string noX = "Nebyla zadána X souřadnice !", noY = "Nebyla zadána Y souřadnice !";
    EXPECT_EQ(CoordinateEntryMessages("007", "-0"), Messages{});
    // Invalid entries are reported before missing ones, so Y's message precedes X's here.
    EXPECT_EQ(CoordinateEntryMessages("", "abc"), (Messages{badY, noX}));
    EXPECT_EQ(CoordinateEntryMessages("abc", ""), (Messages{badX, noY}));
    EXPECT_EQ(CoordinateEntryMessages("", ""), (Messages{noX, noY}));
    EXPECT_EQ(CoordinateEntryMessages("1,5", "+2"), (Messages{badX, badY}));
    EXPECT_EQ(CoordinateEntryMessages("5", ""), Messages{noY});
    EXPECT_EQ(CoordinateEntryMessages("-05", "1"), Messages{badX});
}

}  // namespace
