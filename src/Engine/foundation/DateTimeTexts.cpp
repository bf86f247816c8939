#include "foundation/DateTimeTexts.h"

#include <exception>
#include <iomanip>
#include <locale>
#include <sstream>

#include <QDate>
#include <QLocale>

namespace
{
bool isValidUtf8(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

bool formatWith(const std::string& localeName, const std::tm& record, std::string& out)
{
    try {
        std::stringstream stream;
        stream.imbue(std::locale(localeName));
        stream << std::put_time(&record, "%x");
        out = stream.str();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}

std::string formatLocaleDate(const std::tm& record)
{
    const std::string name = QLocale().name().toStdString();
    std::string text;
    // The UTF-8 variant first: the bare name may be a legacy 8-bit locale
    // whose month names would not be UTF-8.
    if (name != "C" && name != "POSIX" && formatWith(name + ".UTF-8", record, text))
        return text;
    if (formatWith(name, record, text) && isValidUtf8(text))
        return text;
    // No C library locale of that name (a language and territory the system
    // does not pair): Qt's own data for the same locale still gives a date.
    const QDate date(record.tm_year + 1900, record.tm_mon + 1, record.tm_mday);
    return QLocale().toString(date, QLocale::ShortFormat).toStdString();
}

QString dateText(int day, int month, int year)
{
    std::tm record{};
    record.tm_mday = day;
    record.tm_mon = month - 1;
    record.tm_year = year - 1900;
    return QString::fromStdString(formatLocaleDate(record));
}

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return dateText(date.day(), date.month(), date.year());
}
