/*
 * Bridges tone lists from the GUI thread to sample buffers on the audio thread. The tone
 * operations alter the voice bank under the callback mutex, and the player then pulls samples
 * through fill, which renders the bank and applies the volume. The player is started or stopped
 * only after the mutex is released.
 */
#include "generator/WavePlayerAdapter.h"

#include "devices/PlayerBase.h"

#include <QMutex>

#include <algorithm>

namespace
{
// A QMutexLocker that also accepts no mutex.
class OptionalLock
{
public:
    explicit OptionalLock(QMutex* m) : mutex(m)
    {
        if (mutex)
            mutex->lock();
    }
    ~OptionalLock()
    {
        if (mutex)
            mutex->unlock();
    }
    OptionalLock(const OptionalLock&) = delete;
    OptionalLock& operator=(const OptionalLock&) = delete;

private:
    QMutex* mutex;
};
} // namespace

WavePlayerAdapter::WavePlayerAdapter(PlayerBase* outputPlayer, QMutex* callbackMutex, int sampleRate)
    : voices(std::make_unique<SineVoiceBank>(static_cast<float>(sampleRate), false, 1.0f)),
      player(outputPlayer),
      mutex(callbackMutex)
{
    // The bank built above already has this rate and is mono, and latency is already 250, so this
    // only fills in waveFormat. It must come before setSource, after which the player may ask for
    // the format.
    setFormat(sampleRate, 250, 1);
    if (player)
    {
        OptionalLock lock(mutex);
        player->setSource(this);
    }
}

WavePlayerAdapter::~WavePlayerAdapter()
{
    if (player)
    {
        OptionalLock lock(mutex);
        // Another source may have taken over the player since; only our own registration is
        // withdrawn.
        if (player->getSource() == this)
            player->setSource(nullptr);
    }
}

bool WavePlayerAdapter::fill(float* buffer, int sampleCount)
{
    voices->render(buffer, sampleCount);
    // Full volume skips the scaling; at 0.5 a sample of 0.8 becomes 0.4.
    if (volume < 1.0f)
    {
        const float gain = std::max(0.0f, volume);
        for (int i = 0; i < sampleCount; ++i)
            buffer[i] *= gain;
    }
    return true;
}

void WavePlayerAdapter::playTones(const std::vector<SineTone>& tones)
{
    bool sounding = false;
    {
        OptionalLock lock(mutex);
        voices->mergeTones(tones);
        // Counted under the lock, because fill works on the same bank.
        sounding = voices->voiceCount() > 0;
    }
    // startPlayback sets the player's continue flag and leaves a playing
    // stream running.
    if (sounding && player)
        player->startPlayback();
}

void WavePlayerAdapter::stopAll(bool immediately)
{
    {
        OptionalLock lock(mutex);
        if (immediately)
            voices->dropAll();
        else
            voices->releaseAll();
    }
    if (immediately && player)
        player->stopPlayback(true);
}

void WavePlayerAdapter::retrigger(const SineTone& tone)
{
    OptionalLock lock(mutex);
    voices->addOrRetrigger(tone);
}

void WavePlayerAdapter::setFormat(int sampleRate, int latencyMs, int channels)
{
    // Anything above 1 counts as stereo and anything else as mono, so 6 gives 2 and 0 gives 1.
    const int channelCount = channels > 1 ? 2 : 1;
    const bool stereo = channelCount == 2;
    // The voices pointer is replaced only in this method, on the same thread, so it is read here
    // without the lock.
    const bool rebuild = static_cast<float>(sampleRate) != voices->getRate() || stereo != voices->isStereo();
    // The new bank is built before the lock and the old one freed after it,
    // so that the audio thread never waits for the tables.
    std::unique_ptr<SineVoiceBank> fresh;
    if (rebuild)
        fresh = std::make_unique<SineVoiceBank>(static_cast<float>(sampleRate), stereo, voices->getPeak());
    const bool latencyChanged = latencyMs != latency;
    {
        OptionalLock lock(mutex);
        waveFormat = WaveFormat(channelCount, sampleRate, 32);
        if (fresh)
            voices.swap(fresh);
        latency = latencyMs;
    }
    if ((latencyChanged || rebuild) && player)
        player->stopPlayback(true);
}

void WavePlayerAdapter::setVolume(float value)
{
    OptionalLock lock(mutex);
    volume = std::clamp(value, 0.0f, 1.0f);
}
