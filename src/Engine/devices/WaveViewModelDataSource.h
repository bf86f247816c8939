#pragma once
// The audio of one file as the waveform overview, the wave view and the
// analysis threads read it: length, channels and float samples by frame range.
//
// Implemented by the file model (FileManager) and by test sources. Callers do
// not own the source. readFloatFrames may be called from the analysis update
// threads and the GUI thread at once; an implementation serialises its own
// reads (the file model takes its mutex). No operation throws; frames outside
// the audio read as zeros.

class WaveViewModelDataSource
{
public:
    virtual ~WaveViewModelDataSource() = default;

    // Frames of the audio as it stands.
    virtual int getFrameCount() = 0;
    // A view frame in the source's frames; sources whose frames are the
    // view's frames return the argument.
    virtual int mapFrame(int frame) { return frame; }
    // Channels of the stored audio (1 or 2; 0 when nothing is open).
    virtual unsigned getChannelCount() { return 1; }
    // Frames represented by one stored frame; 1 for every audio source.
    virtual int getFramesPerStoredFrame() { return 1; }
    // The channel view (AudioFormat::ChannelFormat) that selects the displayed
    // channel of a stereo source.
    virtual int getChannelView() { return 0; }
    // Fills `buffer` with `count` frames from `start`: one value per frame
    // when `singleChannel` is set (the displayed channel or the mix, the
    // other channel of an EGG pair with `eggChannel`), else all channels
    // interleaved. Frames before 0 or after the end are zeros.
    virtual void readFloatFrames(float* buffer, int start, int count, bool singleChannel, bool eggChannel) = 0;
    // Hz; 0 when unknown.
    virtual int getSampleRate() { return 0; }
};
