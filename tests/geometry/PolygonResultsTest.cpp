/*
 * Checks that the area and perimeter messages end in the number, written with the caller's decimal
 * separator.
 */
#include "geometry/polygon/PolygonResults.h"

#include <gtest/gtest.h>

namespace {

TEST(PolygonResults, MessagesCarryTheNumberWithTheGivenSeparator)
{
    EXPECT_EQ(AreaMessage(32.5f, ','), "Obsah vámi zadaného plocharu je: 32,5");
    EXPECT_EQ(PerimeterMessage(3.41421365737915f, '.'), "Obvod vámi zadaného plocharu je: 3.41421365737915");
}

}  // namespace
