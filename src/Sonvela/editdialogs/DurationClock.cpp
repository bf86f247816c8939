/*
 * Converts seconds to date-times counted from one day's midnight in UTC, and back, for display in
 * a date-time edit.
 */
#include "editdialogs/DurationClock.h"

#include <QDateTimeEdit>

#include <cmath>

DurationClock::DurationClock(const QDate& day) : m_zero(day, QTime(0, 0), Qt::UTC) {}

void DurationClock::prepare(QDateTimeEdit* edit)
{
    edit->setTimeSpec(Qt::UTC);
    edit->setDisplayFormat(QStringLiteral("hh'h'mm'm'ss's'.zzz"));
}

QDateTime DurationClock::rounded(double seconds) const
{
    // 0.0025 s is 2.5 ms, which lrint alone rounds to the even 2; the added 1e-11 makes it 3,
    // while truncated() gives 2.
    return m_zero.addMSecs(static_cast<qint64>(std::lrint(seconds * 1000.0 + 1e-11)));
}

QDateTime DurationClock::truncated(double seconds) const
{
    return m_zero.addMSecs(static_cast<qint64>(seconds * 1000.0));
}

double DurationClock::secondsOf(const QDateTime& value) const
{
    return static_cast<double>(m_zero.msecsTo(value)) / 1000.0;
}
