#pragma once
// Time labels for rulers, time scales, the status display and selection
// texts: a time in seconds as seconds ("5.26s"), minutes and seconds
// ("2m05.4s" or "2:05.4") or hours, minutes and seconds ("1:02:05.5h"). The
// form is picked once for the length of what a display shows and then used
// for every label of that display. Each file session keeps one formatter; the
// scales make their own for their visible range.
//
// Labels always use a decimal point, whatever the process locale. A negative
// time is written as '-' and the form of its magnitude; a time that is not a
// finite number gives an empty text. Seconds are rounded as printed, and carry
// into the next minute exactly when they would read 60. A value, any thread;
// the three form objects are shared and stateless. No operation fails.
#include <QString>

#include <string>

class FrameNumberFormatter
{
public:
    enum TypeIndex { SecondsTypeIndex = 0, MinutesTypeIndex = 1, HoursTypeIndex = 2 };

    // One form of label. Writes a NUL-terminated text of at most size bytes
    // (cut short when the buffer is too small); nothing for a null buffer or
    // a size below 1.
    class Type
    {
    public:
        virtual ~Type() = default;
        virtual void formatFraction(char* buffer, int size, int decimals, bool unitLetter,
                                    bool colonStyle, double seconds) const = 0;
        virtual void formatWhole(char* buffer, int size, int seconds, bool unitLetter) const = 0;
    };

    // Duration 0: seconds when preferSeconds, else minutes; otherwise as
    // `chooseType`.
    FrameNumberFormatter(bool preferSeconds, bool colonStyle, double durationSeconds);

    // Below 60 s with preferSeconds: seconds; else below 60 whole minutes:
    // minutes; else hours. Without preferSeconds even short durations use
    // minutes.
    void chooseType(bool preferSeconds, double durationSeconds);

    // 0 seconds, 1 minutes, 2 hours; other numbers are clamped into 0..2.
    void setType(int typeIndex);
    int getTypeIndex() const { return m_typeIndex; }

    bool isColonStyle() const { return m_colonStyle; }
    void setColonStyle(bool colonStyle) { m_colonStyle = colonStyle; }

    // decimals above 0: the seconds with that many decimals (at most
    // maxDecimals); 0 or below: whole seconds, rounded. unitLetter adds the
    // unit letter where the form has one.
    void format(char* buffer, int size, int decimals, bool unitLetter, double seconds) const;

    // `format` without the unit letter.
    std::string toString(int decimals, double seconds) const;

    // `format` for the user to read: the decimal point of the interface
    // locale (QLocale()); files and exports keep `format`'s C form.
    QString readout(int decimals, double seconds, bool unitLetter = false) const;
    // A text in the C form with the interface locale's decimal point.
    static QString localisedPoint(const std::string& cText);

    static constexpr int maxDecimals = 9;

private:
    const Type* m_types[3];
    const Type* m_current;
    int m_typeIndex = MinutesTypeIndex;
    bool m_colonStyle;
};
