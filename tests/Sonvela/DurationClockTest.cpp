// Durations edited as times of day: on the days the clocks change, an
// edited duration keeps its hours both ways.
#include "editdialogs/DurationClock.h"

#include <QDateTimeEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// The process runs in a zone with daylight saving time for one test.
class ZoneScope
{
public:
    explicit ZoneScope(const char* zone)
    {
        const char* previous = std::getenv("TZ");
        m_had = previous != nullptr;
        if (m_had)
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_had)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_previous;
};
} // namespace

TEST(DurationClock, DaysOnWhichTheClocksChangeKeepEveryHour)
{
    ZoneScope berlin("Europe/Berlin");
    struct Case
    {
        QDate day;
        double seconds;
        const char* shown;
    };
    const Case cases[] = {
        {QDate(2026, 3, 29), 3 * 3600.0, "03h00m00s.000"},   // the clocks skip 02:00 to 03:00
        {QDate(2026, 10, 25), 3 * 3600.0, "03h00m00s.000"},  // 03:00 comes twice
        {QDate(2026, 10, 25), 2.5 * 3600.0, "02h30m00s.000"},
        {QDate(2026, 6, 1), 3723.5, "01h02m03s.500"},
    };
    for (const Case& c : cases) {
        DurationClock clock(c.day);
        QDateTimeEdit edit;
        DurationClock::prepare(&edit);
        edit.setDateTime(clock.rounded(c.seconds));
        EXPECT_EQ(std::string(c.shown), edit.text().toStdString()) << c.day.toString().toStdString();
        EXPECT_DOUBLE_EQ(c.seconds, clock.secondsOf(edit.dateTime())) << c.day.toString().toStdString();
        edit.setTime(QTime(5, 0));
        EXPECT_DOUBLE_EQ(5 * 3600.0, clock.secondsOf(edit.dateTime())) << "typed hours count as they read";
    }
    DurationClock today;
    EXPECT_EQ(today.truncated(1.0009), today.rounded(1.0));
    EXPECT_EQ(today.rounded(1.0009), today.rounded(1.001));
}
