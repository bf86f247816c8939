#pragma once
// MidiOutDevice: the one MIDI output the system sends notes to — the built-in
// soundfont synthesizer (FSMidiOutDevice) or a port of the platform's MIDI
// services (RtMidiOutDevice). Every operation has a working default, so a
// derived device overrides only what it needs.
//
// Owned by the engine. Channels are 0–15 and notes 0–127; values outside are
// masked or ignored by the devices, never sent as broken messages. Calls come
// from the GUI thread and, through the tone players, from the MIDI input
// thread: the derived devices guard their own state, and the optional note
// bookkeeping here has its own small lock. Nothing throws.
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class PlayerBase;
class PlayerListener;

class MidiOutDevice
{
public:
    static constexpr int channelCount = 16;
    static constexpr int defaultVelocityAtStart = 127;

    MidiOutDevice() = default;
    virtual ~MidiOutDevice();
    MidiOutDevice(const MidiOutDevice&) = delete;
    MidiOutDevice& operator=(const MidiOutDevice&) = delete;

    // How many ports the device could open; non-zero means it can be opened.
    virtual unsigned isAvailable();
    virtual void open(unsigned port);
    // Empties the note bookkeeping, switches it off and clears the open flag.
    virtual void close();
    // A listener that wants to see the rendered output, or null. Base: nothing.
    virtual void setPlayerListener(PlayerListener* listener);
    // The audio output stream the device renders through (the soundfont
    // synthesizer's), or null for a device without one.
    virtual PlayerBase* getOutputStream() { return nullptr; }
    virtual void programChange(int channel, int program);
    // A negative velocity means the default velocity.
    virtual void noteOn(int channel, int note, int velocity);
    virtual void noteOff(int channel, int note);
    virtual void allNotesOff(int channel);
    // Centred on 0: −8192 … 8191.
    virtual void pitchBend(int channel, int value);
    // ±200 cents map to ±8191; every receiver is assumed to bend ±2 semitones.
    virtual void pitchBendCents(int channel, float cents);

    // The bend value of a deviation in cents, as pitchBendCents sends it
    // (lrint(cents / 200 × 8191 + 1e-11) in double, kept within −8192 … 8191).
    static int pitchBendValueOfCents(double cents);

    bool isOpen() const { return openFlag; }
    int getDefaultVelocity() const { return defaultVelocity; }
    // Kept within 0 … 127.
    void setDefaultVelocity(int velocity);
    // The velocity noteOn uses for a requested one: negative → default.
    int effectiveVelocity(int velocity) const;

    // Note bookkeeping: off at construction; nothing in the system switches
    // it on, it is offered for diagnostics.
    void setNoteTracking(bool on);
    bool isNoteTracking() const;
    // True when (channel, note) is on and the channel's last bend equals bend.
    bool isNoteSounding(int channel, int note, int bend) const;

protected:
    bool openFlag = false;
    int defaultVelocity = defaultVelocityAtStart;

private:
    static int noteKey(int channel, int note) { return (channel & 0xFF) * 256 + (note & 0xFF); }

    mutable std::mutex trackingMutex;
    bool tracking = false;
    std::map<int, bool> soundingNotes;
    std::vector<int> channelBends = std::vector<int>(channelCount, 0);
};
