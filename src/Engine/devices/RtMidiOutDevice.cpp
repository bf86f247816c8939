/*
 * Builds short MIDI messages in one shared buffer and sends them through a Port, by default the
 * process-wide client. open closes the old port, opens the new one and only then calls the base
 * class; the inherited openFlag decides whether sendBuffer passes anything on. The note methods
 * send under sendMutex and call the base class after releasing it.
 */
#include "devices/RtMidiOutDevice.h"

#include "devices/RtMidiClients.h"
#include "foundation/Log.h"

#include <RtMidi.h>

namespace
{
// The process-wide output client, looked up at every use so that a device
// never keeps a client the engine has released.
class ClientPort : public RtMidiOutDevice::Port
{
public:
    unsigned portCount() override
    {
        RtMidiOut* client = RtMidiClients::outputClient();
        if (!client)
            return 0;
        // Caught here because isAvailable has no handler of its own; a failed query counts as no
        // ports.
        try {
            return client->getPortCount();
        } catch (const RtMidiError& error) {
            Logger::logError(error.getMessage());
            return 0;
        }
    }

    void openPort(unsigned index, const std::string& name) override
    {
        RtMidiOut* client = RtMidiClients::outputClient();
        // Throwing rather than returning stops RtMidiOutDevice::open before it reaches the base
        // class open with no client behind it.
        if (!client)
            throw RtMidiError("no MIDI output client", RtMidiError::DRIVER_ERROR);
        client->openPort(index, name);
    }

    void closePort() override
    {
        if (RtMidiOut* client = RtMidiClients::outputClient())
            client->closePort();
    }

    void send(const unsigned char* bytes, std::size_t count) override
    {
        if (RtMidiOut* client = RtMidiClients::outputClient())
            client->sendMessage(bytes, count);
    }
};

int dataByte(int value)
{
    return value & 0x7F;
}
}

RtMidiOutDevice::Port::~Port() = default;

// The class declares ownPort before port, so it is already set when port reads it; swapping the
// two members would break this.
RtMidiOutDevice::RtMidiOutDevice() : ownPort(new ClientPort), port(ownPort.get())
{
    RtMidiClients::outputClient();
}

RtMidiOutDevice::RtMidiOutDevice(Port* givenPort) : port(givenPort) {}

RtMidiOutDevice::~RtMidiOutDevice()
{
    close();
}

unsigned RtMidiOutDevice::isAvailable()
{
    return port ? port->portCount() : 0;
}

void RtMidiOutDevice::open(unsigned index)
{
    std::lock_guard<std::mutex> lock(sendMutex);
    closePortLocked();
    if (!port)
        return;
    try {
        port->openPort(index, portName);
    } catch (const RtMidiError& error) {
        Logger::logError(error.getMessage());
        return;
    }
    MidiOutDevice::open(index);
}

void RtMidiOutDevice::close()
{
    std::lock_guard<std::mutex> lock(sendMutex);
    closePortLocked();
}

void RtMidiOutDevice::closePortLocked()
{
    // Saved before the base class close, which may change openFlag; a port that was not open is
    // left alone.
    const bool wasOpen = openFlag;
    MidiOutDevice::close();
    if (!wasOpen || !port)
        return;
    try {
        port->closePort();
    } catch (const RtMidiError& error) {
        Logger::logError(error.getMessage());
    }
}

void RtMidiOutDevice::sendBuffer(std::size_t count)
{
    if (!openFlag || !port)
        return;
    try {
        port->send(message, count);
    } catch (const RtMidiError& error) {
        Logger::logError(error.getMessage());
    }
}

void RtMidiOutDevice::programChange(int channel, int program)
{
    // Wraps into 0 to 255, negative numbers too, and then the upper half is dropped: 257 becomes 1
    // and is sent, -1 becomes 255 and is not.
    const int value = ((program % 256) + 256) % 256;
    if (value > 127)
        return;
    std::lock_guard<std::mutex> lock(sendMutex);
    message[0] = static_cast<unsigned char>(0xC0 | (channel & 0x0F));
    message[1] = static_cast<unsigned char>(value);
    sendBuffer(2);
}

void RtMidiOutDevice::noteOn(int channel, int note, int velocity)
{
    if (note < 0 || note >= 128)
        return;
    {
        std::lock_guard<std::mutex> lock(sendMutex);
        // The message kind sits in the upper four bits and the channel, cut to 0 to 15, in the
        // lower: channel 9 gives 0x99.
        message[0] = static_cast<unsigned char>(0x90 | (channel & 0x0F));
        message[1] = static_cast<unsigned char>(note);
        message[2] = static_cast<unsigned char>(effectiveVelocity(velocity));
        sendBuffer(3);
    }
    // Kept outside the lock: sendMutex is not recursive, so a sending method called from the base
    // class would otherwise deadlock.
    MidiOutDevice::noteOn(channel, note, velocity);
}

void RtMidiOutDevice::noteOff(int channel, int note)
{
    if (note < 0 || note >= 128)
        return;
    {
        std::lock_guard<std::mutex> lock(sendMutex);
        message[0] = static_cast<unsigned char>(0x80 | (channel & 0x0F));
        message[1] = static_cast<unsigned char>(note);
        message[2] = 0;
        sendBuffer(3);
    }
    MidiOutDevice::noteOff(channel, note);
}

void RtMidiOutDevice::allNotesOff(int channel)
{
    {
        std::lock_guard<std::mutex> lock(sendMutex);
        message[0] = static_cast<unsigned char>(0xB0 | (channel & 0x0F));
        // Controller 120 is All Sound Off in the MIDI standard; its value byte is 0.
        message[1] = 120;
        message[2] = 0;
        sendBuffer(3);
    }
    MidiOutDevice::allNotesOff(channel);
}

void RtMidiOutDevice::pitchBend(int channel, int value)
{
    MidiOutDevice::pitchBend(channel, value);
    const int clamped = value < -8192 ? -8192 : (value > 8191 ? 8191 : value);
    std::lock_guard<std::mutex> lock(sendMutex);
    message[0] = static_cast<unsigned char>(0xE0 | (channel & 0x0F));
    // The 14-bit value sent is clamped + 8192, low seven bits first. 8192 is a multiple of 128 and
    // leaves those bits unchanged, so they come straight from clamped: 0 gives bytes 0 and 64,
    // -8192 gives 0 and 0, 8191 gives 127 and 127.
    message[1] = static_cast<unsigned char>(dataByte(clamped));
    message[2] = static_cast<unsigned char>(dataByte((clamped + 8192) >> 7));
    sendBuffer(3);
}
