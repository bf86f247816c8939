#pragma once
// A headless engine for tests: an empty AppEngine whose implementation gets a
// scripted recorder and a silent player instead of sound devices, with its
// recording folder in a temporary directory and a 16-bit input format.
#include "audio/AudioFormat.h"
#include "devices/PlayerBase.h"
#include "devices/RecorderBase.h"
#include "devices/RecorderClient.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/MainView.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace engine_test
{
// Remembers its client; the test hands it input as the audio thread would.
class ScriptedRecorder : public RecorderBase
{
public:
    bool startRecording() override
    {
        ++starts;
        running = acceptStart;
        return acceptStart;
    }
    void setRecording(bool on) override
    {
        if (!on)
            running = false;
    }
    void setClient(RecorderClient* newClient) override { client = newClient; }

    // What the audio thread would do with one buffer.
    void deliver(const void* bytes, int byteCount)
    {
        if (client)
            client->audioData(bytes, byteCount);
    }

    RecorderClient* client = nullptr;
    bool acceptStart = true;
    bool running = false;
    int starts = 0;
};

// Takes the player mutex where PortAudioPlayer takes it (start, stop, a
// locked playing test). The tests run on one thread, so a mutex that is
// already held is held by the caller: the real player would block for ever
// there. The fake counts that instead of hanging.
class SilentPlayer : public PlayerBase
{
public:
    explicit SilentPlayer(QMutex* mutex) : PlayerBase(nullptr, mutex, 0) {}
    void startPlayback() override
    {
        takeMutex();
        ++starts;
        playing = true;
        continueFlag.store(true);
    }
    void stopPlayback(bool abort) override
    {
        takeMutex();
        ++stops;
        if (abort)
            ++aborts;
        playing = false;
        continueFlag.store(false);
    }
    bool isPlaying(bool lock) override
    {
        if (lock)
            takeMutex();
        return playing;
    }
    // The stream ends by itself (nothing else ends it: a tail handed over
    // by a stop with fade plays until the test calls this).
    void finish()
    {
        playing = false;
        continueFlag.store(false);
    }
    bool playing = false;
    int starts = 0;
    int stops = 0;
    int aborts = 0;
    // Calls made with the player mutex held by the caller.
    int deadlocks = 0;

private:
    void takeMutex()
    {
        if (!playerMutex)
            return;
        if (!playerMutex->tryLock())
        {
            ++deadlocks;
            return;
        }
        playerMutex->unlock();
    }
};

// Counts the recording notices of the window.
class CountingView : public MainView
{
public:
    void recordingStarted() override { ++started; }
    void recordingStopped() override { ++stopped; }
    bool queryClose() override
    {
        ++closeQuestions;
        return allowClose;
    }
    void layout(bool) override { ++layouts; }
    int started = 0;
    int stopped = 0;
    int closeQuestions = 0;
    int layouts = 0;
    bool allowClose = true;
};

struct HeadlessEngine
{
    // rate Hz, channel format 0 mono / 1 stereo, bit depth type 0 = 16-bit.
    explicit HeadlessEngine(int rate = 48000, int channelFormat = 0, int bitDepth = 0) : engine(false)
    {
        engine.create(false);
        AppEngineImplementation* impl = engine.getImplementation();
        impl->deviceOptions.setInputFormat(rate, channelFormat, bitDepth);
        impl->deviceOptions.setRecordingTempFolder(folder.path().toUtf8().constData());
        // Cache index files stay out of the user's cache folder.
        impl->setCacheFolder(folder.filePath("cache").toStdString());
        // Takes keep their exact recorded length unless a test asks for the
        // pause after a take.
        impl->options.insertSilenceAfterTake = 0.0;
        recorder = new ScriptedRecorder;
        player = new SilentPlayer(&impl->filePlaybackMutex);
        impl->installAudioDevices(player, recorder);
        impl->init();
    }
    AppEngineImplementation* impl() const { return engine.getImplementation(); }
    AppEngineState* state() const { return impl()->getCurrentState(); }
    AppEngineState* stateAt(int index) const { return impl()->getState(index); }

    QTemporaryDir folder;
    AppEngine engine;
    ScriptedRecorder* recorder = nullptr;
    SilentPlayer* player = nullptr;
};

// n frames of deterministic mono 16-bit samples starting at sample `from`.
inline std::vector<short> pattern(int from, int n)
{
    std::vector<short> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        const unsigned x = static_cast<unsigned>(from + i) * 2654435761u;
        out[static_cast<std::size_t>(i)] = static_cast<short>(x >> 16);
    }
    return out;
}
} // namespace engine_test
