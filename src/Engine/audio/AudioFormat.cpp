/*
 * Keeps a chosen audio format consistent and derives from it what the sound file library, the
 * audio device interfaces and the file model need. Two sizes are kept apart: file figures use the
 * stored channel count and packed samples, device figures use the channel format and the wider
 * device samples. The channel view affects only the policy column and the playback channel count.
 * Bit depth and channel values serve as table indexes, so the tables must follow the order of the
 * enumerators.
 */
#include "audio/AudioFormat.h"

#include <cstring>

namespace
{
// Guards the table lookups below; relies on the three types being numbered without gaps.
bool validType(int32_t bitDepth)
{
    return bitDepth >= AudioFormat::Bits16 && bitDepth <= AudioFormat::Float32;
}
} // namespace

void AudioFormat::set(int32_t rate, int32_t bitDepth, int32_t channelCount, int32_t format)
{
    sampleRate = rate;
    bitDepthType = bitDepth;
    channels = channelCount;
    // For example, StereoLeft with one channel is kept, but with two channels becomes Stereo.
    if (channelCount == 1)
        channelFormat = format == StereoLeft || format == StereoRight ? format : Mono;
    else if (channelCount == 2)
        channelFormat = format == AudioLeftEggRight || format == AudioRightEggLeft ? format : Stereo;
    else
        channelFormat = format;
}

bool AudioFormat::setChannelView(int32_t view)
{
    const int32_t old = channelView;
    // Stored before any return, so the new view holds even when the answer is false.
    channelView = view;
    if (old == view)
        return false;
    auto samePair = [old, view](int32_t a, int32_t b) {
        return (old == a && view == b) || (old == b && view == a);
    };
    // StereoLeft to AudioLeftEggRight answers false, StereoLeft to StereoRight true.
    return !samePair(StereoLeft, AudioLeftEggRight) && !samePair(StereoRight, AudioRightEggLeft);
}

int AudioFormat::getPolicyColumn() const
{
    if (channels == 1)
        return 0;
    if (channels == 2) {
        if (channelView == StereoLeft || channelView == AudioLeftEggRight)
            return 2;
        if (channelView == StereoRight || channelView == AudioRightEggLeft)
            return 3;
        return 1;
    }
    return noPolicyColumn;
}

int AudioFormat::getPlaybackChannelCount() const
{
    if (channels == 1)
        return 1;
    // A range test over the values 2 to 5: each of these views plays a single channel, while Mono
    // and Stereo play both.
    if (channels == 2)
        return channelView >= StereoLeft && channelView <= AudioRightEggLeft ? 1 : 2;
    return 0;
}

int32_t AudioFormat::swapChannel(int32_t value)
{
    switch (value) {
    case StereoLeft: return StereoRight;
    case StereoRight: return StereoLeft;
    case AudioLeftEggRight: return AudioRightEggLeft;
    case AudioRightEggLeft: return AudioLeftEggRight;
    default: return value;
    }
}

int AudioFormat::getDeviceChannelCount() const
{
    // Goes by the format, not by `channels`: one stored channel taken as StereoLeft still needs a
    // device opened with two.
    return channelFormat == Mono ? 1 : 2;
}

int AudioFormat::getBytesPerFrame() const
{
    // Stereo at 24 bits gives 2 * 4 = 8 bytes, not the 6 it takes in the file.
    return getDeviceChannelCount() * deviceBytesPerSample(bitDepthType);
}

int64_t AudioFormat::getBytesPerSecond() const
{
    // The cast comes first so that the whole product is computed in 64 bits. Stereo, 24 bits,
    // 48000 Hz: 2 * 3 * 48000 = 288000.
    return static_cast<int64_t>(channels) * bytesPerSample(bitDepthType) * sampleRate;
}

int AudioFormat::getSoundFileFormat() const
{
    switch (bitDepthType) {
    case Bits24: return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    case Float32: return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    default: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
}

int32_t AudioFormat::bitDepthTypeFromBits(int bits)
{
    if (bits == 32)
        return Float32;
    if (bits == 24)
        return Bits24;
    // Any other number of bits, 8 for instance, falls back to 16.
    return Bits16;
}

int AudioFormat::getPortAudioSampleFormat() const
{
    constexpr int paFloat32 = 1;
    constexpr int paInt16 = 8;
    // Must agree with `deviceBytesPerSample`: both 24-bit and float are requested as 4-byte
    // floats.
    return bitDepthType == Bits24 || bitDepthType == Float32 ? paFloat32 : paInt16;
}

int AudioFormat::getRtAudioSampleFormat() const
{
    constexpr int rtFloat32 = 0x10;
    constexpr int rtSint16 = 2;
    return bitDepthType == Bits24 || bitDepthType == Float32 ? rtFloat32 : rtSint16;
}

void AudioFormat::toSfInfo(SF_INFO& info) const
{
    std::memset(&info, 0, sizeof info);
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = getSoundFileFormat();
}

int AudioFormat::bitsPerSample(int32_t bitDepth)
{
    static const int table[] = {16, 24, 32};
    // An invalid type uses entry 0, the 16-bit one, as the default case in `getSoundFileFormat`
    // does.
    return table[validType(bitDepth) ? bitDepth : 0];
}

int AudioFormat::bytesPerSample(int32_t bitDepth)
{
    static const int table[] = {2, 3, 4};
    return table[validType(bitDepth) ? bitDepth : 0];
}

int AudioFormat::deviceBytesPerSample(int32_t bitDepth)
{
    static const int table[] = {2, 4, 4};
    return table[validType(bitDepth) ? bitDepth : 0];
}

const char* AudioFormat::bitDepthName(int32_t bitDepth)
{
    static const char* const names[] = {"16-bit", "24-bit", "32-bit-float"};
    return validType(bitDepth) ? names[bitDepth] : "unknown bitdepth";
}

const char* AudioFormat::channelFormatName(int32_t format)
{
    static const char* const names[] = {"Mono",        "Stereo",           "StereoLeft",
                                        "StereoRight", "AudioLeftEggRight", "AudioRightEggLeft"};
    return format >= Mono && format <= AudioRightEggLeft ? names[format] : "unknown channelformat";
}
