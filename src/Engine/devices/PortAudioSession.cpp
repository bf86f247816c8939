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
}

PortAudioSession::PortAudioSession(AudioDeviceHost& libraryHost) : host(libraryHost)
{
    ++startedCount;
    const int result = host.initializePortAudio();
    initialized = result == 0;
    if (!initialized)
        Logger::logf(Logger::Error, "Pa_Initialize returned %s", host.portAudioErrorText(result).c_str());
}

PortAudioSession::~PortAudioSession()
{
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
