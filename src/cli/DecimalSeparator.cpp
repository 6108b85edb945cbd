/*
 * Switches the numeric locale to the environment's, reads its decimal point and switches back.
 */
#include "cli/DecimalSeparator.h"

#include <clocale>
#include <string>

char EnvironmentDecimalSeparator()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the next setlocale call may overwrite the string returned here.
    const std::string previous = current ? current : "C";
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && point[0] != '\0' && point[1] == '\0')
            separator = point[0];
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
}
