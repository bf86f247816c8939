#pragma once
// An output player: owns one output stream and asks its PlayerSource for
// samples on the audio thread.
//
// Created by createPlayer on the GUI thread and owned by the engine; the
// device options, mutex, source and listener are not owned. The player mutex
// (optional) is held around every render and around the hand-over of the
// listener; a caller that swaps the source of a running player holds it too.
// The continue flag is the one value read across threads without a lock.
// Failures are logged and leave the player idle.
#include <QMutex>

#include <atomic>

class DeviceOptionsManagerBase;
class PlayerListener;
class PlayerSource;

class PlayerBase
{
public:
    // The stop reason that suppresses PlayerSource::playbackFinished.
    static constexpr int silentStopReason = 2;

    PlayerBase(DeviceOptionsManagerBase* deviceOptions, QMutex* playerMutex, int outputSelector);
    virtual ~PlayerBase();
    PlayerBase(const PlayerBase&) = delete;
    PlayerBase& operator=(const PlayerBase&) = delete;

    virtual void startPlayback() = 0;
    virtual void stopPlayback(bool abort) = 0;
    // With lock the test is made under the player mutex.
    virtual bool isPlaying(bool lock) = 0;

    // Plain store; see the class comment for the lock.
    void setSource(PlayerSource* newSource) { source = newSource; }
    PlayerSource* getSource() const { return source; }
    // Stored under the player mutex when there is one; null removes it.
    void setListener(PlayerListener* newListener);
    PlayerListener* getListener() const { return listener; }

    // Polls isPlaying(true) every 10 ms until it answers false, for at most
    // timeoutMs; when the player still plays then, its stream is aborted, an
    // error is logged and the answer is false.
    bool waitUntilStopped(int timeoutMs = 10000);

    // False once the source has answered false to a render.
    bool shouldContinue() const { return continueFlag.load(std::memory_order_acquire); }
    int getStopReason() const { return stopReason.load(); }
    void setStopReason(int reason) { stopReason.store(reason); }
    int getChannels() const { return channels; }
    int getOutputSelector() const { return outputSelector; }
    // The device options list an output device (true without options: then
    // only a start can tell).
    bool hasOutputDevice() const;
    // The last startPlayback opened and started no stream (no device, the
    // device refused the format, the sound server is gone).
    bool lastStartFailed() const { return startFailed.load(); }
    QMutex* getPlayerMutex() const { return playerMutex; }

protected:
    DeviceOptionsManagerBase* deviceOptions;
    QMutex* playerMutex;
    int outputSelector;
    PlayerSource* source = nullptr;
    PlayerListener* listener = nullptr;
    int channels = 0;
    std::atomic<bool> continueFlag{true};
    std::atomic<int> stopReason{0};
    std::atomic<bool> startFailed{false};
};
