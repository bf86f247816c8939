#pragma once
// The interface texts of the device lists, from the string table, with the
// English text when no table is loaded (tests, early start-up), so that a
// device name is never empty. Reentrant.
#include <QString>

#include <string>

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

// The four names above are the program's own entries of the device lists,
// shown in the interface language. The settings file holds them in English,
// so that the choice is found again under another language: storedName
// gives the English text for a shown entry (any other name as it is), and
// shownName gives the shown entry for a stored one, written in English or,
// by an earlier build, in German or Polish.
std::string storedName(const std::string& shown);
std::string shownName(const std::string& stored);
}
