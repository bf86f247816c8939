#pragma once
// An output player for the generator tests: it opens no stream, counts the
// starts and stops it is asked for, and renders its source on demand as the
// audio callback would.
#include "devices/PlayerBase.h"
#include "devices/PlayerSource.h"

#include <vector>

class GeneratorTestPlayer : public PlayerBase
{
public:
    explicit GeneratorTestPlayer(QMutex* mutex = nullptr) : PlayerBase(nullptr, mutex, 0) {}

    void startPlayback() override
    {
        ++starts;
        playing = true;
    }
    void stopPlayback(bool abort) override
    {
        ++stops;
        lastStopAborted = abort;
        playing = false;
    }
    bool isPlaying(bool) override { return playing; }

    // One callback of frameCount frames at the player's channel count.
    std::vector<float> renderBlock(int frameCount, int channelCount)
    {
        std::vector<float> out(static_cast<std::size_t>(frameCount * channelCount), 99.0f);
        lastAnswer = source->render(out.data(), frameCount * channelCount, frameCount);
        return out;
    }

    int starts = 0;
    int stops = 0;
    bool lastStopAborted = false;
    bool playing = false;
    bool lastAnswer = false;
};
