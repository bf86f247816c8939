/*
 * Adds a typing mode on top of the section-wise editing of the base class. Key presses collect in
 * a buffer that is shown in the line edit behind the spin box's back; the value stays as it was
 * until the buffer is parsed and committed. Return, Tab and loss of focus commit, while Escape and
 * other editing keys drop the buffer. Both ways clear the typing flag first, so a second commit
 * for the same text does nothing.
 */
#include "QDateTimeEdit2.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace
{
constexpr qint64 lastMillisecondOfDay = 24LL * 3600 * 1000 - 1;

bool isTimeCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char(':') || c == QLatin1Char('.') || c == QLatin1Char(',');
}
} // namespace

// Splits off the decimals, then reads the groups from left to right. "1:02.5" gives 62 seconds and
// "500", so 62500.
qint64 QDateTimeEdit2::typedMilliseconds(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return -1;
    QString fraction;
    const int point = t.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        fraction = t.mid(point + 1);
        t.truncate(point);
        if (fraction.contains(QLatin1Char('.')) || fraction.contains(QLatin1Char(':')))
            return -1;
        for (const QChar c : fraction)
            if (!c.isDigit())
                return -1;
    }
    const QStringList groups = t.split(QLatin1Char(':'));
    if (groups.size() > 3)
        return -1;
    qint64 seconds = 0;
    for (const QString& group : groups) {
        // An empty group counts as 0 ("1:" is one minute, ":30" half of one),
        // a group of more than four digits is no time a file has.
        if (group.size() > 4)
            return -1;
        qint64 value = 0;
        for (const QChar c : group) {
            if (!c.isDigit())
                return -1;
            value = value * 10 + c.digitValue();
        }
        // Each further group lifts the earlier ones by a factor of 60: "1:02:03" runs through 1,
        // 62 and 3723. Groups may exceed 59, so "90" is a minute and a half.
        seconds = seconds * 60 + value;
    }
    qint64 milliseconds = 0;
    // Padding on the right keeps the decimal place: "5" becomes 500 ms, "05" becomes 050.
    const QString three = (fraction + QStringLiteral("000")).left(3);
    for (const QChar c : three)
        milliseconds = milliseconds * 10 + c.digitValue();
    // A fourth decimal rounds the milliseconds.
    if (fraction.size() > 3 && fraction.at(3).digitValue() >= 5)
        ++milliseconds;
    // The sum carries a rounded-up 1000 ms into the next second, as for "0.9996"; the cap keeps
    // the value within the edit's date.
    return std::min(seconds * 1000 + milliseconds, lastMillisecondOfDay);
}

void QDateTimeEdit2::focusInEvent(QFocusEvent* event)
{
    // Read before the base handler, which may select another section on getting the focus.
    const Section section = currentSection();
    QDateTimeEdit::focusInEvent(event);
    setSelectedSection(section);
}

void QDateTimeEdit2::focusOutEvent(QFocusEvent* event)
{
    // Before the base handler, so that it finds a complete date text and not the half-typed one.
    commitTyped();
    QDateTimeEdit::focusOutEvent(event);
}

bool QDateTimeEdit2::focusNextPrevChild(bool next)
{
    // Tab can arrive here without passing keyPressEvent, and the base may only move to another
    // section, with no loss of focus to commit the text.
    commitTyped();
    return QDateTimeEdit::focusNextPrevChild(next);
}

void QDateTimeEdit2::keyPressEvent(QKeyEvent* event)
{
    if (!typedEntry || isReadOnly()) {
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && text.size() == 1 && isTimeCharacter(text.at(0))) {
        if (!typing) {
            typing = true;
            typed.clear();
        }
        // Characters past the sixteenth are swallowed, not passed on to the section editing.
        if (typed.size() < 16)
            typed += text;
        showTyped(typed);
        event->accept();
        return;
    }
    if (typing) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            // An emptied buffer stays in typing mode; committing it parses to -1 and brings the
            // old time back.
            typed.chop(1);
            showTyped(typed);
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commitTyped();
            // Accepted so that the key does not travel on to a dialog and press its default
            // button; Escape below is held back likewise.
            event->accept();
            return;
        case Qt::Key_Escape:
            dropTyped();
            event->accept();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            commitTyped();
            break;
        default:
            // Anything else (arrows, the wheel's keys) edits the shown value
            // by sections again.
            dropTyped();
            break;
        }
    }
    QDateTimeEdit::keyPressEvent(event);
}

void QDateTimeEdit2::commitTyped()
{
    if (!typing)
        return;
    // Cleared before setDateTime, whose signal may run handlers that ask isTyping() or move the
    // focus.
    typing = false;
    const qint64 milliseconds = typedMilliseconds(typed);
    typed.clear();
    const QDateTime before = dateTime();
    if (milliseconds >= 0) {
        // The typed time counts from midnight of the date already set, so the date and time spec
        // are kept.
        const QDateTime midnight(before.date(), QTime(0, 0), before.timeSpec());
        const QDateTime value = midnight.addMSecs(milliseconds);
        if (value != before) {
            setDateTime(value);
            return;
        }
    }
    // Nothing usable, or the same time: the shown text again.
    showTyped(textFromDateTime(before));
}

void QDateTimeEdit2::dropTyped()
{
    if (!typing)
        return;
    typing = false;
    typed.clear();
    showTyped(textFromDateTime(dateTime()));
}

void QDateTimeEdit2::showTyped(const QString& text)
{
    // Unseen by the spin box: it would read a half-typed text by sections
    // and apply it at once.
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->setText(text);
}
