#pragma once
// The result messages of the perimeter ("Obvod") and area ("Obsah") commands.
#include <string>

std::string PerimeterMessage(float perimeter, char decimalSeparator);
std::string AreaMessage(float area, char decimalSeparator);
