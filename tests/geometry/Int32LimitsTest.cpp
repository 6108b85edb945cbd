#include "geometry/Convexity.h"
#include "geometry/Ordering.h"
#include "geometry/OutlineArea.h"
#include "geometry/Perimeter.h"

#include "PolygonLists.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>

namespace {

// The square spanning all of int32 cannot be translated, but every measurement still takes it
// without overflow: differences of 2^32 - 1, squares near 2^64, a doubled area near 2^65.
TEST(Int32Limits, TheWholeRangeMeasuredWithoutTranslation)
{
    const LineList workingCopy = Hidden({"[-2147483648;-2147483648]", "[2147483647;-2147483648]",
                                         "[2147483647;2147483647]", "[-2147483648;2147483647]"});
    LineList ordered(LineList::Kind::ListBox);
    OrderVertices(workingCopy, ordered);
    EXPECT_EQ(Joined(ordered),
              "[2147483647;-2147483648] [2147483647;2147483647] [-2147483648;2147483647] [-2147483648;-2147483648]");
    EXPECT_EQ(FloatToStr(Perimeter(ordered)), "17179869184");
    EXPECT_EQ(FloatToStr(OutlineArea(ordered)), "1.84467440737096E19");
    LineList UHLOBUFFER;
    EXPECT_TRUE(IsConvex(ordered, UHLOBUFFER));
}

}  // namespace
