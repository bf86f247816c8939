#pragma once
// Byte-level character tests shared by the text readers and writers (the XML
// parser and writer, colour tables): pure functions of their arguments, safe
// on any thread, never throwing and never reading past what they are given.
#include <cstddef>

namespace CharacterCodes
{

// The value 0..15 of an ASCII hexadecimal digit of either case, -1 for any
// other byte.
int hexDigitValue(char c);

// The length (1 to 4) of the well-formed UTF-8 sequence that starts at
// `bytes`, looking at no more than `available` bytes; 0 when there is none:
// a stray continuation byte, an overlong form, a surrogate, a code point
// above U+10FFFF, a sequence cut short, or `available` being 0.
std::size_t utf8SequenceLength(const unsigned char* bytes, std::size_t available);

} // namespace CharacterCodes
