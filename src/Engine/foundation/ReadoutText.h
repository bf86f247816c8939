#pragma once
// Numbers the user reads: written as the C form writes them (same rounding,
// no group separators), with the decimal point of the interface locale,
// QLocale() ("0,250" under German and Polish). Files and exports keep the C
// form (CNumericLocale.h).
#include "foundation/CNumericLocale.h"

#include <QLocale>
#include <QString>

inline QString withInterfaceDecimalPoint(QString cText)
{
    cText.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return cText;
}

inline QString readoutNumber(double value, int decimals)
{
    char buffer[96];
    CNumeric::formatTo(buffer, sizeof buffer, "%.*f", decimals, value);
    return withInterfaceDecimalPoint(QString::fromUtf8(buffer));
}
