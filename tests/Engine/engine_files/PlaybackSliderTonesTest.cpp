// Temporal overtone sliders sound during playback: the playback tick hands
// the play position to the slider tracker, whose tone goes into group 1 of
// the engine's tone selection, and leaving playback takes it away.
#include "FileSessionTestFiles.h"

#include "engine/AppEngineStates.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ToneDispatcher.h"
#include "sliders/SliderData.h"

#include <QMutexLocker>

#include <gtest/gtest.h>

using namespace engine_files_test;

namespace
{
constexpr int playbackSliderTonesRate = 48000;

// What the output thread would do: render the fade controller a while.
void renderPlayback(engine_test::HeadlessEngine& h, int frames)
{
    AppEngineStates::PlaybackFile* playback = h.impl()->getPlaybackState();
    QMutexLocker lock(&h.impl()->filePlaybackMutex);
    const int channels = std::max(1, static_cast<int>(playback->getFadeController().format()->channels));
    std::vector<float> buffer(static_cast<std::size_t>(frames * channels));
    playback->getFadeController().render(buffer.data(), frames * channels, frames);
}

ToneList sliderGroup(engine_test::HeadlessEngine& h)
{
    return h.impl()->toneDispatcher.tones(nullptr, 1);
}

struct PlaybackSliderTonesPlaying
{
    engine_test::HeadlessEngine h;
    FileSession* session = nullptr;

    // A 2 s file with one temporal slider at 330 Hz over [begin, end] s,
    // playing from 1 s.
    PlaybackSliderTonesPlaying(double begin, double end, bool playSliders)
    {
        const std::string path = writeWav(h.folder.filePath("two.wav"), engine_test::pattern(0, 2 * playbackSliderTonesRate), playbackSliderTonesRate);
        session = h.engine.createFileSession(true, nullptr);
        EXPECT_TRUE(session->openFile(path, nullptr));
        SliderData& sliders = *session->getSliderData();
        sliders.setTemporal(true);
        sliders.insertSliderAt(0, begin, end, 330.0f);
        sliders.playbackPlay = playSliders;
        sliders.playBottomLabels = true;
        session->setCursorFrame(playbackSliderTonesRate);
        h.engine.startPlayback(0);
    }
    // Without a stop the engine would wait for the silent player's fade tail.
    ~PlaybackSliderTonesPlaying() { h.engine.stopAudio(false, false); }
    PlaybackSliderTonesPlaying(const PlaybackSliderTonesPlaying&) = delete;
    PlaybackSliderTonesPlaying& operator=(const PlaybackSliderTonesPlaying&) = delete;
    bool playing() const { return h.state() == h.stateAt(AppEngineImplementation::PlaybackFileState); }
    void tick(int frames)
    {
        renderPlayback(h, frames);
        h.engine.onFrameSwapped();
    }
};
} // namespace

TEST(PlaybackSliderTones, TheSliderUnderThePlayPositionSoundsUntilPlaybackStops)
{
    // The slider before the play position catches a tracker fed with the
    // time since playback started instead of the position.
    const struct
    {
        const char* name;
        double begin, end;
        bool sounds;
    } cases[] = {{"slider under the play position", 0.5, 1.5, true},
                 {"slider before the play position", 0.0, 0.5, false},
                 {"slider after the play position", 1.5, 2.0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlaybackSliderTonesPlaying p(c.begin, c.end, true);
        ASSERT_TRUE(p.playing());
        EXPECT_TRUE(sliderGroup(p.h).empty());
        ASSERT_NE(p.h.impl()->getPlaybackState()->getSliderTracker(), nullptr);
        p.tick(1024);
        EXPECT_GT(p.session->getCursorFrame(), playbackSliderTonesRate);
        const ToneList tones = sliderGroup(p.h);
        if (c.sounds)
        {
            ASSERT_EQ(tones.size(), 1u);
            EXPECT_NEAR(tones[0].frequency, 330.0f, 0.5f);
        }
        else
        {
            EXPECT_TRUE(tones.empty());
        }
        p.h.engine.stopAudio(false, false);
        EXPECT_FALSE(p.playing());
        EXPECT_TRUE(sliderGroup(p.h).empty());
        EXPECT_EQ(p.h.impl()->getPlaybackState()->getSliderTracker(), nullptr);
    }
}

TEST(PlaybackSliderTones, TheToneGoesWhenTheStreamEndsByItself)
{
    PlaybackSliderTonesPlaying p(0.5, 1.5, true);
    ASSERT_TRUE(p.playing());
    p.tick(1024);
    ASSERT_EQ(sliderGroup(p.h).size(), 1u);
    p.h.player->finish();
    p.h.engine.onFrameSwapped();
    EXPECT_FALSE(p.playing());
    EXPECT_TRUE(sliderGroup(p.h).empty());
}

TEST(PlaybackSliderTones, WithoutPlaySlidersDuringPlaybackNothingSounds)
{
    PlaybackSliderTonesPlaying p(0.5, 1.5, false);
    ASSERT_TRUE(p.playing());
    EXPECT_EQ(p.h.impl()->getPlaybackState()->getSliderTracker(), nullptr);
    p.tick(1024);
    EXPECT_TRUE(sliderGroup(p.h).empty());
}

TEST(PlaybackSliderTones, ACursorMovedIntoAnotherFileSoundsThatFilesSliders)
{
    engine_test::HeadlessEngine h;
    const struct
    {
        const char* name;
        float frequency;
    } files[] = {{"first.wav", 330.0f}, {"second.wav", 440.0f}};
    std::vector<FileSession*> sessions;
    for (const auto& f : files)
    {
        const std::string path = writeWav(h.folder.filePath(f.name), engine_test::pattern(0, 2 * playbackSliderTonesRate), playbackSliderTonesRate);
        FileSession* session = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(session->openFile(path, nullptr));
        SliderData& sliders = *session->getSliderData();
        sliders.setTemporal(true);
        sliders.insertSliderAt(0, 0.5, 1.5, f.frequency);
        sliders.playbackPlay = true;
        session->setCursorFrame(playbackSliderTonesRate);
        sessions.push_back(session);
    }
    h.engine.activateFileSession(sessions[0]);
    h.engine.startPlayback(0);
    AppEngineStates::PlaybackFile* playback = h.impl()->getPlaybackState();
    ASSERT_EQ(h.state(), playback);
    renderPlayback(h, 1024);
    h.engine.onFrameSwapped();
    ASSERT_EQ(sliderGroup(h).size(), 1u);
    EXPECT_NEAR(sliderGroup(h)[0].frequency, 330.0f, 0.5f);

    // The user clicks into the other file while playing.
    h.engine.activateFileSession(sessions[1]);
    ASSERT_EQ(h.state(), playback);
    playback->setCursor(playbackSliderTonesRate, true);
    ASSERT_EQ(playback->getSession(), sessions[1]);
    renderPlayback(h, 1024);
    h.engine.onFrameSwapped();
    const ToneList tones = sliderGroup(h);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].frequency, 440.0f, 0.5f);
    // The first file keeps no tone of the tracker in its own group either.
    EXPECT_TRUE(sessions[0]->getImplementation()->group(1).empty());
    h.engine.stopAudio(false, false);
    EXPECT_TRUE(sliderGroup(h).empty());
}
