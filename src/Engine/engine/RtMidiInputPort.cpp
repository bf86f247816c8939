/*
 * Connects the shared RtMidi input client to one callback and its user pointer. open installs
 * deliver with this object as user data, and deliver passes the bytes on from RtMidi's thread. The
 * receiver is therefore set before the port opens and cleared after it has closed, and a failed
 * open is undone by the same close.
 */
#include "engine/RtMidiInputPort.h"

#include "devices/RtMidiClients.h"
#include "foundation/Log.h"

#include <RtMidi.h>

namespace
{
void logRtMidiError(RtMidiError::Type type, const std::string& text, void*)
{
    Logger::logf(Logger::Message, "RtMidi %i: %s", static_cast<int>(type), text.c_str());
}
} // namespace

RtMidiInputPort::~RtMidiInputPort()
{
    close();
}

void RtMidiInputPort::deliver(double, std::vector<unsigned char>* message, void* port)
{
    auto* self = static_cast<RtMidiInputPort*>(port);
    if (!self || !message || !self->callback)
        return;
    self->callback(message->data(), message->size(), self->userData);
}

bool RtMidiInputPort::open(unsigned index, const std::string& portName, MessageCallback messageCallback,
                           void* callbackData)
{
    // An earlier port and its callback are released before new ones are installed.
    close();
    RtMidiIn* client = RtMidiClients::inputClient();
    if (!client)
    {
        Logger::logError("No MIDI input client: MIDI input unavailable.");
        return false;
    }
    callback = messageCallback;
    userData = callbackData;
    try
    {
        client->setErrorCallback(&logRtMidiError, nullptr);
        client->setCallback(&RtMidiInputPort::deliver, this);
        // Set before openPort can throw, so that close cancels the callback even when no port was
        // opened.
        callbackInstalled = true;
        client->openPort(index, portName);
        opened = client->isPortOpen();
    }
    catch (const RtMidiError& error)
    {
        Logger::logErrorf("openMidi: %s", error.getMessage().c_str());
        opened = false;
    }
    if (!opened)
        close();
    return opened;
}

void RtMidiInputPort::close()
{
    if (!opened && !callbackInstalled)
        return;
    if (RtMidiIn* client = RtMidiClients::inputClient())
    {
        try
        {
            // Closing joins the input thread; the callback goes only after
            // that, so a message in flight never meets a freed receiver.
            if (opened)
                client->closePort();
            if (callbackInstalled)
                client->cancelCallback();
        }
        catch (const RtMidiError& error)
        {
            Logger::logErrorf("RtMidi: %s", error.getMessage().c_str());
        }
    }
    // Reached after a caught RtMidi error and without a client too, so a second close returns at
    // once.
    opened = false;
    callbackInstalled = false;
    callback = nullptr;
    userData = nullptr;
}
