#include "startup/InterfaceSystemLocale.h"

// QSystemLocale is Qt's hook for a platform's locale data; a new instance
// replaces the platform's answers until it is destroyed.
#include <QDateTime>
#include <QtCore/private/qlocale_p.h>

#include <memory>

namespace
{
// Answers every question from one fixed locale. Qt takes some values from
// the fallback locale's tables, but names of months and days and the date
// formats only from these answers.
class FixedSystemLocale : public QSystemLocale
{
public:
    explicit FixedSystemLocale(const QLocale& locale) : fixed(locale) {}
    QLocale fallbackUiLocale() const override { return fixed; }

    QVariant query(QueryType type, QVariant in) const override
    {
        const auto form = [](bool isLong) { return isLong ? QLocale::LongFormat : QLocale::ShortFormat; };
        switch (type) {
        case LanguageId: return static_cast<uint>(fixed.language());
        case CountryId: return static_cast<uint>(fixed.country());
        case ScriptId: return static_cast<uint>(fixed.script());
        case DecimalPoint: return QString(fixed.decimalPoint());
        case GroupSeparator: return QString(fixed.groupSeparator());
        case ZeroDigit: return QString(fixed.zeroDigit());
        case NegativeSign: return QString(fixed.negativeSign());
        case PositiveSign: return QString(fixed.positiveSign());
        case DateFormatLong:
        case DateFormatShort: return fixed.dateFormat(form(type == DateFormatLong));
        case TimeFormatLong:
        case TimeFormatShort: return fixed.timeFormat(form(type == TimeFormatLong));
        case DateTimeFormatLong:
        case DateTimeFormatShort: return fixed.dateTimeFormat(form(type == DateTimeFormatLong));
        case DayNameLong:
        case DayNameShort: return fixed.dayName(in.toInt(), form(type == DayNameLong));
        case MonthNameLong:
        case MonthNameShort: return fixed.monthName(in.toInt(), form(type == MonthNameLong));
        case StandaloneMonthNameLong:
        case StandaloneMonthNameShort:
            return fixed.standaloneMonthName(in.toInt(), form(type == StandaloneMonthNameLong));
        case DateToStringLong:
        case DateToStringShort: return fixed.toString(in.toDate(), form(type == DateToStringLong));
        case TimeToStringLong:
        case TimeToStringShort: return fixed.toString(in.toTime(), form(type == TimeToStringLong));
        case DateTimeToStringLong:
        case DateTimeToStringShort: return fixed.toString(in.toDateTime(), form(type == DateTimeToStringLong));
        case AMText: return fixed.amText();
        case PMText: return fixed.pmText();
        case FirstDayOfWeek: return static_cast<int>(fixed.firstDayOfWeek());
        case MeasurementSystem: return static_cast<int>(fixed.measurementSystem());
        case UILanguages: return fixed.uiLanguages();
        case NativeLanguageName: return fixed.nativeLanguageName();
        case NativeCountryName: return fixed.nativeCountryName();
        default: return QVariant();
        }
    }

private:
    QLocale fixed;
};

// Qt takes a new hook only while none is installed: the old one goes first.
std::unique_ptr<FixedSystemLocale> installed;
} // namespace

QLocale InterfaceSystemLocale::environmentLocale()
{
    // First called before any install (install calls it). A copy by name:
    // QLocale::system() itself would follow the replacement.
    static const QLocale atStart(QLocale::system().name());
    return atStart;
}

void InterfaceSystemLocale::install(const QLocale& interfaceLocale)
{
    environmentLocale();
    installed.reset();
    installed = std::make_unique<FixedSystemLocale>(QLocale(interfaceLocale.language(), interfaceLocale.country()));
}

void InterfaceSystemLocale::remove()
{
    installed.reset();
}
