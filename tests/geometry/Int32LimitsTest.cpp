#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/area/OutlineArea.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/polygon/FourGroupOrder.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"

#include "PolygonLists.h"
#include "platform/Conversions.h"

#include <gtest/gtest.h>

namespace {

// The square spanning all of int32 cannot be translated, but every step on numbers still takes it
// without overflow: the ordering around a centre of -1, differences of 2^32 - 1, squares near 2^64,
// a doubled area near 2^65.
TEST(Int32Limits, TheWholeRangeMeasuredWithoutTranslation)
{
    const std::vector<std::string> lines = {"[-2147483648;-2147483648]", "[2147483647;-2147483648]",
                                            "[2147483647;2147483647]", "[-2147483648;2147483647]"};
    EXPECT_EQ(PreparePolygon(lines).preparation, Preparation::SpanTooLarge);

    const Vertices numbers = NumbersOf(lines);
    Vertices ordered;
    std::vector<std::string> orderedLines;
    for (const uint32_t i : FourGroupOrder(numbers.x, numbers.y, AxesOf(ExtentsOf(numbers.x, numbers.y)).centre)) {
        ordered.x.push_back(numbers.x[i]);
        ordered.y.push_back(numbers.y[i]);
        orderedLines.push_back(lines[i]);
    }
    EXPECT_EQ(Joined(orderedLines),
              "[2147483647;-2147483648] [2147483647;2147483647] [-2147483648;2147483647] [-2147483648;-2147483648]");
    EXPECT_EQ(FloatToStr(Perimeter(ordered.view())), "17179869184");
    EXPECT_EQ(FloatToStr(OutlineArea(ordered.view())), "1.84467440737096E19");
    EXPECT_EQ(IsConvex(ordered.view()), std::optional<bool>(true));
}

}  // namespace
