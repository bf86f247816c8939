// Recording from the "Tone Generator" input through the engine: what the
// followed output renders ends up in the take sample for sample, at its own
// length and level, for mono and stereo takes of every bit depth. Each
// block goes from the source to the recorder exactly as the output player's
// callback hands it on.
#include "EngineTestSupport.h"

#include "devices/DeviceInfoPortAudio.h"
#include "devices/PlayerListener.h"
#include "generator/SineTone.h"
#include "generator/ToneGeneratorRecorder.h"
#include "generator/WavePlayerAdapter.h"

#include <QMutex>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine_test::HeadlessEngine;
using Index = AppEngineImplementation::StateIndex;

namespace
{
// An output whose "audio thread" is the test: each render runs the source
// and then the listener, as PortAudioPlayer's callback does, and keeps what
// the source rendered.
class RenderingPlayer : public PlayerBase
{
public:
    explicit RenderingPlayer(QMutex* mutex) : PlayerBase(nullptr, mutex, 0) {}
    void startPlayback() override { playing = true; }
    void stopPlayback(bool) override { playing = false; }
    bool isPlaying(bool) override { return playing; }

    void renderBlock(int frames)
    {
        const WaveFormat* format = source ? source->format() : nullptr;
        ASSERT_NE(format, nullptr);
        const int channelCount = format->channels;
        std::vector<float> block(static_cast<std::size_t>(frames * channelCount));
        QMutexLocker lock(playerMutex);
        source->render(block.data(), frames * channelCount, frames);
        if (listener)
            listener->playerOutput(this, block.data(), frames * channelCount, frames);
        rendered.insert(rendered.end(), block.begin(), block.end());
        renderedChannels = channelCount;
    }

    bool playing = false;
    std::vector<float> rendered;
    int renderedChannels = 1;
};
} // namespace

TEST(ToneGeneratorInput, ATakeHoldsWhatTheGeneratorRenderedAtItsLengthAndLevel)
{
    struct Case
    {
        int takeChannelFormat; // 0 mono, 1 stereo
        int bitDepth;          // 0 16-bit, 1 24-bit, 2 float
        int generatorChannels;
        double tolerance; // one step of the stored sample type, and a little
    };
    const Case cases[] = {
        {0, 0, 1, 1.5 / 32768.0}, {0, 0, 2, 1.5 / 32768.0}, {1, 0, 2, 1.5 / 32768.0},
        {1, 1, 2, 1.5 / 8388608.0}, {0, 2, 1, 1e-7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.takeChannelFormat * 100 + c.bitDepth * 10 + c.generatorChannels);
        HeadlessEngine h(44100, c.takeChannelFormat, c.bitDepth);
        AppEngineImplementation* impl = h.impl();
        DeviceOptionsManager& devices = impl->deviceOptions;
        devices.inputDevices.push_back(new DeviceInfoPortAudio(QStringLiteral("Tone Generator"), 0, 0, 0));
        devices.setInputDeviceIndex(static_cast<int>(devices.inputDevices.size()) - 1);
        ASSERT_TRUE(devices.isGeneratorInputSelected());
        auto* recorder = new ToneGeneratorRecorder(&devices);
        recorder->setSilent(true);
        impl->installAudioDevices(nullptr, recorder);

        QMutex outputMutex;
        RenderingPlayer output(&outputMutex);
        WavePlayerAdapter generator(&output, &outputMutex, 44100);
        generator.setFormat(44100, 80, c.generatorChannels);
        output.setListener(recorder);
        recorder->setRecordedPlayer(&output);
        generator.playTones({SineTone{1, 440.0f, 1}, SineTone{2, 660.0f, 2}});

        h.engine.record();
        ASSERT_EQ(h.state(), h.stateAt(Index::RecordingState));
        FileSession* session = h.engine.getActiveFileSession();
        ASSERT_NE(session, nullptr);
        // Blocks of the sizes an output stream asks for, a frame tick after
        // some of them.
        const int blocks[] = {512, 441, 1024, 64, 4096, 300, 2048, 1000};
        int renderedFrames = 0;
        for (int round = 0; round < 4; ++round)
            for (int frames : blocks)
            {
                output.renderBlock(frames);
                renderedFrames += frames;
                if (frames > 500)
                    h.engine.onFrameSwapped();
            }
        h.engine.record();
        ASSERT_EQ(h.state(), h.stateAt(Index::WaitingState));

        ASSERT_EQ(session->getFrameCount(), renderedFrames) << "the take runs as long as the generator played";
        const int takeChannels = c.takeChannelFormat == 1 ? 2 : 1;
        std::vector<float> take(static_cast<std::size_t>(renderedFrames * takeChannels));
        session->getRecordingDestination()->readFloatFrames(take.data(), 0, renderedFrames, takeChannels == 1,
                                                             false);
        double largest = 0.0;
        double worst = 0.0;
        for (int f = 0; f < renderedFrames; ++f)
        {
            const float* in = &output.rendered[static_cast<std::size_t>(f * output.renderedChannels)];
            for (int channel = 0; channel < takeChannels; ++channel)
            {
                float expected = in[0];
                if (output.renderedChannels == 2)
                    expected = takeChannels == 2 ? in[channel] : 0.5f * (in[0] + in[1]);
                const float got = take[static_cast<std::size_t>(f * takeChannels + channel)];
                worst = std::max(worst, std::fabs(static_cast<double>(got) - expected));
                largest = std::max(largest, std::fabs(static_cast<double>(expected)));
            }
        }
        EXPECT_GT(largest, 0.2) << "the generator sounded";
        EXPECT_LE(worst, c.tolerance) << "the take differs from what the generator rendered";
    }
}
