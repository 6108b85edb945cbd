/*
 * Puts a perimeter or an area, written by FloatToStr with the caller's decimal separator, into its
 * message from CoreText.
 */
#include "geometry/polygon/PolygonResults.h"

#include "platform/Conversions.h"
#include "platform/CoreTexts.h"

std::string PerimeterMessage(float perimeter, char decimalSeparator)
{
    return CoreText::With(CoreText::Perimeter, {FloatToStr(perimeter, decimalSeparator)});
}

std::string AreaMessage(float area, char decimalSeparator)
{
    return CoreText::With(CoreText::Area, {FloatToStr(area, decimalSeparator)});
}
