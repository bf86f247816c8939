#pragma once
// StandardMidiFileWriter: an in-memory Standard MIDI File of format 1 — a
// number of tracks, each an ordered list of timed events — turned into the
// file's bytes.
//
// Events are added to a track with absolute times in ticks; a track's events
// are written in time order, events of the same tick in the order they were
// added. Each track chunk holds delta times as variable-length quantities,
// channel messages with running status (the status byte is left out when it
// equals the previous channel message's in the track; a meta event in
// between forces it again) and ends with the end-of-track meta event at the
// time of its last event. Track numbers and sizes are bounded: events for a
// track outside the file are ignored, meta data is cut at 1 MiB.
// A value; no threads, nothing throws.
#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

class StandardMidiFileWriter
{
public:
    static constexpr int maxTracks = 256;
    static constexpr int maxMetaBytes = 1 << 20;

    // trackCount is kept within 1 … maxTracks; division is ticks per quarter.
    StandardMidiFileWriter(int trackCount, int division);

    int trackCount() const { return static_cast<int>(tracks.size()); }

    // A meta event: FF, type, length, data.
    void addMeta(int track, std::uint32_t tick, std::uint8_t type, const std::string& data);
    // FF 58 04: numerator, denominator as a power of 2, MIDI clocks per
    // metronome click, thirty-second notes per quarter.
    void addTimeSignature(int track, std::uint32_t tick, int numerator, int denominatorPower, int clocksPerClick,
                          int thirtySecondsPerQuarter);
    // FF 51 03 with the microseconds per quarter note (24 bits).
    void addTempo(int track, std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    // A channel message: the status byte and its data bytes (one for program
    // change and channel pressure, else two); data bytes keep their low 7 bits.
    void addChannelMessage(int track, std::uint32_t tick, std::uint8_t status, std::uint8_t data1,
                           std::uint8_t data2 = 0);

    // Header and the first trackCount tracks (kept within the file's tracks).
    QByteArray toBytes(int tracksToWrite) const;

    // The variable-length quantity of a value (at most 0x0FFFFFFF).
    static void appendVariableLength(QByteArray& out, std::uint32_t value);

private:
    struct Event
    {
        std::uint32_t tick = 0;
        bool meta = false;
        std::uint8_t status = 0;
        std::string data;
    };

    bool validTrack(int track) const { return track >= 0 && track < trackCount(); }
    QByteArray trackChunk(const std::vector<Event>& events) const;

    int division;
    std::vector<std::vector<Event>> tracks;
};
