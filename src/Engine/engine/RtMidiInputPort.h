#pragma once
// The MIDI input through the process-wide RtMidi input client
// (RtMidiClients::inputClient): its error callback logs "RtMidi %i: %s" at
// the message level, its message callback hands every message to the
// engine's callback.
//
// GUI thread for open and close. close first closes the client's port, which
// joins RtMidi's input thread, and only then cancels the callback, so no
// message is delivered once close has returned. Without a client (no MIDI
// system on the machine) open logs and answers false.
#include "engine/MidiInputPort.h"

#include <vector>

class RtMidiInputPort : public MidiInputPort
{
public:
    RtMidiInputPort() = default;
    ~RtMidiInputPort() override;
    RtMidiInputPort(const RtMidiInputPort&) = delete;
    RtMidiInputPort& operator=(const RtMidiInputPort&) = delete;

    bool open(unsigned index, const std::string& portName, MessageCallback callback, void* userData) override;
    void close() override;
    bool isOpen() const override { return opened; }

    // RtMidi's callback: the port is the user data.
    static void deliver(double timeStamp, std::vector<unsigned char>* message, void* port);

private:
    bool opened = false;
    bool callbackInstalled = false;
    MessageCallback callback = nullptr;
    void* userData = nullptr;
};
