#pragma once
// The output player of the system: plays a PlayerSource through a PortAudio
// output stream on the device the device options choose for the player's
// output selector.
//
// Start, stop and the playing test run on the GUI thread; the render
// callback runs on PortAudio's thread under the player mutex (when there is
// one), neither allocates nor logs, and stores the source's answer in the
// continue flag. Failures are logged at level Error with PortAudio's text and
// leave the player idle; a missing output device is shown to the user
// (message 58). Destroying the player aborts its stream.
#include "devices/PlayerBase.h"

typedef void PaStream;

class PortAudioPlayer : public PlayerBase
{
public:
    PortAudioPlayer(DeviceOptionsManagerBase* deviceOptions, QMutex* playerMutex, int outputSelector);
    ~PortAudioPlayer() override;

    void startPlayback() override;
    void stopPlayback(bool abort) override;
    bool isPlaying(bool lock) override;

    // PortAudio's callbacks (audio thread; not for other callers).
    int renderCallback(float* output, int frameCount);
    void finishedCallback();

private:
    bool openStream();
    // Closes a stream that has finished by itself.
    void closeFinishedStream();
    // Takes the stream out under the player mutex (null when none). A stream
    // of an ended PortAudio session comes back null too: it is dead, and is
    // dropped with a logged error.
    PaStream* takeStream();
    // The stream exists and belongs to the current PortAudio session.
    bool hasLiveStream() const;

    PaStream* stream = nullptr;
    int streamSession = 0;
};
