// "Enable Realtime Preview": a file that plays with its frequency filters on
// plays through them, and switching them on or off, or editing them, while it
// plays takes effect in the running playback.
#include "FileSessionTestFiles.h"

#include "devices/PlaybackFrequencyFilter.h"
#include "engine/AppEngineStates.h"
#include "sliders/SliderData.h"

#include <QMutexLocker>

#include <gtest/gtest.h>

#include <cmath>

using namespace engine_files_test;

namespace
{
// Plays a generated two-tone recording through the engine and measures how much of each tone is
// left in the rendered output. Playing builds a session whose filter mutes the band around the
// lower tone, then starts playback; the tests pull blocks from the fade controller by hand and
// pass them to amplitude. The session's filter data is the shared state: a change to it is
// followed by updateFrequencyFilters, and the next block shows the effect.
constexpr int playbackFrequencyFiltersRate = 48000;
constexpr double pi = 3.14159265358979323846;

// 300 Hz and 3000 Hz, each at a quarter of full scale.
std::vector<short> twoTones(int frames)
{
    // Each tone peaks at 8192 of 32768, which is 0.25 in float output; their sum stays within
    // 16384, so the cast to short cannot overflow.
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (int n = 0; n < frames; ++n)
        samples[static_cast<std::size_t>(n)] = static_cast<short>(
            std::lrint(8192.0 * (std::sin(2.0 * pi * 300.0 * n / playbackFrequencyFiltersRate) + std::sin(2.0 * pi * 3000.0 * n / playbackFrequencyFiltersRate))));
    return samples;
}

// Correlates the samples with a cosine and a sine at hz and takes the length of the pair, so the
// tone's phase does not matter. Frames before from are skipped; from must be below the sample
// count, or the final division breaks.
double amplitude(const std::vector<float>& samples, int from, double hz)
{
    double re = 0.0;
    double im = 0.0;
    for (std::size_t k = static_cast<std::size_t>(from); k < samples.size(); ++k)
    {
        re += samples[k] * std::cos(2.0 * pi * hz * static_cast<double>(k) / playbackFrequencyFiltersRate);
        im += samples[k] * std::sin(2.0 * pi * hz * static_cast<double>(k) / playbackFrequencyFiltersRate);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(samples.size() - static_cast<std::size_t>(from));
}

struct Playing
{
    engine_test::HeadlessEngine h;
    FileSession* session = nullptr;

    explicit Playing(bool filtersOn)
    {
        // Two seconds are 96000 frames, well above the 24576 that three render calls ask for.
        const std::string path = writeWav(h.folder.filePath("tones.wav"), twoTones(2 * playbackFrequencyFiltersRate), playbackFrequencyFiltersRate);
        session = h.engine.createFileSession(true, nullptr);
        EXPECT_TRUE(session->openFile(path, nullptr));
        FrequencyFilterData& filters = session->getSliderData()->frequencyFilters;
        // The band holds 300 Hz and leaves 3000 Hz outside.
        filters.filters.emplace_back(250.0f, 350.0f, 1.0f);
        filters.setInclusive(false); // mute the band
        filters.active = filtersOn;
        session->updateFrequencyFilters();
        h.engine.startPlayback(0);
    }
    // Runs before h is destroyed, so the engine is still there to be stopped, also when an ASSERT
    // leaves a test early.
    ~Playing() { h.engine.stopAudio(false, false); }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;

    FadeController& controller() { return h.impl()->getPlaybackState()->getFadeController(); }
    // What the output thread would play next: 8192 frames, mono.
    std::vector<float> render()
    {
        // Held until the block is rendered, as the controller is shared with playback.
        QMutexLocker lock(&h.impl()->filePlaybackMutex);
        std::vector<float> out(8192);
        controller().render(out.data(), 8192, 8192);
        return out;
    }
    void switchFilters(bool on)
    {
        session->getSliderData()->frequencyFilters.active = on;
        session->updateFrequencyFilters();
    }
};
} // namespace

TEST(PlaybackFrequencyFilters, APlayingFileFollowsItsFiltersAsTheyAreSwitched)
{
    Playing p(true);
    ASSERT_EQ(p.h.state(), p.h.stateAt(AppEngineImplementation::PlaybackFileState));
    ASSERT_NE(p.controller().getFrequencyFilter(), nullptr);
    std::vector<float> out = p.render();
    // After the fade-in.
    EXPECT_LT(amplitude(out, 2048, 300.0), 0.01) << "the muted band is not heard";
    // Shows that only the band is muted, not the whole signal.
    EXPECT_NEAR(amplitude(out, 2048, 3000.0), 0.25, 0.01);

    p.switchFilters(false);
    EXPECT_EQ(p.controller().getFrequencyFilter(), nullptr);
    out = p.render();
    EXPECT_NEAR(amplitude(out, 0, 300.0), 0.25, 0.01);

    p.switchFilters(true);
    EXPECT_NE(p.controller().getFrequencyFilter(), nullptr);
    out = p.render();
    // Measured from frame 0, so any 300 Hz let through right after the switch counts too.
    EXPECT_LT(amplitude(out, 0, 300.0), 0.01);

    p.h.engine.stopAudio(false, false);
    EXPECT_EQ(p.controller().getFrequencyFilter(), nullptr) << "a stopped playback holds no filter";
}

TEST(PlaybackFrequencyFilters, FiltersSwitchedOffPlayTheFileAsItIs)
{
    Playing p(false);
    ASSERT_EQ(p.h.state(), p.h.stateAt(AppEngineImplementation::PlaybackFileState));
    EXPECT_EQ(p.controller().getFrequencyFilter(), nullptr);
    const std::vector<float> out = p.render();
    // Skips 2048 frames, about 43 ms, to keep the fade-in out of the measurement.
    EXPECT_NEAR(amplitude(out, 2048, 300.0), 0.25, 0.01);
}
