/*
 * Compares exported MIDI files byte for byte with expected files spelled out by hand. The expected
 * data is built from the inside out: bytes() turns readable patterns into raw bytes, track() wraps
 * events in a chunk, and header() goes in front with a track count that includes the control
 * track. The first tests drive the writer on its own, the next ones call buildFile() with ready
 * notes, and the later ones go from slider data to a file in a temporary folder, including exports
 * that must fail.
 */
#include "sliders/MidiFileExport.h"
#include "devices/StandardMidiFileWriter.h"
#include "sliders/SliderData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// "4D 54" → the bytes; text in quotes inside the pattern is taken literally.
QByteArray bytes(const char* pattern)
{
    // Spaces just separate, a quoted run is copied as it is, and the rest is read as two-digit hex
    // pairs. A quote needs its closing partner and a byte below 0x10 its leading zero, because the
    // cursor moves on by two.
    QByteArray out;
    const QByteArray text(pattern);
    for (int i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ') {
            ++i;
        } else if (c == '"') {
            const int close = text.indexOf('"', i + 1);
            out.append(text.mid(i + 1, close - i - 1));
            i = close + 1;
        } else {
            out.append(static_cast<char>(text.mid(i, 2).toInt(nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

QByteArray header(int tracks)
{
    // The pattern already supplies the high byte of the track count, so the count has to fit one
    // byte. The closing 00 64 means 100 ticks per quarter note.
    return bytes("\"MThd\" 00 00 00 06 00 01 00") + char(tracks) + bytes("00 64");
}

QByteArray track(const QByteArray& events)
{
    // The end-of-track event goes in before the size is taken, since the chunk length counts it.
    // The upper two length bytes are fixed at zero, so the body must stay below 65536 bytes.
    QByteArray body = events + bytes("00 FF 2F 00");
    QByteArray chunk = bytes("\"MTrk\" 00 00");
    chunk.append(char(body.size() >> 8));
    chunk.append(char(body.size() & 0xFF));
    return chunk + body;
}

// The tempo 0F 42 40 is 1000000 microseconds per quarter note. At 100 ticks per quarter one tick
// lasts 10 ms, which is the basis of the delta times expected below.
const QByteArray controlTrack = track(bytes("00 FF 04 0D \"control track\" 00 FF 02 07 \"Sonvela\""
                                            " 00 FF 58 04 04 02 12 08 00 FF 51 03 0F 42 40"));
const QByteArray fundamentalName = bytes("00 FF 04 0B \"fundamental\"");
const QByteArray overtonesName = bytes("00 FF 04 09 \"overtones\"");

MidiFileExport::Note note(double begin, double end, int noteIndex, float cents = 0.0f)
{
    MidiFileExport::Note made;
    made.begin = begin;
    made.end = end;
    made.noteIndex = noteIndex;
    made.cents = cents;
    return made;
}

OvertoneSlider slider(float begin, float end, float fundamental, int overtones, std::vector<int> selected)
{
    OvertoneSlider made;
    made.begin = begin;
    made.end = end;
    made.fundamental = fundamental;
    made.numOvertones = overtones;
    made.selectedLines = std::move(selected);
    made.changed = true;
    return made;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so the comparison with the expected bytes reports
    // the failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

TEST(StandardMidiFileWriter, VariableLengthQuantities)
{
    struct Case
    {
        std::uint32_t value;
        const char* encoded;
    };
    // Seven bits go into each byte, highest group first, and the top bit marks that more follow:
    // 0x80 splits into 1 and 0 and becomes 81 00. Four bytes hold at most 0x0FFFFFFF, so
    // 0xFFFFFFFF is expected to be capped there.
    const Case cases[] = {{0, "00"},           {0x7F, "7F"},          {0x80, "81 00"},
                          {0x3FFF, "FF 7F"},   {0x4000, "81 80 00"},  {0x0FFFFFFF, "FF FF FF 7F"},
                          {0xFFFFFFFF, "FF FF FF 7F"}};
    for (const Case& c : cases) {
        QByteArray out;
        StandardMidiFileWriter::appendVariableLength(out, c.value);
        EXPECT_EQ(out, bytes(c.encoded)) << c.value;
    }
}

TEST(StandardMidiFileWriter, RunningStatusAndProgramChangeLength)
{
    StandardMidiFileWriter file(1, 96);
    file.addChannelMessage(0, 0, 0xC1, 5);
    file.addChannelMessage(0, 0, 0x91, 60, 100);
    // Times are passed as absolute ticks and written as differences, here 0A. The status 91 is
    // left out because the message before it had the same one.
    file.addChannelMessage(0, 10, 0x91, 62, 100);
    // A meta event ends running status, so the note after it has to repeat 91.
    file.addMeta(0, 10, 1, "x");
    // Data bytes keep seven bits: 0x80 | 100 must arrive as 64 hex.
    file.addChannelMessage(0, 20, 0x91, 64, 0x80 | 100);
    // F0 is not a channel status, and a file made with one track has no track 5. Both calls must
    // leave no bytes behind.
    file.addChannelMessage(0, 0, 0xF0, 1, 2);
    file.addChannelMessage(5, 0, 0x90, 1, 2);
    EXPECT_EQ(file.toBytes(4), bytes("\"MThd\" 00 00 00 06 00 01 00 01 00 60")
                                   + track(bytes("00 C1 05 00 91 3C 64 0A 3E 64 00 FF 01 01 \"x\" 0A 91 40 64")));
}

TEST(MidiFileExport, EmptySliderListGivesNamedTracksOnly)
{
    // The middle flag asks for pitch bends, the last one for the overtone track, which comes
    // before the fundamental one.
    EXPECT_EQ(MidiFileExport::buildFile({}, true, false), header(2) + controlTrack + track(fundamentalName));
    EXPECT_EQ(MidiFileExport::buildFile({}, false, true),
              header(3) + controlTrack + track(overtonesName) + track(fundamentalName));
}

TEST(MidiFileExport, FundamentalWithPitchBendIsByteExact)
{
    // The start is tick 123 (7B) and the end tick 250, hence the delta 7F. A bend of -14 cents is
    // -573 steps; added to the centre 8192 that gives 7619, or 59 * 128 + 67, sent low part first
    // as 43 3B. The bend precedes the note so that it starts in tune.
    const QByteArray file = MidiFileExport::buildFile({note(1.234, 2.5, 57, -14.0f)}, true, false);
    EXPECT_EQ(file, header(2) + controlTrack
                        + track(fundamentalName + bytes("7B E0 43 3B 00 90 45 7F 7F 80 45 40")));
}

TEST(MidiFileExport, AdjacentSlidersEndBeforeTheNextBegins)
{
    // Both events fall on tick 100, and the note-off has to come first, with the next note-on at
    // delta 00.
    const QByteArray file =
        MidiFileExport::buildFile({note(0.0, 1.0, 57), note(1.0, 2.0, 60)}, false, false);
    EXPECT_EQ(file, header(2) + controlTrack
                        + track(fundamentalName + bytes("00 90 45 7F 64 80 45 40 00 90 48 7F 64 80 48 40")));
}

TEST(MidiFileExport, OverlappingSlidersAreWrittenInTimeOrderWithRunningStatus)
{
    // The second note starts at tick 100, before the first ends at 200, so events must be sorted
    // by time rather than written note by note.
    const QByteArray file =
        MidiFileExport::buildFile({note(0.0, 2.0, 57), note(1.0, 3.0, 60)}, false, false);
    EXPECT_EQ(file, header(2) + controlTrack
                        + track(fundamentalName + bytes("00 90 45 7F 64 48 7F 64 80 45 40 64 48 40")));
}

TEST(MidiFileExport, NotesAndTimesStayInRange)
{
    EXPECT_EQ(MidiFileExport::midiNoteOfIndex(57), 69);
    EXPECT_EQ(MidiFileExport::midiNoteOfIndex(115), 127);
    EXPECT_EQ(MidiFileExport::midiNoteOfIndex(120), 127);
    EXPECT_EQ(MidiFileExport::midiNoteOfIndex(-20), 0);
    EXPECT_EQ(MidiFileExport::ticksOfSeconds(1.234), 123u);
    // Half a tick rounds up to 1, while a negative time or NaN becomes 0.
    EXPECT_EQ(MidiFileExport::ticksOfSeconds(0.005), 1u);
    EXPECT_EQ(MidiFileExport::ticksOfSeconds(-1.0), 0u);
    EXPECT_EQ(MidiFileExport::ticksOfSeconds(std::nan("")), 0u);
}

TEST(MidiFileExport, SlidersWithOvertonesAndTheRoundingOption)
{
    SliderData data;
    data.temporal = true;
    // A slider whose selected line is the fundamental adds nothing to the
    // overtone track; the second exports its first overtone (880 Hz, a2).
    data.activeList().push_back(slider(0.0f, 1.0f, 440.0f, 2, {0}));
    // Ten cents above 440 Hz still rounds to note 69 (45), and its first overtone to 81 (51).
    data.activeList().push_back(slider(1.0f, 2.0f, 440.0f * std::pow(2.0f, 10.0f / 1200.0f), 2, {1}));
    data.activeList().push_back(slider(2.0f, 2.5f, 220.0f, 2, {}));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("melody.mid"));

    // Rounded to piano notes: no bends.
    ASSERT_TRUE(MidiFileExport::exportMidiFileWithOptions(data, path, true, 1));
    EXPECT_EQ(readFile(path),
              header(3) + controlTrack + track(overtonesName + bytes("64 91 51 7F 64 81 51 40"))
                  + track(fundamentalName
                          + bytes("00 90 45 7F 64 80 45 40 00 90 45 7F 64 80 45 40 00 90 39 7F 32 80 39 40")));

    // Exact pitch: every note carries its bend, the overtone's on channel 1.
    ASSERT_TRUE(MidiFileExport::exportMidiFileWithOptions(data, path, false, 1));
    const QByteArray exact = readFile(path);
    EXPECT_TRUE(exact.contains(bytes("64 E1 "))) << exact.toHex().constData();
    EXPECT_TRUE(exact.contains(bytes("00 E0 "))) << exact.toHex().constData();

    // Only the fundamental.
    ASSERT_TRUE(MidiFileExport::exportMidiFileWithOptions(data, path, true, 0));
    EXPECT_EQ(readFile(path).mid(8, 6), bytes("00 01 00 02 00 64"));
    // Exporting must leave the sliders as they were.
    EXPECT_EQ(data.activeList().size(), 3u);
}

TEST(MidiFileExport, FixedSlidersAreNotExported)
{
    SliderData data;
    data.temporal = false;
    data.activeList().push_back(slider(0.0f, 1.0f, 440.0f, 0, {}));
    // With temporal off, the sliders to export are those in the inactive list, so one in the
    // active list yields no note.
    EXPECT_TRUE(MidiFileExport::notesOfSliders(data).empty());
    data.inactiveList().push_back(slider(0.0f, 1.0f, 440.0f * std::pow(2.0f, -14.0f / 1200.0f), 0, {}));
    const std::vector<MidiFileExport::Note> notes = MidiFileExport::notesOfSliders(data);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].noteIndex, 57);
    EXPECT_NEAR(notes[0].cents, -14.0f, 0.01f);
}

// Nothing to export: said, and no (empty) file written.
TEST(MidiFileExport, NothingToExportWritesNoFile)
{
    SliderData data;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.mid"));
    QString reason;
    EXPECT_FALSE(MidiFileExport::exportMidiFile(data, path, true, false, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("no overtone sliders to export"))) << reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(MidiFileExport, FailedWriteAnswersFalseWithAReasonAndKeepsTheOldFile)
{
    SliderData data;
    // One slider to write, so that the write itself is what fails.
    data.temporal = false;
    data.inactiveList().push_back(slider(0.0f, 1.0f, 440.0f, 0, {}));
    QTemporaryDir folder;
    QString reason;
    EXPECT_FALSE(MidiFileExport::exportMidiFile(data, folder.filePath(QStringLiteral("no/such/folder/a.mid")),
                                                true, false, &reason));
    EXPECT_FALSE(reason.isEmpty());

    // A folder in the way of the file: the export fails, the folder stays.
    const QString blocked = folder.filePath(QStringLiteral("taken.mid"));
    // A folder already bears the target name, so the file cannot take its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.mid")));
    EXPECT_FALSE(MidiFileExport::exportMidiFile(data, blocked, true, false, &reason));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}
