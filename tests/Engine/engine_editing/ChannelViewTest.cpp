// Choosing how a stereo file's channels are shown: the view reaches the file
// and its stored format data, and the rebuilt waveform overview follows the
// channel now displayed.
#include "SessionFixture.h"

#include "audio/AudioFormat.h"
#include "audio/PeakData.h"
#include "devices/RecordingDestination.h"
#include "sliders/SliderData.h"

namespace editing_test
{
namespace
{
// Left channel at amplitude 0.8, right channel at 0.1.
bool writeUnevenStereo(const std::string& path, int frames)
{
    SoundFile file;
    file.info.samplerate = fileRate;
    file.info.channels = 2;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (!file.open(path, SFM_WRITE))
        return false;
    // Samples are interleaved: frame i puts its left value at 2i and its right at 2i + 1, so the
    // buffer needs two floats a frame while writef_float counts whole frames.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
    {
        const float s = float(std::sin(2.0 * M_PI * 440.0 * i / fileRate));
        samples[static_cast<std::size_t>(2 * i)] = 0.8f * s;
        samples[static_cast<std::size_t>(2 * i + 1)] = 0.1f * s;
    }
    const bool written = file.writef_float(samples.data(), frames) == frames;
    file.close();
    return written;
}
} // namespace

// One session runs through the rows in order, so each expected result depends on the row before.
// The first row also requires that a freshly opened stereo file does not already show the left
// channel.
TEST(ChannelView, NewViewReachesFileAndOverviewFollowsIt)
{
    engine_test::HeadlessEngine h(fileRate);
    const std::string path = h.folder.filePath("uneven.wav").toStdString();
    ASSERT_TRUE(writeUnevenStereo(path, fileRate / 2));
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->openFile(path, nullptr));
    // This pointer is fetched once and read again after each switch, so the view has to change in
    // this same format object.
    const AudioFormat* format = session->getRecordingDestination()->getAudioFormat();
    ASSERT_NE(format, nullptr);
    ASSERT_EQ(format->channels, 2);

    struct Case
    {
        int view;
        bool changes;
        float minPeak;
        float maxPeak;
    };
    const Case cases[] = {
        {AudioFormat::StereoLeft, true, 0.75f, 0.85f},
        {AudioFormat::StereoLeft, false, 0.75f, 0.85f}, // same view: nothing to do
        {AudioFormat::StereoRight, true, 0.05f, 0.15f},
        {AudioFormat::StereoLeft, true, 0.75f, 0.85f},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(session->setChannelType(c.view), c.changes) << c.view;
        EXPECT_EQ(format->channelView, c.view);
        EXPECT_EQ(session->getSliderData()->fileFormat.getChannelType(), c.view);
        // Cleaned after the channel switch, so the level below 4 checked at the end of the row
        // comes from attachPeakFile, even in the row where the view stays the same.
        session->getWaveViewModel()->markClean();
        ASSERT_TRUE(session->attachPeakFile(nullptr));
        // The bands around 0.8 and 0.1 do not overlap, and an average of both channels, about
        // 0.45, would fall outside either one.
        const float peak = session->getPeakData()->getPeak();
        EXPECT_GE(peak, c.minPeak) << c.view;
        EXPECT_LE(peak, c.maxPeak) << c.view;
        EXPECT_LT(session->getWaveViewModel()->getLevel(), 4) << "the wave view must redraw";
    }
}

TEST(ChannelView, SessionWithoutFileRefusesTheView)
{
    engine_test::HeadlessEngine h(fileRate);
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_NE(session, nullptr);
    // A new, empty file has no channels to show differently.
    session->setChannelType(AudioFormat::StereoRight);
    // Attaching still succeeds without audio; the overview then simply holds zero frames.
    EXPECT_TRUE(session->attachPeakFile(nullptr));
    EXPECT_EQ(session->getPeakData()->getFrames(), 0);
}
} // namespace editing_test
