#pragma once
// The interface texts of the device lists, from the string table, with the
// English text when no table is loaded (tests, early start-up), so that a
// device name is never empty. Reentrant.
#include <QString>

namespace DeviceTexts
{
// 169 "Tone Generator".
QString toneGenerator();
// 87 "no MIDI output".
QString noMidiOutput();
// 561 "Internal software synthesizer".
QString internalSynthesizer();
// 86 "no MIDI input".
QString noMidiInput();
}
