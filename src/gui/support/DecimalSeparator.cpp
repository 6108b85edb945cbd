#include "gui/support/DecimalSeparator.h"

#include <QLocale>

char DecimalSeparator()
{
    // The user's locale, not the Czech default that Qt's own texts are formatted in.
    const QString point = QLocale::system().decimalPoint();
    // Every separator in use is one ASCII character; anything else falls back to the point.
    return point.size() == 1 && point.front().unicode() < 128 ? point.front().toLatin1() : '.';
}
