/*
 * Checks how note, bend and program calls become MIDI messages and what happens when a port fails.
 * Most device tests hand RtMidiOutDevice a fake port that records or examines the raw bytes, so no
 * MIDI hardware is needed; the base class is tested by itself for bend scaling and note tracking.
 * One test sends from two threads at once, and the last two use the process-wide client, which
 * they release after their device is gone.
 */
#include "devices/MidiOutDevice.h"
#include "devices/RtMidiClients.h"
#include "devices/RtMidiOutDevice.h"

#include <RtMidi.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// A MIDI output client with a fixed number of ports that keeps every message.
class FakePort : public RtMidiOutDevice::Port
{
public:
    explicit FakePort(unsigned ports) : ports(ports) {}

    unsigned portCount() override { return ports; }
    void openPort(unsigned index, const std::string& name) override
    {
        // The fake throws the library's own error type, so a device opening a bad index has to
        // catch it and stay closed.
        if (index >= ports)
            throw RtMidiError("invalid 'portNumber' argument", RtMidiError::INVALID_PARAMETER);
        openIndex = static_cast<int>(index);
        openName = name;
    }
    void closePort() override
    {
        openIndex = -1;
        ++closes;
    }
    void send(const unsigned char* bytes, std::size_t count) override
    {
        // The throw comes before the message is stored, so a failed send leaves no trace in sent.
        if (failSends)
            throw RtMidiError("send failed", RtMidiError::DRIVER_ERROR);
        sent.emplace_back(bytes, bytes + count);
    }

    unsigned ports;
    // The value -1 means that no port is open.
    int openIndex = -1;
    std::string openName;
    int closes = 0;
    bool failSends = false;
    std::vector<Bytes> sent;
};

// Keeps the bend values a device is asked for.
class BendRecorder : public MidiOutDevice
{
public:
    // pitchBendCents() of the base class ends in this virtual call, so the converted value can be
    // read here.
    void pitchBend(int, int value) override { values.push_back(value); }
    std::vector<int> values;
};
}

TEST(MidiOutDevice, PitchBendCentsMapsTwoHundredCentsToTheFullRange)
{
    struct Case
    {
        float cents;
        int value;
    };
    // At 8191 steps per 200 cents, 100 cents make 4095.5 and are expected as 4096, while -100
    // cents make -4095.5 and are expected as -4095: halves go upward on both sides. Beyond the
    // range the value is capped, at 8191 above and -8192 below, so 500 cents do not wrap round.
    const Case cases[] = {{100.0f, 4096}, {-100.0f, -4095}, {200.0f, 8191}, {-200.0f, -8191},
                          {0.0f, 0},      {-14.0f, -573},   {500.0f, 8191}, {-500.0f, -8192}};
    BendRecorder device;
    for (const Case& c : cases) {
        device.values.clear();
        device.pitchBendCents(3, c.cents);
        ASSERT_EQ(device.values.size(), 1u);
        EXPECT_EQ(device.values[0], c.value) << c.cents << " cents";
    }
}

TEST(MidiOutDevice, NoteTrackingFollowsNotesAndBendsWhileSwitchedOn)
{
    MidiOutDevice device;
    // Tracking is still off, so this note must not be remembered.
    device.noteOn(1, 60, 100);
    EXPECT_FALSE(device.isNoteSounding(1, 60, 0));

    device.setNoteTracking(true);
    device.noteOn(1, 60, 100);
    // The bend belongs to the channel and changes a note that already sounds: the query matches
    // with 300 and no longer with 0.
    device.pitchBend(1, 300);
    EXPECT_TRUE(device.isNoteSounding(1, 60, 300));
    EXPECT_FALSE(device.isNoteSounding(1, 60, 0));
    device.noteOff(1, 60);
    EXPECT_FALSE(device.isNoteSounding(1, 60, 300));

    // This note is never switched off, so it is close() that must forget it, along with the
    // tracking switch itself.
    device.noteOn(2, 61, 100);
    device.open(0);
    device.close();
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(device.isNoteTracking());
    EXPECT_FALSE(device.isNoteSounding(2, 61, 0));
}

TEST(RtMidiOutDevice, MessagesAreBuiltByteForByte)
{
    FakePort port(2);
    RtMidiOutDevice device(&port);
    EXPECT_EQ(device.isAvailable(), 2u);
    device.open(1);
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(port.openIndex, 1);
    EXPECT_EQ(port.openName, "RtMidi Output");

    // Bends are shifted by 8192 and split into two seven-bit halves, low half first: -8191 becomes
    // 1 (01 00), 8191 becomes 16383 (7F 7F) and 0 becomes 8192 (00 40).
    device.pitchBend(0, -8191);
    device.pitchBend(0, 8191);
    device.pitchBend(3, 0);
    // A velocity of -1 stands for the default, which is 127 until setDefaultVelocity() changes it;
    // an explicit 64 is sent unchanged.
    device.noteOn(2, 60, -1);
    device.setDefaultVelocity(100);
    device.noteOn(2, 61, -1);
    device.noteOn(2, 62, 64);
    device.noteOff(2, 60);
    // Controller 120 is All Sound Off, which silences the channel at once instead of releasing its
    // notes.
    device.allNotesOff(5);
    // 256 + 19 is expected as program 19, so the number wraps at 256.
    device.programChange(4, 256 + 19);
    const std::vector<Bytes> expected = {
        {0xE0, 0x01, 0x00}, {0xE0, 0x7F, 0x7F}, {0xE3, 0x00, 0x40}, {0x92, 60, 127}, {0x92, 61, 100},
        {0x92, 62, 64},     {0x82, 60, 0},      {0xB5, 120, 0},     {0xC4, 19},
    };
    EXPECT_EQ(port.sent, expected);
}

