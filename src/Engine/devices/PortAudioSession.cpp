/*
 * Holds the single session in a function-local static and ties PortAudio's lifetime to that
 * object's constructor and destructor. The counters live outside it, so serials keep rising across
 * sessions and let stream owners recognise stale handles.
 */
#include "devices/PortAudioSession.h"

#include "devices/AudioDeviceHost.h"
#include "foundation/Log.h"

namespace
{
std::unique_ptr<PortAudioSession>& currentSession()
{
    static std::unique_ptr<PortAudioSession> session;
    return session;
}

int startedCount = 0;
int openStreamCount = 0;
int leftOpenCount = 0;
}

PortAudioSession::PortAudioSession(AudioDeviceHost& libraryHost) : host(libraryHost)
{
    // Counted before initialisation, so even a failed session takes a new serial.
    ++startedCount;
    const int result = host.initializePortAudio();
    initialized = result == 0;
    if (!initialized)
        Logger::logf(Logger::Error, "Pa_Initialize returned %s", host.portAudioErrorText(result).c_str());
}

PortAudioSession::~PortAudioSession()
{
    if (openStreamCount > 0)
    {
        Logger::logf(Logger::Error, "PortAudio ends with %d stream(s) still open; their handles are dropped",
                     openStreamCount);
        leftOpenCount += openStreamCount;
        openStreamCount = 0;
    }
    if (!initialized)
        return;
    const int result = host.terminatePortAudio();
    if (result != 0)
        Logger::logf(Logger::Error, "Pa_Terminate returned %s", host.portAudioErrorText(result).c_str());
}

void PortAudioSession::ensure(bool force)
{
    std::unique_ptr<PortAudioSession>& session = currentSession();
    if (session && !force)
        return;
    // The old session must end first: a single reset would construct the new one while the old
    // still held PortAudio, and the nested initialisation would not rescan the devices.
    session.reset();
    session.reset(new PortAudioSession(AudioDeviceHost::current()));
}

void PortAudioSession::end()
{
    currentSession().reset();
}

bool PortAudioSession::exists()
{
    return currentSession() != nullptr;
}

bool PortAudioSession::isInitialized()
{
    return currentSession() && currentSession()->initialized;
}

int PortAudioSession::sessionsStarted()
{
    return startedCount;
}

int PortAudioSession::streamOpened()
{
    ++openStreamCount;
    return startedCount;
}

// Late closes are ignored: with session 2 current, closing a stream of serial 1 must not lower the
// count of session 2's streams.
void PortAudioSession::streamClosed(int serial)
{
    if (serial == startedCount && openStreamCount > 0)
        --openStreamCount;
}

int PortAudioSession::openStreams()
{
    return openStreamCount;
}

int PortAudioSession::streamsLeftOpenAtEnd()
{
    return leftOpenCount;
}
