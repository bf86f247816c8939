#pragma once
// Export of the temporal overtone sliders of a file as a Standard MIDI File
// (format 1, 100 ticks per quarter note at 60 beats per minute, so one tick
// is 10 ms): track 0 "control track" (name, product, 4/4, tempo), then
// either track 1 "fundamental", or track 1 "overtones" and track 2
// "fundamental". Every slider becomes one note from its begin to its end at
// its fundamental's tempered note, optionally preceded by a pitch bend that
// carries the line's deviation in cents (±200 cents = ±8191). The overtone
// track holds, per slider, the first selected line other than the
// fundamental, on MIDI channel 1 so that its bends never detune the
// fundamental (channel 0).
//
// Called by the file session on the GUI thread. Notes outside 0 … 127 are
// clamped (and logged); negative times become 0. The file is written
// atomically (QSaveFile): a failure is logged at level Error, leaves any
// earlier file as it was and answers false with the reason in errorText.
#include <QByteArray>
#include <QString>

#include <vector>

class SliderData;

namespace MidiFileExport
{
constexpr int division = 100;
constexpr unsigned microsecondsPerQuarter = 1000000;
constexpr int fundamentalChannel = 0;
constexpr int overtoneChannel = 1;
constexpr const char* productName = "Sonvela";

// One exported slider: times in seconds, notes as note indices (semitones
// above C0) with their deviation in cents.
struct Note
{
    double begin = 0.0;
    double end = 0.0;
    int noteIndex = 0;
    float cents = 0.0f;
    bool hasOvertone = false;
    int overtoneNoteIndex = 0;
    float overtoneCents = 0.0f;
};

// The temporal sliders of the data, in list order.
std::vector<Note> notesOfSliders(const SliderData& data);

// Ticks of a time: lrint(seconds × 100 + 1e-11), never below 0.
unsigned ticksOfSeconds(double seconds);
// MIDI note of a note index (+ 12), clamped to 0 … 127.
int midiNoteOfIndex(int noteIndex);

// The file's bytes.
QByteArray buildFile(const std::vector<Note>& notes, bool pitchBends, bool overtones);

// Writes the file; false (logged, reason in errorText when given) on failure.
bool exportMidiFile(const SliderData& data, const QString& path, bool pitchBends, bool overtones,
                    QString* errorText = nullptr);

// The export dialog's options: "midiExportRoundToPianoNotes" (on: plain
// tempered notes, no bends) and "midiExport" (1: fundamental and overtones).
bool exportMidiFileWithOptions(const SliderData& data, const QString& path, bool roundToPianoNotes,
                               int exportMode, QString* errorText = nullptr);
} // namespace MidiFileExport
