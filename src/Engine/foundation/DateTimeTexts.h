#pragma once
// Calendar dates for the user, in the preferred date form ("%x") of the
// user-interface locale (the default QLocale), as the C library's locale of
// the same name defines it. Reentrant: every call builds its own locale, so a
// change of the default QLocale shows at once. When the platform has no
// locale of that name, the date comes in the default QLocale's own short date
// form instead. Nothing here throws.
#include <ctime>
#include <string>

#include <QString>

class QDate;

// The date of `record` in the locale's preferred form, UTF-8.
std::string formatLocaleDate(const std::tm& record);

// day 1..31, month 1..12, full year. The weekday is not filled in: a locale
// whose form names the weekday shows that of index 0 (Sunday).
QString dateText(int day, int month, int year);
// An invalid date gives an empty text.
QString dateText(const QDate& date);
