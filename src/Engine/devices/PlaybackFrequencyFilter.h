#pragma once
// The frequency filters of a file applied to its playback ("Enable Realtime
// Preview"): a linear-phase FIR of `taps` coefficients designed from a gain
// per frequency, run by FFT overlap-save over the samples the playback reads.
//
// The filter keeps no history: every read takes the samples around the
// requested frames from the data source again (half the kernel before and
// after), so the output lines up with the read position, jumps and loops
// need nothing, and the fade controller's ramps act on filtered samples.
//
// design runs on the GUI thread (it allocates and may plan transforms); fill
// runs on the audio output thread, inside the player mutex like the rest of
// the fade controller, and neither allocates nor locks. A filter designed
// for fewer channels than a read asks for passes that read through
// unfiltered.
#include "dsp/AlignedBuffer.h"
#include "dsp/RealFft.h"

#include <functional>
#include <memory>
#include <vector>

class PlaybackDataSource;

class PlaybackFrequencyFilter
{
public:
    // Transform size, kernel length and the frames one transform yields.
    static constexpr int transformSize = 4096;
    static constexpr int taps = 2049;
    static constexpr int halfKernel = (taps - 1) / 2;
    static constexpr int blockFrames = transformSize - taps + 1;

    // Gain is the linear amplitude factor at a frequency in Hz (non-finite
    // and negative values count as 0, values above 4 as 4). Null when there
    // is no gain function, the rate or channel count is not positive, or a
    // transform cannot be set up.
    static std::unique_ptr<PlaybackFrequencyFilter> design(const std::function<double(double)>& gain,
                                                           double sampleRate, int channels);

    // As PlaybackDataSource::fillPlaybackBuffer: sampleCount interleaved
    // samples from `position` (advanced as the source advances it), with the
    // answer of the source's own read.
    bool fill(PlaybackDataSource& source, float* buffer, int sampleCount, int channels, int& position,
              int streamId);

    int channelCount() const { return channels; }
    double getSampleRate() const { return rate; }
    // The kernel's amplitude response at a frequency (for checks).
    double responseAt(double hertz) const;

private:
    PlaybackFrequencyFilter() = default;
    bool fillBlock(PlaybackDataSource& source, float* buffer, int frames, int& position, int streamId);
    // Reads frames [from, from + count) into `out` (interleaved), zeros
    // before frame 0 and past the end of the data.
    void readAround(PlaybackDataSource& source, float* out, int from, int count, int streamId);

    int channels = 0;
    double rate = 0.0;
    dsp::RealFft<float> fft;
    // Kernel spectrum: transformSize + 2 floats (re, im pairs).
    dsp::AlignedBuffer<float> kernelSpectrum;
    // Interleaved input window: transformSize frames.
    dsp::AlignedBuffer<float> window;
    dsp::AlignedBuffer<float> channelInput;
    dsp::AlignedBuffer<float> spectrum;
    dsp::AlignedBuffer<float> channelOutput;
    std::vector<float> kernel;
};
