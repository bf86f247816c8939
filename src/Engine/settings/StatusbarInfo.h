#pragma once
// The four values one file-session view shows in the main window's status
// bar: a time, a frequency, a note and a level, with their texts.
//
// The file session's view data owns one record; every child view of the
// session (waveform, frequency views, scales, vocal-range view) fills the
// same record through StatusbarSource, and the host clears it without the
// time before each fill, so a time the waveform view set stays on the bar
// while the other views update the rest. Only the texts reach the screen, as
// they stand; an empty text shows nothing. The numbers use -1.0 for none.
//
// Texts are printed in the C numeric form (decimal point) whatever the
// process locale, and a value that is not a number or infinite gives an
// empty text, never "nan" or "inf". A plain value; GUI thread only.
#include <QString>

struct StatusbarInfo
{
    // Resets frequency, noteText, frequencyText and levelText; with all also
    // time and timeText.
    void clear(bool all);
    // levelText = "%.1f dB" of the level, or empty for NaN and infinities.
    void setLevel(double level);
    // frequencyText = "%.*f Hz" with the given decimals (clamped to 0..17),
    // or empty for NaN and infinities. The field frequency is the caller's.
    void setFrequency(int precision, double frequency);

    double time = -1.0;
    double frequency = -1.0;
    QString timeText;
    QString noteText;
    QString frequencyText;
    QString levelText;
};
