#pragma once
// RtMidiOutDevice: a port of the platform's MIDI services (ALSA sequencer or
// JACK through RtMidi) as the MIDI output.
//
// Owned by the engine. Sends through a Port: by default the process-wide
// RtMidi output client (RtMidiClients), which outlives the device; tests hand
// in their own. Messages are built in a 3-byte buffer and sent only while the
// device is open; RtMidi errors while opening or sending are logged at level
// Error (the device stays closed, or the message is dropped). Two tone
// players may call one device from two threads, so building and sending a
// message, open and close run under one mutex.
#include "devices/MidiOutDevice.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

class RtMidiOutDevice : public MidiOutDevice
{
public:
    // What the device needs of a MIDI output client. openPort and send report
    // failures by throwing RtMidiError.
    class Port
    {
    public:
        virtual ~Port();
        virtual unsigned portCount() = 0;
        virtual void openPort(unsigned index, const std::string& portName) = 0;
        virtual void closePort() = 0;
        virtual void send(const unsigned char* bytes, std::size_t count) = 0;
    };

    static constexpr const char* portName = "RtMidi Output";

    // Attaches to the process-wide output client, creating it when missing.
    RtMidiOutDevice();
    // Sends through the given port (not owned; must outlive the device).
    explicit RtMidiOutDevice(Port* port);
    ~RtMidiOutDevice() override;

    unsigned isAvailable() override;
    void open(unsigned port) override;
    void close() override;
    void programChange(int channel, int program) override;
    void noteOn(int channel, int note, int velocity) override;
    void noteOff(int channel, int note) override;
    void allNotesOff(int channel) override;
    void pitchBend(int channel, int value) override;

private:
    void closePortLocked();
    // Sends the first count bytes of the buffer; the caller holds sendMutex.
    void sendBuffer(std::size_t count);

    std::unique_ptr<Port> ownPort;
    Port* port;
    std::mutex sendMutex;
    unsigned char message[3] = {0, 0, 0};
};
