#include "geometry/polygon/PolygonResults.h"

#include "platform/Conversions.h"

std::string PerimeterMessage(float perimeter, char decimalSeparator)
{
    return "Obvod vámi zadaného plocharu je: " + FloatToStr(perimeter, decimalSeparator);
}

std::string AreaMessage(float area, char decimalSeparator)
{
    return "Obsah vámi zadaného plocharu je: " + FloatToStr(area, decimalSeparator);
}
