#pragma once
// The format of recorded or opened audio as the user chooses it: sample rate,
// bit depth, the channels stored and what they mean, including the two
// electroglottograph (EGG) layouts in which one channel of a stereo input
// carries the EGG signal.
//
// Used by the engine, the recorders, the recording settings page and the file
// model. A plain value; no operation fails. Not shared between threads
// without the owner's lock.
#include <sndfile.h>

#include <cstdint>

struct AudioFormat
{
    enum BitDepthType : int32_t
    {
        Bits16 = 0,
        Bits24 = 1,
        Float32 = 2
    };
    enum ChannelFormat : int32_t
    {
        Mono = 0,
        Stereo = 1,
        StereoLeft = 2,
        StereoRight = 3,
        AudioLeftEggRight = 4,
        AudioRightEggLeft = 5
    };
    // The column of the file model's policy table that no policy fills.
    static constexpr int noPolicyColumn = 7;

    int32_t sampleRate = 0; // Hz; 0 = not set
    int32_t bitDepthType = Bits16;
    int32_t channels = 0; // 0 unknown, 1 or 2
    int32_t channelView = Mono;
    int32_t channelFormat = Mono;

    bool operator==(const AudioFormat& other) const
    {
        return sampleRate == other.sampleRate && bitDepthType == other.bitDepthType && channels == other.channels
               && channelView == other.channelView && channelFormat == other.channelFormat;
    }
    bool operator!=(const AudioFormat& other) const { return !(*this == other); }

    // Stores rate, type and channels; the channel format is made to fit the
    // channel count (1 channel keeps only StereoLeft/StereoRight, else Mono;
    // 2 channels keep only the EGG layouts, else Stereo; 0 stores it as
    // given). The channel view is left alone.
    void set(int32_t rate, int32_t bitDepth, int32_t channelCount, int32_t format);
    // Stores the view; false when nothing changes for analysis and playback
    // (same view, or StereoLeft <-> AudioLeftEggRight, StereoRight <->
    // AudioRightEggLeft).
    bool setChannelView(int32_t view);

    int getPolicyColumn() const;
    int getPlaybackChannelCount() const;
    // 2 <-> 3, 4 <-> 5; other values unchanged.
    static int32_t swapChannel(int32_t value);
    int getDeviceChannelCount() const;
    int getBytesPerFrame() const;
    int64_t getBytesPerSecond() const;
    int getSoundFileFormat() const;
    static int32_t bitDepthTypeFromBits(int bits);
    int getPortAudioSampleFormat() const;
    int getRtAudioSampleFormat() const;
    // Zeroed, then rate, channels and the WAV recording format.
    void toSfInfo(SF_INFO& info) const;

    // Per bit-depth type; out-of-range types answer as 16-bit.
    static int bitsPerSample(int32_t bitDepth);
    static int bytesPerSample(int32_t bitDepth);
    // 24-bit input arrives from the device as 32-bit float.
    static int deviceBytesPerSample(int32_t bitDepth);

    // Names for logs ("unknown bitdepth" / "unknown channelformat" outside).
    static const char* bitDepthName(int32_t bitDepth);
    static const char* channelFormatName(int32_t format);
};
