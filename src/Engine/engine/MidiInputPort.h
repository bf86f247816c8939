#pragma once
// One MIDI input port as the engine uses it: opened on a port index with a
// port name and a message callback, closed again when the user picks another
// input or none.
//
// Owned by the engine's device part (AppEngineDevices). open and close run
// on the GUI thread; the callback runs on the MIDI library's input thread
// with the user data given to open. After close returns no callback runs any
// more and the user data may go away: close both stops the delivery and
// closes the port. Failures are logged and answered false; nothing throws.
#include <cstddef>
#include <string>

class MidiInputPort
{
public:
    using MessageCallback = void (*)(const unsigned char* bytes, std::size_t length, void* userData);

    virtual ~MidiInputPort();

    // Closes any open port first. False (logged) when the port cannot be
    // opened; the port is then closed and no callback is installed.
    virtual bool open(unsigned index, const std::string& portName, MessageCallback callback, void* userData) = 0;
    // Cancels the callback and closes the port; nothing when closed.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};
