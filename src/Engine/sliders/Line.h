#pragma once
// One horizontal mark at a frequency on the analysis views: a line of an
// overtone slider or a ruler (for amplitude rulers the "frequency" is the
// amplitude). It carries its nearest tempered note and deviation in cents
// (against the fixed 440 Hz converter), colours, label text and the pixel
// geometry the last drawing gave it. Copied by value; GUI thread only.
//
// Label texts (formatLabel) follow the user's converter (concert pitch and
// notation) and are written in the C numeric form; they never exceed
// maxLabelLength characters.
#include "sliders/BaseLine.h"

#include <QString>

#include <cstdint>

class Line : public BaseLine
{
public:
    static constexpr int labelBufferSize = 150;
    static constexpr int maxLabelLength = labelBufferSize - 1;
    static constexpr std::uint32_t overtoneStyle = 0x80000000u;

    struct Rect
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };

    Line() = default;
    // A ruler: number 0, no colours, no label.
    explicit Line(float frequency);
    Line(int number, float frequency, bool makeLabel, bool showNote, bool showFrequency, std::uint32_t lineColour,
         std::uint32_t labelColour, std::uint32_t style, int rangeIndex, float rangeCents, bool showNumber);

    // Writes the label into buffer (labelBufferSize bytes, NUL-terminated) and
    // answers its length. With probe the widest note text ("G#3", 99 cents)
    // stands in for the real one.
    static int formatLabel(bool showNumber, bool showNote, bool showFrequency, int number, char* buffer, bool probe,
                           float frequency, float rangeCents, int rangeIndex);

    std::uint32_t labelColour() const;
    std::uint32_t lineColour() const;
    void copyStateFrom(const Line& other);
    void setSelected(bool on) { selected = on; }

    bool selected = false;
    int number = 0;
    float frequency = 0.0f;
    int noteIndex = 0;
    float cents = 0.0f;
    std::uint32_t lineColourValue = 0;
    std::uint32_t labelColourValue = 0;
    int rangeIndex = -1;
    float rangeCents = 0.0f;
    QString label;
    bool fullLabel = false;
    int labelPosition[2] = {0, 0};
    Rect labelRects[2];
    std::uint32_t style = 0;
    bool focused = false;
    int playingStamp = 0;
    int positions[2] = {0, 0};
    bool matching = false;

private:
    void computeNote();
};
