/*
 * Classifies hexadecimal digits and checks UTF-8 sequences by decoding them: the lead byte sets
 * the length, the following bytes fill in the code point, and its value is tested last.
 */
#include "foundation/CharacterCodes.h"

#include <cstdint>

namespace CharacterCodes
{

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t utf8SequenceLength(const unsigned char* bytes, std::size_t available)
{
    if (available == 0)
        return 0;
    const unsigned char lead = bytes[0];
    if (lead < 0x80)
        return 1;
    std::size_t length;
    std::uint32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0; // continuation byte, overlong 2-byte lead, or 0xF5 and above
    }
    if (available < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (bytes[k] & 0x3F);
    }
    // The lead byte cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to 0xD800, F4 90 80 80
    // to 0x110000.
    if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF
        || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace CharacterCodes
