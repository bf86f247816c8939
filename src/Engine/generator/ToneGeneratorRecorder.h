#pragma once
// The recorder behind the tone-generator pseudo input: it opens no device
// but listens to the engine's output players and hands the blocks of the one
// followed player to its RecorderClient, converted to the client's channel
// count (1 or 2) as 32-bit floats in -1 ... 1 whatever the recording's bit
// depth: the file model records this input through its float policy.
//
// Made by createRecorder through the maker that installMaker registers; the
// engine owns it, makes it the listener of its output players and names the
// followed player with setRecordedPlayer. Until a player is named, every
// block is ignored and a recording from this input stays silent.
//
// Threads: startRecording, setRecording, setRecordedPlayer and setClient run
// on the GUI thread; playerOutput runs on the audio thread of each output
// player, reads the flags and the followed player through atomics (no lock)
// and converts in buffers allocated at construction, so it never allocates
// or blocks. Only the followed player's audio thread converts, so the
// buffers have one user. startRecording without a client answers false.
#include "devices/PlayerListener.h"
#include "devices/RecorderBase.h"

#include <QMutex>

#include <atomic>
#include <cstdint>
#include <vector>

class DeviceOptionsManager;
class PlayerBase;
class RecorderClient;

class ToneGeneratorRecorder : public RecorderBase, public PlayerListener
{
public:
    // Frames converted per hand-over; longer blocks go in several pieces.
    static constexpr int convertFrames = 4096;

    explicit ToneGeneratorRecorder(DeviceOptionsManager* deviceOptions);
    ~ToneGeneratorRecorder() override;
    ToneGeneratorRecorder(const ToneGeneratorRecorder&) = delete;
    ToneGeneratorRecorder& operator=(const ToneGeneratorRecorder&) = delete;

    // Registers the maker that createRecorder uses for the pseudo input.
    static void installMaker();

    // True exactly when the rate is the tone generator's rate.
    bool isFormatSupported(const InputFormatRequest& request) override;
    // Takes the client's recording format, logs the start line unless
    // silent, and starts handing over.
    bool startRecording() override;
    // false stops handing over; true changes nothing (startRecording
    // starts).
    void setRecording(bool on) override;
    void setClient(RecorderClient* client) override;
    void setSilent(bool silent) override;

    // PlayerListener.
    void setRecordedPlayer(PlayerBase* player) override;
    void playerOutput(PlayerBase* player, const float* buffer, int sampleCount, int frameCount) override;

    bool isRecording() const { return recording.load(); }
    PlayerBase* getRecordedPlayer() const { return followedPlayer.load(); }

private:
    QMutex mutex;
    std::atomic<bool> recording{false};
    DeviceOptionsManager* deviceOptions;
    std::atomic<RecorderClient*> client{nullptr};
    std::atomic<bool> silent{false};
    std::atomic<int> bytesPerFrame{0};
    std::atomic<int> channels{1};
    std::vector<float> convertBuffer;
    std::atomic<PlayerBase*> followedPlayer{nullptr};
};
