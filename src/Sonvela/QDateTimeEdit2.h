#pragma once
// A QDateTimeEdit that keeps the section that was current when the focus
// left it, so that tabbing back in edits the same part of the time.
//
// With typed entry on, a time can also be typed as a whole, the way lengths
// are written: digits with ':' between hours, minutes and seconds and '.' or
// ',' before the milliseconds ("12:20" is 12 minutes 20 seconds, "5.25" is
// five and a quarter seconds, "1:02:03" one hour, two minutes, three
// seconds). The typed text replaces the edit's text until Return, Tab or the
// focus leaving takes it (one dateTimeChanged); Escape drops it. The value
// is a time of day of the edit's date, at most 23:59:59.999. GUI thread only.
#include <QDateTimeEdit>
#include <QString>

class QDateTimeEdit2 : public QDateTimeEdit
{
    Q_OBJECT

public:
    using QDateTimeEdit::QDateTimeEdit;

    void setTypedEntry(bool on) { typedEntry = on; }
    bool isTyping() const { return typing; }

    // The milliseconds a typed text names, or -1 when it names no time.
    static qint64 typedMilliseconds(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void commitTyped();
    void dropTyped();
    void showTyped(const QString& text);

    bool typedEntry = false;
    bool typing = false;
    QString typed;
};
