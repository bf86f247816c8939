#pragma once
// Durations and times of a file edited in a QDateTimeEdit as a time of day
// ("hh'h'mm'm'ss's'.zzz"): offsets from midnight of one day, in UTC, so that
// a day on which the clocks change adds or drops no hour. Used by the
// insert silence and set selection dialogs. GUI thread only.
#include <QDate>
#include <QDateTime>

class QDateTimeEdit;

class DurationClock
{
public:
    explicit DurationClock(const QDate& day = QDate::currentDate());

    // The edit shows UTC times of day in the duration format.
    static void prepare(QDateTimeEdit* edit);
    // Seconds as shown: milliseconds rounded to the nearest (`lrint` of
    // seconds × 1000 + 1e-11), or truncated toward zero.
    QDateTime rounded(double seconds) const;
    QDateTime truncated(double seconds) const;
    // The seconds from midnight to the edit's value.
    double secondsOf(const QDateTime& value) const;

private:
    QDateTime m_zero;
};
