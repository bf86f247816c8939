#pragma once
// PortAudio initialised for the process: at most one session exists; making
// it initialises PortAudio, ending it terminates PortAudio. The last session
// ends when the process exits.
//
// GUI thread only (device rescans); no lock. Failures of initialisation and
// termination are logged at level Error with PortAudio's text and otherwise
// ignored: a session whose initialisation failed still counts as existing,
// so only a forced ensure tries again.
//
// Streams: every player and recorder notes the streams it opens and closes
// here, with the serial of the session it opened them in. PortAudio frees
// every stream when it terminates, so a stream handle of an earlier session
// is dead: its owner drops it without handing it to PortAudio again. A
// session that ends while streams are open logs them and counts them.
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
    // The serial of the current session (the count of sessions made; 0
    // before the first).
    static int currentSerial() { return sessionsStarted(); }
    // A stream opened (answers the serial to keep with it) and closed.
    static int streamOpened();
    static void streamClosed(int serial);
    static int openStreams();
    // Streams that were still open when their session ended, so far.
    static int streamsLeftOpenAtEnd();

    ~PortAudioSession();
    PortAudioSession(const PortAudioSession&) = delete;
    PortAudioSession& operator=(const PortAudioSession&) = delete;

private:
    explicit PortAudioSession(AudioDeviceHost& host);

    AudioDeviceHost& host;
    bool initialized = false;
};
