#pragma once
// Receives a finished generated sound, block by block in order (each at most
// the generator's block length, mono, single precision), from
// SoundGenerator::generate on the generating thread. A sound whose
// generation was cancelled or failed never reaches the sink, so whatever the
// sink inserts is always a whole sound. The file-insert command implements
// it; tests collect the samples.
class GeneratedSoundSink
{
public:
    virtual ~GeneratedSoundSink();
    virtual void consumeBlock(const float* samples, int count) = 0;
};
