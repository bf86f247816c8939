#pragma once
// The set of pane-visibility bits of the analysis window, one 32-bit word.
//
// The window layout keeps one (its default set is defaultBits) and image
// captures keep their own; a value built on its own starts with no bit set.
// Bits 0 and 1 are the side panels of the primary frequency view, 21 and 22
// those of the secondary view; bit 23 shows the secondary time scales of the
// waveform, EGG and vibrato panes; bits 4, 8, 10, 12, 15 and 19 belong to the
// layout of the analysis window and are only stored here. A plain value; GUI
// thread only.
#include <cstdint>

namespace Options
{

class WindowVisibility
{
public:
    enum Bit
    {
        PrimaryPanelA = 0,
        PrimaryPanelB = 1,
        FrequencyViewScale = 2,
        TimeRuler = 3,
        LayoutBit4 = 4,
        IntensityScale = 5,
        FrequencyScale = 6,
        Waveform = 7,
        LayoutBit8 = 8,
        LayoutBit10 = 10,
        Video = 11,
        LayoutBit12 = 12,
        ShortTermAudio = 13,
        ShortTermEgg = 14,
        LayoutBit15 = 15,
        EggHistory = 16,
        SpectrogramMarkers = 17,
        TimeRulerMarkers = 18,
        LayoutBit19 = 19,
        TimeRulerTimeScale = 20,
        SecondaryPanelA = 21,
        SecondaryPanelB = 22,
        LayoutBit23 = 23,
        VibratoView = 27
    };

    // Bits 0, 1, 2, 3, 6, 8, 10, 17, 18, 20 and 27.
    static constexpr std::uint32_t defaultBits = 0x0816054Fu;

    WindowVisibility() = default;
    explicit WindowVisibility(std::uint32_t bits) : m_bits(bits) {}

    std::uint32_t bits() const { return m_bits; }
    void setBits(std::uint32_t bits) { m_bits = bits; }

    // Bits outside 0..31 read as clear and are never set.
    bool isSet(int bit) const;
    void set(int bit, bool on);
    void toggle(int bit);

    void setFrequencyViewScale(bool on) { set(FrequencyViewScale, on); }
    void setTimeRuler(bool on) { set(TimeRuler, on); }
    void setIntensityScale(bool on) { set(IntensityScale, on); }
    void setFrequencyScale(bool on) { set(FrequencyScale, on); }
    void setWaveform(bool on) { set(Waveform, on); }
    void setVideo(bool on) { set(Video, on); }
    // The short-term audio and EGG traces are shown or hidden together.
    void setShortTermTraces(bool on);
    void setEggHistory(bool on) { set(EggHistory, on); }
    void setSpectrogramMarkers(bool on) { set(SpectrogramMarkers, on); }
    void setTimeRulerMarkers(bool on) { set(TimeRulerMarkers, on); }
    void setTimeRulerTimeScale(bool on) { set(TimeRulerTimeScale, on); }
    void setVibratoView(bool on) { set(VibratoView, on); }
    void setSecondaryTimeScalesVisible(bool on) { set(LayoutBit23, on); }

    // What the wave view asks: with bit 4 set and bit 23 clear, bit 7;
    // otherwise whether bits 4 and 23 are both set.
    bool getWaveViewFlag() const;

    bool operator==(const WindowVisibility& other) const { return m_bits == other.m_bits; }
    bool operator!=(const WindowVisibility& other) const { return m_bits != other.m_bits; }

private:
    std::uint32_t m_bits = 0;
};

} // namespace Options
