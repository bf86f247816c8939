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
// Counts and selected line numbers are kept in 32 bits, so every line a
// slider can have comes back as it was (an 8-bit store would turn line 200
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
    std::int32_t numOvertones = 0;
    std::int32_t numUndertones = 0;
    std::vector<std::int32_t> selectedLines;
};