TEST(RtMidiOutDevice, NotesOutsideTheMidiRangeAreNotSent)
{
    FakePort port(1);
    RtMidiOutDevice device(&port);
    device.open(0);
    device.noteOn(0, 128, 100);
    device.noteOff(0, 200);
    device.noteOn(0, -1, 100);
    // Program 200 does not wrap to a seven-bit value; it is dropped like the notes outside 0 to
    // 127.
    device.programChange(0, 200);
    EXPECT_TRUE(port.sent.empty());
}

TEST(RtMidiOutDevice, ClosedDeviceSendsNothing)
{
    FakePort port(1);
    RtMidiOutDevice device(&port);
    device.noteOn(0, 60, 100);
    device.noteOff(0, 60);
    device.allNotesOff(0);
    device.pitchBend(0, 100);
    device.programChange(0, 1);
    EXPECT_TRUE(port.sent.empty());

    device.open(0);
    device.close();
    EXPECT_EQ(port.closes, 1);
    device.noteOn(0, 60, 100);
    EXPECT_TRUE(port.sent.empty());
}

TEST(RtMidiOutDevice, FailedOpenLeavesItClosedAndALaterOpenWorks)
{
    FakePort port(1);
    RtMidiOutDevice device(&port);
    // With one port the sole valid index is 0, so the fake throws here.
    device.open(1);
    EXPECT_FALSE(device.isOpen());
    device.noteOn(0, 60, 100);
    EXPECT_TRUE(port.sent.empty());

    device.open(0);
    EXPECT_TRUE(device.isOpen());
    device.noteOn(0, 60, 100);
    EXPECT_EQ(port.sent.size(), 1u);
}

TEST(RtMidiOutDevice, SendErrorDropsTheMessageAndKeepsTheDeviceOpen)
{
    FakePort port(1);
    RtMidiOutDevice device(&port);
    device.open(0);
    port.failSends = true;
    device.noteOn(0, 60, 100);
    EXPECT_TRUE(device.isOpen());
    port.failSends = false;
    device.noteOn(0, 61, 100);
    ASSERT_EQ(port.sent.size(), 1u);
    // The stored message is the second note, which shows that the failed one was dropped and not
    // sent later.
    EXPECT_EQ(port.sent[0][1], 61);
}

namespace
{
// Notices two sends in flight at once.
class OverlapPort : public RtMidiOutDevice::Port
{
public:
    unsigned portCount() override { return 1; }
    void openPort(unsigned, const std::string&) override {}
    void closePort() override {}
    void send(const unsigned char* bytes, std::size_t count) override
    {
        // fetch_add returns the count before this call, so a value other than 0 means another
        // thread is still inside send().
        if (inside.fetch_add(1) != 0)
            overlapped = true;
        // A torn message would show as a note-on with another call's bytes.
        if (count == 3 && (bytes[0] & 0xF0) == 0x90 && bytes[2] != bytes[1])
            torn = true;
        // The busy loop keeps each call inside for longer, which makes an overlap more likely to
        // be caught.
        for (int i = 0; i < 100; ++i)
            spin.fetch_add(1, std::memory_order_relaxed);
        inside.fetch_sub(1);
    }
    // The counters and flags are atomic because both threads write them without a lock of their
    // own.
    std::atomic<int> inside{0};
    std::atomic<int> spin{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> torn{false};
};
}

TEST(RtMidiOutDevice, TwoPlayersOnTwoThreadsNeverShareTheMessageBuffer)
{
    OverlapPort port;
    RtMidiOutDevice device(&port);
    device.open(0);
    auto run = [&device](int channel) {
        for (int i = 0; i < 3000; ++i) {
            const int note = (i + channel) % 128;
            // Velocity equals the note number, which lets the port recognise a message mixed from
            // two calls. The channels differ, so the two threads send different notes at the same
            // step.
            device.noteOn(channel, note, note);
            device.pitchBend(channel, i);
        }
    };
    std::thread other(run, 1);
    run(2);
    // Both flags are read after the join, when no more sends can happen.
    other.join();
    EXPECT_FALSE(port.overlapped);
    EXPECT_FALSE(port.torn);
}

TEST(RtMidiClients, ProcessClientRefusesAPortBeyondItsCount)
{
    // Whatever MIDI services this machine has (none at all included), an
    // index at the port count is refused and the device stays closed.
    {
        RtMidiOutDevice device;
        device.open(device.isAvailable());
        EXPECT_FALSE(device.isOpen());
        device.noteOn(0, 60, 100);
    }
    // The block above has ended, so the device is destroyed before the shared client is released.
    RtMidiClients::releaseOutputClient();
}

TEST(RtMidiClients, RealSequencerClientOpensItsPorts)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "no ALSA sequencer device";
    ASSERT_NE(RtMidiClients::outputClient(), nullptr);
    {
        RtMidiOutDevice device;
        const unsigned ports = device.isAvailable();
        EXPECT_EQ(ports, RtMidiClients::outputPortNames().size());
        device.open(ports);
        EXPECT_FALSE(device.isOpen());
        if (ports > 0) {
            device.open(0);
            EXPECT_TRUE(device.isOpen());
            // This reaches a real port, so the note has the lowest sounding velocity and is ended
            // at once.
            device.noteOn(0, 60, 1);
            device.noteOff(0, 60);
        }
    }
    RtMidiClients::releaseOutputClient();
}
