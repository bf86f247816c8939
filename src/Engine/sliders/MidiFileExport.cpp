/*
 * Turns the temporal slider list into the bytes of a MIDI file and puts them on disk.
 * exportMidiFileWithOptions translates the dialog's choices for exportMidiFile, which gathers the
 * notes with notesOfSliders, encodes them with buildFile and writes them through QSaveFile. The
 * slider data is const throughout, so stale lines are rebuilt in a copy. The target is not opened
 * until there are notes and their bytes are complete.
 */
#include "sliders/MidiFileExport.h"

#include "devices/MidiOutDevice.h"
#include "devices/StandardMidiFileWriter.h"
#include "foundation/Log.h"
#include "sliders/SliderData.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace MidiFileExport
{
namespace
{
// While the other mode is active the temporal notes sit in the inactive list, so the export finds
// them in either mode.
const std::vector<OvertoneSlider>& temporalList(const SliderData& data)
{
    return data.temporal ? data.activeList() : data.inactiveList();
}

// Takes the first entry that is not the fundamental's 0: with -1, 0 and 3 selected, the undertone
// -1 is exported. A result of 0 therefore means none.
int exportedOvertoneNumber(const OvertoneSlider& slider)
{
    for (int number : slider.selectedLines) {
        if (number != 0)
            return number;
    }
    return 0;
}

void addNote(StandardMidiFileWriter& file, int track, int channel, unsigned begin, unsigned end, int noteIndex,
             float cents, bool pitchBends)
{
    const int note = midiNoteOfIndex(noteIndex);
    if (pitchBends) {
        // Moves the signed value to the 14-bit range centred on 8192, sent low seven bits first: 0
        // cents gives 8192, the bytes 0x00 and 0x40. The bend is added ahead of the note-on of the
        // same tick, so that the pitch is set before the note sounds.
        const int bend = MidiOutDevice::pitchBendValueOfCents(cents) + 8192;
        file.addChannelMessage(track, begin, static_cast<std::uint8_t>(0xE0 | channel),
                               static_cast<std::uint8_t>(bend & 0x7F), static_cast<std::uint8_t>((bend >> 7) & 0x7F));
    }
    file.addChannelMessage(track, begin, static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(note),
                           127);
    file.addChannelMessage(track, end, static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(note), 64);
}
}

std::vector<Note> notesOfSliders(const SliderData& data)
{
    std::vector<Note> notes;
    const std::vector<OvertoneSlider>& sliders = temporalList(data);
    notes.reserve(sliders.size());
    for (const OvertoneSlider& listed : sliders) {
        // Lines are only valid after a rebuild; the data itself stays untouched.
        OvertoneSlider rebuilt;
        const OvertoneSlider* slider = &listed;
        if (listed.changed) {
            rebuilt = listed;
            data.rebuildLines(rebuilt);
            slider = &rebuilt;
        }
        const Line* fundamental = slider->findLine(0);
        if (!fundamental)
            continue;
        Note note;
        note.begin = slider->begin;
        note.end = slider->end;
        note.noteIndex = fundamental->noteIndex;
        note.cents = fundamental->cents;
        const int number = exportedOvertoneNumber(listed);
        if (number != 0) {
            // A selected number that the rebuilt lines no longer contain gives a note without an
            // overtone.
            if (const Line* overtone = slider->findLine(number)) {
                note.hasOvertone = true;
                note.overtoneNoteIndex = overtone->noteIndex;
                note.overtoneCents = overtone->cents;
            }
        }
        notes.push_back(note);
    }
    return notes;
}

unsigned ticksOfSeconds(double seconds)
{
    // The negated test sends NaN to 0 along with negative times.
    if (!(seconds > 0.0))
        return 0;
    // The cap is the largest delta time a MIDI file can encode. The small addition lifts exact
    // halves, which lrint would round to even: 0.125 s is 12.5 ticks and becomes 13, not 12.
    const double ticks = std::min(seconds * division + 1e-11, double(0x0FFFFFFF));
    return static_cast<unsigned>(std::lrint(ticks));
}

int midiNoteOfIndex(int noteIndex)
{
    // Index 57, the A of 440 Hz counted from C0, becomes 69.
    const int note = noteIndex + 12;
    const int clamped = std::max(0, std::min(127, note));
    if (clamped != note)
        Logger::logf(Logger::Warning, "MIDI export: note %d is outside 0 ... 127 and becomes %d", note, clamped);
    return clamped;
}

QByteArray buildFile(const std::vector<Note>& notes, bool pitchBends, bool overtones)
{
    // Set up for three tracks in both cases; without overtones only tracks 0 and 1 get events, and
    // toBytes is given 2.
    StandardMidiFileWriter file(3, division);
    file.addMeta(0, 0, 4, "control track");
    file.addMeta(0, 0, 2, productName);
    file.addTimeSignature(0, 0, 4, 2, 18, 8);
    file.addTempo(0, 0, microsecondsPerQuarter);

    const int fundamentalTrack = overtones ? 2 : 1;
    file.addMeta(fundamentalTrack, 0, 4, "fundamental");
    if (overtones)
        file.addMeta(1, 0, 4, "overtones");

    for (const Note& note : notes) {
        const unsigned begin = ticksOfSeconds(note.begin);
        // An end before the begin is pulled up to it, so a note-off never lies ahead of its
        // note-on.
        const unsigned end = std::max(begin, ticksOfSeconds(note.end));
        addNote(file, fundamentalTrack, fundamentalChannel, begin, end, note.noteIndex, note.cents, pitchBends);
        if (overtones && note.hasOvertone)
            addNote(file, 1, overtoneChannel, begin, end, note.overtoneNoteIndex, note.overtoneCents, pitchBends);
    }
    return file.toBytes(overtones ? 3 : 2);
}

bool exportMidiFile(const SliderData& data, const QString& path, bool pitchBends, bool overtones, QString* errorText)
{
    const std::vector<Note> notes = notesOfSliders(data);
    if (notes.empty()) {
        // An empty file would look like an export that worked.
        const QString nothing = QCoreApplication::translate(
            "MidiFileExport", "There are no overtone sliders to export, so no MIDI file was written.");
        Logger::logFileError("Cannot write MIDI file", path.toUtf8().constData(), "no sliders to export");
        if (errorText)
            *errorText = nothing;
        return false;
    }
    const QByteArray bytes = buildFile(notes, pitchBends, overtones);
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly))
        reason = file.errorString();
    else if (file.write(bytes) != bytes.size())
        reason = file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    if (reason.isEmpty())
        return true;
    file.cancelWriting();
    Logger::logFileError("Cannot write MIDI file", path.toUtf8().constData(), reason.toUtf8().constData());
    if (errorText)
        *errorText = reason;
    return false;
}

bool exportMidiFileWithOptions(const SliderData& data, const QString& path, bool roundToPianoNotes, int exportMode,
                               QString* errorText)
{
    // Rounding to piano notes simply means sending no bends, since the note numbers are tempered
    // already. Modes other than 1 export the fundamental alone.
    return exportMidiFile(data, path, !roundToPianoNotes, exportMode == 1, errorText);
}
} // namespace MidiFileExport
