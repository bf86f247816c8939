#pragma once
// One overtone slider inside an undo snapshot (SliderState): its fundamental,
// time coordinate, label override mask, line counts and selected line
// numbers. A plain value, deep-copied; GUI thread only.
//
// capture takes these from a slider; restoreInto resets a slider to defaults
// and gives it back exactly these, with its lines rebuilt and the recorded
// line numbers that still exist selected (others are left out). The band
// (left, right) is not kept: SliderData recomputes it from the time.
//
// Counts are held within 0 … OvertoneSlider::maxLineCount, so selected line
// numbers fit into 16 bits without loss (an 8-bit store would turn line 200
// into undertone 56).
#include <cstdint>
#include <vector>

class OvertoneSlider;

class SliderRecord
{
public:
    static SliderRecord capture(const OvertoneSlider& slider);
    void restoreInto(OvertoneSlider& slider) const;

    bool operator==(const SliderRecord& other) const;
    bool operator!=(const SliderRecord& other) const { return !(*this == other); }

    float fundamental = 0.0f;
    float begin = 0.0f;
    float end = 0.0f;
    std::uint32_t labelOverrideMask = 0;
    std::int16_t numOvertones = 0;
    std::int16_t numUndertones = 0;
    std::vector<std::int16_t> selectedLines;
};
