#pragma once
// The state of one sounding sine voice of a SineVoiceBank: phase, envelope
// place and a running glide. Owned by the bank; a plain value, touched only
// under the bank owner's lock or on the audio thread that renders it.
struct SineVoice
{
    int id = 0;
    // Frequency / sample rate.
    double relativeFrequency = 0.0;
    // Radians, kept within one turn.
    double phase = 0.0;
    // Attack and decay below the bank's attackDecayLength, sustain from
    // there on; while released, the index into the release table.
    int envelopePosition = 0;
    bool released = false;
    int glideRemaining = 0;
    double glideStartFrequency = 0.0;
    // The glide's phase in samples × Hz (2π of it is one sample-rate worth).
    double glidePhase = 0.0;
    double glideFrequency = 0.0;
    // Hz per sample.
    double glideSlope = 0.0;
    // false: first channel, true: second.
    bool secondChannel = false;
};
