#pragma once
// PortAudio initialised for the process: at most one session exists; making
// it initialises PortAudio, ending it terminates PortAudio. The last session
// ends when the process exits.
//
// GUI thread only (device rescans); no lock. Failures of initialisation and
// termination are logged at level Error with PortAudio's text and otherwise
// ignored: a session whose initialisation failed still counts as existing,
// so only a forced ensure tries again.
#include <memory>

class AudioDeviceHost;

class PortAudioSession
{
public:
    // Makes sure a session exists; force replaces an existing one.
    static void ensure(bool force);
    // Ends the session (PortAudio is terminated) if there is one.
    static void end();
    static bool exists();
    // Whether the current session's initialisation succeeded.
    static bool isInitialized();
    // Counts the sessions made so far (for tests of forced rescans).
    static int sessionsStarted();

    ~PortAudioSession();
    PortAudioSession(const PortAudioSession&) = delete;
    PortAudioSession& operator=(const PortAudioSession&) = delete;

private:
    explicit PortAudioSession(AudioDeviceHost& host);

    AudioDeviceHost& host;
    bool initialized = false;
};
