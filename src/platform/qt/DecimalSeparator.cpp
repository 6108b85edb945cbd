#include "platform/qt/DecimalSeparator.h"

#include <QLocale>

char DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // Every separator in use is one ASCII character; anything else falls back to the point.
    return point.size() == 1 && point.front().unicode() < 128 ? point.front().toLatin1() : '.';
}
