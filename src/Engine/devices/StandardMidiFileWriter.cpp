/*
 * Collects timed MIDI events per track and turns them into file bytes on request. The meta helpers
 * pack their values into a byte string and pass it to addMeta, which, like addChannelMessage,
 * checks the track and stores an Event in call order. Nothing is sorted or encoded until toBytes,
 * which writes the header and has trackChunk build each written track. Both are const, so more
 * events can be added afterwards and the bytes taken again.
 */
#include "devices/StandardMidiFileWriter.h"

#include <algorithm>

namespace
{
// The most that four groups of 7 bits can hold. Ticks are limited to it when stored, so the delta
// between two of them fits as well.
constexpr std::uint32_t maxVariableLength = 0x0FFFFFFFu;

void appendBigEndian(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// The low four bits are the channel and are masked off: 0xC5 becomes 0xC0 and takes one data byte,
// 0x93 becomes 0x90 and takes two.
int dataBytesOf(std::uint8_t status)
{
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}
}

StandardMidiFileWriter::StandardMidiFileWriter(int trackCount, int ticksPerQuarter)
    : division(ticksPerQuarter),
      tracks(static_cast<std::size_t>(std::max(1, std::min(maxTracks, trackCount))))
{
}

void StandardMidiFileWriter::addMeta(int track, std::uint32_t tick, std::uint8_t type, const std::string& data)
{
    if (!validTrack(track))
        return;
    Event event;
    event.tick = std::min(tick, maxVariableLength);
    event.meta = true;
    event.status = static_cast<std::uint8_t>(type & 0x7F);
    event.data = data.substr(0, static_cast<std::size_t>(maxMetaBytes));
    tracks[static_cast<std::size_t>(track)].push_back(std::move(event));
}

void StandardMidiFileWriter::addTimeSignature(int track, std::uint32_t tick, int numerator, int denominatorPower,
                                              int clocksPerClick, int thirtySecondsPerQuarter)
{
    // A denominator is given by its exponent: 6/8 is numerator 6 and denominatorPower 3.
    std::string data;
    data.push_back(static_cast<char>(numerator & 0xFF));
    data.push_back(static_cast<char>(denominatorPower & 0xFF));
    data.push_back(static_cast<char>(clocksPerClick & 0xFF));
    data.push_back(static_cast<char>(thirtySecondsPerQuarter & 0xFF));
    addMeta(track, tick, 0x58, data);
}

void StandardMidiFileWriter::addTempo(int track, std::uint32_t tick, std::uint32_t microsecondsPerQuarter)
{
    // High byte first: 500000 is 0x07A120 and gives 07 A1 20. Bits above the 24th are dropped.
    std::string data;
    data.push_back(static_cast<char>((microsecondsPerQuarter >> 16) & 0xFF));
    data.push_back(static_cast<char>((microsecondsPerQuarter >> 8) & 0xFF));
    data.push_back(static_cast<char>(microsecondsPerQuarter & 0xFF));
    addMeta(track, tick, 0x51, data);
}

void StandardMidiFileWriter::addChannelMessage(int track, std::uint32_t tick, std::uint8_t status,
                                               std::uint8_t data1, std::uint8_t data2)
{
    // Only channel statuses pass, so the running status in trackChunk never has to deal with
    // system messages.
    if (!validTrack(track) || status < 0x80 || status >= 0xF0)
        return;
    Event event;
    event.tick = std::min(tick, maxVariableLength);
    event.status = status;
    event.data.push_back(static_cast<char>(data1 & 0x7F));
    if (dataBytesOf(status) == 2)
        event.data.push_back(static_cast<char>(data2 & 0x7F));
    tracks[static_cast<std::size_t>(track)].push_back(std::move(event));
}

void StandardMidiFileWriter::appendVariableLength(QByteArray& out, std::uint32_t value)
{
    value = std::min(value, maxVariableLength);
    unsigned char bytes[4];
    int count = 0;
    // Collects 7-bit groups, lowest first; running at least once gives 0 its single byte. 200
    // gives 0x48, then 0x01.
    do {
        bytes[count++] = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    // Written back highest group first, with the top bit meaning that more bytes follow: 200
    // becomes 81 48.
    while (count > 1)
        out.append(static_cast<char>(bytes[--count] | 0x80));
    out.append(static_cast<char>(bytes[0]));
}

QByteArray StandardMidiFileWriter::trackChunk(const std::vector<Event>& events) const
{
    // Sorting pointers leaves the stored events in the order they were added and copies no data
    // strings.
    std::vector<const Event*> ordered;
    ordered.reserve(events.size());
    for (const Event& event : events)
        ordered.push_back(&event);
    // Stability keeps events of one tick in call order; ascending ticks keep the unsigned
    // subtraction below from wrapping.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Event* a, const Event* b) { return a->tick < b->tick; });

    QByteArray body;
    std::uint32_t previousTick = 0;
    // No status byte equals -1, so the next channel message has to write its status.
    int runningStatus = -1;
    for (const Event* event : ordered) {
        appendVariableLength(body, event->tick - previousTick);
        previousTick = event->tick;
        if (event->meta) {
            body.append(static_cast<char>(0xFF));
            body.append(static_cast<char>(event->status));
            appendVariableLength(body, static_cast<std::uint32_t>(event->data.size()));
            body.append(event->data.data(), static_cast<int>(event->data.size()));
            runningStatus = -1;
        } else {
            if (event->status != runningStatus) {
                body.append(static_cast<char>(event->status));
                runningStatus = event->status;
            }
            body.append(event->data.data(), static_cast<int>(event->data.size()));
        }
    }
    // Delta 0, then the end-of-track event. The explicit length is needed because the text starts
    // with a zero byte.
    body.append("\x00\xFF\x2F\x00", 4);

    QByteArray chunk("MTrk");
    // The length counts the body alone, which is why the body is built first.
    appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.append(body);
    return chunk;
}

QByteArray StandardMidiFileWriter::toBytes(int tracksToWrite) const
{
    const int count = std::max(0, std::min(tracksToWrite, trackCount()));
    QByteArray out("MThd");
    // The header's length: three fields of two bytes follow.
    appendBigEndian(out, 6, 4);
    appendBigEndian(out, 1, 2);
    appendBigEndian(out, static_cast<std::uint32_t>(count), 2);
    // The top bit stays clear, which marks the division as ticks per quarter note.
    appendBigEndian(out, static_cast<std::uint32_t>(division) & 0x7FFF, 2);
    for (int i = 0; i < count; ++i)
        out.append(trackChunk(tracks[static_cast<std::size_t>(i)]));
    return out;
}
