/*
 * Creates, keeps and releases one RtMidi output client and one input client for the whole process.
 * Getters and releases share a single mutex, and a getter that finds its store empty builds a
 * client through makeClient. The port-name functions fetch the client that way and read its ports
 * after the lock is released.
 */
#include "devices/RtMidiClients.h"

#include "devices/LibraryAudioDeviceHost.h"
#include "foundation/Log.h"

#include <RtMidi.h>

#include <memory>
#include <mutex>

namespace
{
std::mutex& clientMutex()
{
    // Function-local statics, here and in the two stores, are built on first use, so even a caller
    // running during static initialisation finds them ready.
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<RtMidiOut>& outputStore()
{
    static std::unique_ptr<RtMidiOut> client;
    return client;
}

std::unique_ptr<RtMidiIn>& inputStore()
{
    static std::unique_ptr<RtMidiIn> client;
    return client;
}

// RtMidi throws from its constructor when the API it picked cannot start
// (no ALSA sequencer device, for one); the other compiled APIs get a turn.
template <typename Client, typename Make>
std::unique_ptr<Client> makeClient(const char* what, Make make)
{
    try {
        return std::unique_ptr<Client>(make(RtMidi::UNSPECIFIED));
    } catch (const RtMidiError& error) {
        Logger::logErrorf("%s returned %s", what, error.getMessage().c_str());
    }
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    for (RtMidi::Api api : apis) {
        // The dummy API would start without offering a real port and so hide the failure; skipping
        // it lets the function answer null. UNSPECIFIED was tried above.
        if (api == RtMidi::RTMIDI_DUMMY || api == RtMidi::UNSPECIFIED)
            continue;
        try {
            return std::unique_ptr<Client>(make(api));
        } catch (const RtMidiError& error) {
            Logger::logErrorf("%s returned %s", what, error.getMessage().c_str());
        }
    }
    return nullptr;
}

template <typename Client>
std::vector<std::string> portNames(Client* client)
{
    std::vector<std::string> names;
    if (!client)
        return names;
    try {
        const unsigned count = client->getPortCount();
        // Names go in from port 0 up, so a name's position is its port number. An error midway
        // returns the names read so far.
        for (unsigned i = 0; i < count; ++i)
            names.push_back(client->getPortName(i));
    } catch (const RtMidiError& error) {
        Logger::logErrorf("getPortName returned %s", error.getMessage().c_str());
    }
    return names;
}
}

namespace RtMidiClients
{
RtMidiOut* outputClient()
{
    std::lock_guard<std::mutex> lock(clientMutex());
    std::unique_ptr<RtMidiOut>& client = outputStore();
    if (!client)
        client = makeClient<RtMidiOut>("RtMidiOut",
                                       [](RtMidi::Api api) { return new RtMidiOut(api, outputClientName); });
    // The store keeps ownership; the pointer is good only until releaseOutputClient runs.
    return client.get();
}

void releaseOutputClient()
{
    std::lock_guard<std::mutex> lock(clientMutex());
    outputStore().reset();
}

RtMidiIn* inputClient()
{
    std::lock_guard<std::mutex> lock(clientMutex());
    std::unique_ptr<RtMidiIn>& client = inputStore();
    // The queue limit counts messages waiting to be polled; RtMidi drops newcomers when it is
    // full.
    if (!client)
        client = makeClient<RtMidiIn>(
            "RtMidiIn", [](RtMidi::Api api) { return new RtMidiIn(api, inputClientName, inputQueueLimit); });
    return client.get();
}

void releaseInputClient()
{
    std::lock_guard<std::mutex> lock(clientMutex());
    inputStore().reset();
}

std::vector<std::string> outputPortNames()
{
    return portNames(outputClient());
}

std::vector<std::string> inputPortNames()
{
    return portNames(inputClient());
}

void installPortListers()
{
    // Passes functions rather than names, so ports are read, and clients created if needed, when
    // the functions are called.
    LibraryAudioDeviceHost::setMidiPortListers(&outputPortNames, &inputPortNames);
}
} // namespace RtMidiClients
