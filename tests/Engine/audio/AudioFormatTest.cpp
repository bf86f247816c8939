// Audio format descriptors: channel-format fitting, channel views, policy
// columns, byte counts and the format codes handed to the libraries.
#include "audio/AudioFormat.h"
#include "audio/WaveFormat.h"

#include <gtest/gtest.h>

namespace
{
// The raw numbers in the rows are channel formats. A given format is kept when it suits the
// channel count and replaced when it does not: one channel turns 4 into Mono but keeps 2 and 3,
// and two channels turn 3 and 0 into Stereo but keep 5.
TEST(AudioFormat, SetFitsTheChannelFormatToTheChannelCount)
{
    struct Case
    {
        int channels, givenFormat, storedFormat;
    };
    const Case cases[] = {
        {1, 4, AudioFormat::Mono},         {1, 2, AudioFormat::StereoLeft},
        {1, 3, AudioFormat::StereoRight},  {2, 3, AudioFormat::Stereo},
        {2, 5, AudioFormat::AudioRightEggLeft}, {2, 0, AudioFormat::Stereo},
        {0, 3, AudioFormat::StereoRight},  {0, 0, AudioFormat::Mono},
    };
    for (const Case& c : cases) {
        AudioFormat format;
        // No row expects AudioLeftEggRight, so a set that failed to store the channel format would
        // fail in every row.
        format.channelFormat = AudioFormat::AudioLeftEggRight;
        format.channelView = AudioFormat::StereoRight;
        format.set(44100, 1, c.channels, c.givenFormat);
        EXPECT_EQ(format.channelFormat, c.storedFormat) << c.channels << " " << c.givenFormat;
        EXPECT_EQ(format.sampleRate, 44100);
        EXPECT_EQ(format.bitDepthType, 1);
        EXPECT_EQ(format.channelView, AudioFormat::StereoRight); // untouched
    }
}

TEST(AudioFormat, ChannelViewChangesThatMatter)
{
    struct Case
    {
        int from, to;
        bool matters;
    };
    // Views 2 and 4 count as the same, and so do 3 and 5, in both directions. A change from 1 to 0
    // matters although both views give column 1 in the table of the next test, so the answer is
    // not simply a comparison of policy columns.
    const Case cases[] = {
        {2, 4, false}, {4, 2, false}, {3, 5, false}, {5, 3, false}, {2, 3, true},
        {2, 2, false}, {1, 0, true},  {4, 5, true},  {1, 4, true},
    };
    for (const Case& c : cases) {
        AudioFormat format;
        format.channelView = c.from;
        EXPECT_EQ(format.setChannelView(c.to), c.matters) << c.from << " -> " << c.to;
        // The new view is stored even when the answer is false.
        EXPECT_EQ(format.channelView, c.to);
    }
}

TEST(AudioFormat, ColumnsAndCountsPerView)
{
    struct Case
    {
        int channels, view, column, playbackChannels;
    };
    // The channel count decides first: no channels give column 7, and one channel gives column 0
    // even with view 3. With two channels the view picks the column, and views 2 to 5 play a
    // single channel.
    const Case cases[] = {
        {0, 0, 7, 0}, {1, 3, 0, 1}, {2, 0, 1, 2}, {2, 1, 1, 2}, {2, 2, 2, 1},
        {2, 4, 2, 1}, {2, 3, 3, 1}, {2, 5, 3, 1},
    };
    for (const Case& c : cases) {
        AudioFormat format;
        format.channels = c.channels;
        format.channelView = c.view;
        EXPECT_EQ(format.getPolicyColumn(), c.column) << c.channels << "/" << c.view;
        EXPECT_EQ(format.getPlaybackChannelCount(), c.playbackChannels) << c.channels << "/" << c.view;
    }
    // Swapping twice has to give back each of the views 0 to 5; the pairs are 2 with 3 and 4 with
    // 5.
    for (int v = 0; v < 6; ++v)
        EXPECT_EQ(AudioFormat::swapChannel(AudioFormat::swapChannel(v)), v);
    EXPECT_EQ(AudioFormat::swapChannel(2), 3);
    EXPECT_EQ(AudioFormat::swapChannel(5), 4);
    EXPECT_EQ(AudioFormat::swapChannel(1), 1);
}

TEST(AudioFormat, BytesAndLibraryFormats)
{
    AudioFormat format;
    format.set(48000, AudioFormat::Bits24, 1, AudioFormat::StereoLeft);
    // One stored channel taken from a stereo pair still needs both device channels. A device frame
    // is therefore 2 x 4 = 8 bytes, while the stored stream counts 1 channel x 3 bytes at 48000
    // frames.
    EXPECT_EQ(format.getDeviceChannelCount(), 2);
    EXPECT_EQ(format.getBytesPerFrame(), 8); // 24-bit arrives as float
    EXPECT_EQ(format.getBytesPerSecond(), 48000 * 3);
    EXPECT_EQ(format.getSoundFileFormat(), 0x10003);
    EXPECT_EQ(format.getPortAudioSampleFormat(), 1);
    EXPECT_EQ(format.getRtAudioSampleFormat(), 0x10);

    format.set(44100, AudioFormat::Bits16, 1, AudioFormat::Mono);
    // Plain mono opens one device channel, so a 16-bit frame is 2 bytes.
    EXPECT_EQ(format.getBytesPerFrame(), 2);
    EXPECT_EQ(format.getSoundFileFormat(), 0x10002);
    EXPECT_EQ(format.getPortAudioSampleFormat(), 8);
    EXPECT_EQ(format.getRtAudioSampleFormat(), 2);

    format.set(96000, AudioFormat::Float32, 2, AudioFormat::Stereo);
    EXPECT_EQ(format.getBytesPerSecond(), 96000LL * 2 * 4);
    SF_INFO info;
    // A stale count shows that toSfInfo clears the frames. The other fields start uninitialised,
    // so the ones checked below must be written by the call.
    info.frames = 99;
    format.toSfInfo(info);
    EXPECT_EQ(info.frames, 0);
    EXPECT_EQ(info.samplerate, 96000);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.format, 0x10006);

    EXPECT_EQ(AudioFormat::bitDepthTypeFromBits(32), 2);
    EXPECT_EQ(AudioFormat::bitDepthTypeFromBits(24), 1);
    // A depth of 8 bits falls back to type 0.
    EXPECT_EQ(AudioFormat::bitDepthTypeFromBits(8), 0);
    EXPECT_STREQ(AudioFormat::bitDepthName(2), "32-bit-float");
    EXPECT_STREQ(AudioFormat::bitDepthName(3), "unknown bitdepth");
    EXPECT_STREQ(AudioFormat::channelFormatName(4), "AudioLeftEggRight");
    EXPECT_STREQ(AudioFormat::channelFormatName(-1), "unknown channelformat");
}

TEST(WaveFormat, DescribeAndPortAudioFormat)
{
    const WaveFormat format(2, 44100, 24);
    EXPECT_EQ(format.describe(), "Channels: 2\nSamplesPerSec: 44100\nBitsPerSample: 24\n");
    // Here 24 bits map to the library's packed 24-bit code 4, whereas AudioFormat above hands
    // 24-bit sound over as float, code 1.
    EXPECT_EQ(format.getPortAudioSampleFormat(), 4);
    EXPECT_EQ(WaveFormat(1, 8000, 32).getPortAudioSampleFormat(), 1);
    // A format with zero bits gets code 8, the same as 16-bit sound.
    EXPECT_EQ(WaveFormat().getPortAudioSampleFormat(), 8);
    EXPECT_EQ(WaveFormat(), WaveFormat(0, 0, 0));
}
} // namespace
