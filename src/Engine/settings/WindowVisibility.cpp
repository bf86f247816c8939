/*
 * Tests and changes single bits of the visibility word; bit numbers outside 0..31 are turned away
 * first, because shifting a 32-bit value that far is undefined.
 */
#include "settings/WindowVisibility.h"

namespace Options
{

bool WindowVisibility::isSet(int bit) const
{
    if (bit < 0 || bit > 31)
        return false;
    return (m_bits >> bit) & 1u;
}

void WindowVisibility::set(int bit, bool on)
{
    if (bit < 0 || bit > 31)
        return;
    const std::uint32_t mask = std::uint32_t(1) << bit;
    m_bits = on ? (m_bits | mask) : (m_bits & ~mask);
}

void WindowVisibility::toggle(int bit)
{
    set(bit, !isSet(bit));
}

void WindowVisibility::setShortTermTraces(bool on)
{
    set(ShortTermAudio, on);
    set(ShortTermEgg, on);
}

bool WindowVisibility::getWaveViewFlag() const
{
    if (isSet(LayoutBit4) && !isSet(LayoutBit23))
        return isSet(Waveform);
    // Bit 7 has no say here; with bit 4 clear, as in defaultBits, the result is false.
    return isSet(LayoutBit4) && isSet(LayoutBit23);
}

} // namespace Options
