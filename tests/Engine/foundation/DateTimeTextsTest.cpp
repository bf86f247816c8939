// Dates in the preferred form of the user-interface locale.
#include "foundation/DateTimeTexts.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

namespace
{
// Sets the default QLocale for one test and puts the old one back.
class DefaultLocale
{
public:
    // Switches Qt's default locale through a scope object and compares the texts of dateText and
    // formatLocaleDate with the form each locale prefers. The old default is saved before the new
    // one is set, and the destructor restores it, so one case cannot affect the next.
    explicit DefaultLocale(const QLocale& locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};
}

TEST(DateTimeTexts, FollowsTheDefaultLocaleWithoutCaching)
{
    struct Case
    {
        QLocale locale;
        QString expected;
    };
    // The C locale comes before and after the German one: a text or format kept from an earlier
    // call would fail the second or third case.
    const Case cases[] = {
        {QLocale::c(), QStringLiteral("03/07/24")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("07.03.2024")},
        {QLocale::c(), QStringLiteral("03/07/24")},
    };
    for (const Case& c : cases) {
        DefaultLocale scope(c.locale);
        EXPECT_EQ(c.expected, dateText(7, 3, 2024)) << qPrintable(c.locale.name());
        EXPECT_EQ(c.expected, dateText(QDate(2024, 3, 7))) << qPrintable(c.locale.name());
    }
}

TEST(DateTimeTexts, FormatLocaleDateUsesTheRecordAsGiven)
{
    DefaultLocale scope(QLocale::c());
    std::tm record{};
    record.tm_mday = 31;
    // tm_mon counts from 0 and tm_year from 1900, so 11 and 99 mean December 1999.
    record.tm_mon = 11;
    record.tm_year = 99;
    EXPECT_EQ("12/31/99", formatLocaleDate(record));
}

TEST(DateTimeTexts, LocaleUnknownToTheCLibraryStillGivesADate)
{
    // Installed here are only C and de_DE; French exists in Qt's own data.
    DefaultLocale scope(QLocale(QLocale::French, QLocale::France));
    const QString text = dateText(7, 3, 2024);
    EXPECT_FALSE(text.isEmpty());
    // Only the two-digit day and month are checked, which leaves order and separators open.
    EXPECT_TRUE(text.contains(QStringLiteral("07"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("03"))) << qPrintable(text);
}

TEST(DateTimeTexts, InvalidDateGivesEmptyText)
{
    // A default-constructed QDate is null and therefore invalid.
    EXPECT_TRUE(dateText(QDate()).isEmpty());
}
