#pragma once
// One input format a recorder is asked about: sample rate (Hz), channel
// format (AudioFormat::ChannelFormat) and bit-depth type
// (AudioFormat::BitDepthType). A plain value.
struct InputFormatRequest
{
    int sampleRate = 44100;
    int channelFormat = 0;
    int bitDepthType = 0;

    bool operator==(const InputFormatRequest& other) const
    {
        return sampleRate == other.sampleRate && channelFormat == other.channelFormat
               && bitDepthType == other.bitDepthType;
    }
};
