/*
 * Shapes the spectrum of playback samples as they are read. design turns a gain curve into a
 * windowed kernel and stores its spectrum; fill then cuts each request into blocks, and fillBlock
 * reads the block with its surroundings, multiplies spectra channel by channel and writes the
 * result over the caller's buffer. The work buffers are allocated in design and reused by every
 * block, so one filter can serve only one fill at a time. The source's own read of the block moves
 * the play position; the reads around it use a copy.
 */
#include "devices/PlaybackFrequencyFilter.h"

#include "devices/PlaybackDataSource.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>

namespace
{
constexpr double filterPi = 3.14159265358979323846;
constexpr double highestGain = 4.0;

double boundedGain(double g)
{
    // The finite test comes first, so positive infinity gives 0 and not the upper limit.
    if (!std::isfinite(g) || g <= 0.0)
        return 0.0;
    return std::min(g, highestGain);
}
} // namespace

std::unique_ptr<PlaybackFrequencyFilter> PlaybackFrequencyFilter::design(const std::function<double(double)>& gain,
                                                                         double sampleRate, int channelCount)
{
    // Writing the rate test as a negated comparison also rejects NaN, which would pass a plain
    // test for zero or less.
    if (!gain || !(sampleRate > 0.0) || !std::isfinite(sampleRate) || channelCount <= 0 || channelCount > 32)
        return nullptr;
    std::unique_ptr<PlaybackFrequencyFilter> filter(new PlaybackFrequencyFilter);
    filter->channels = channelCount;
    filter->rate = sampleRate;
    if (!filter->fft.init(transformSize, true))
        return nullptr;
    // A real transform of 4096 samples has 2049 distinct bins, stored as 4098 floats; hence the
    // transformSize + 2 in the spectrum buffers.
    const int bins = transformSize / 2 + 1;
    if (!filter->kernelSpectrum.resize(transformSize + 2) || !filter->window.resize(transformSize * channelCount) ||
        !filter->channelInput.resize(transformSize) || !filter->spectrum.resize(transformSize + 2) ||
        !filter->channelOutput.resize(transformSize))
        return nullptr;

    // The wanted response as a zero-phase spectrum, back to an impulse
    // centred on sample 0, cut to the kernel length with a Hann window and
    // delayed by half the kernel (linear phase).
    float* wanted = filter->spectrum.data();
    // Bin k stands for k × rate / 4096 Hz. At 48000 Hz, bin 1 is about 11.7 Hz and bin 2048 is
    // 24000 Hz, half the rate.
    for (int k = 0; k < bins; ++k) {
        wanted[2 * k] = static_cast<float>(boundedGain(gain(k * sampleRate / transformSize)));
        wanted[2 * k + 1] = 0.0f;
    }
    float* impulse = filter->channelOutput.data();
    filter->fft.inverse(wanted, impulse);
    filter->kernel.assign(taps, 0.0f);
    for (int m = 0; m < taps; ++m) {
        const int lag = m - halfKernel;
        // Negative lags sit at the end of the circular impulse: m = 0 has lag −1024 and reads
        // index 3072, while m = 1024 reads index 0.
        const int index = lag >= 0 ? lag : lag + transformSize;
        // The offsets of one keep the outermost taps above zero. The centre tap, m = 1024, gets
        // cos(π) and so the full weight 1.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * filterPi * (m + 1) / (taps + 1));
        filter->kernel[static_cast<std::size_t>(m)] =
            static_cast<float>(impulse[index] / transformSize * hann);
    }
    float* padded = filter->channelInput.data();
    std::fill(padded, padded + transformSize, 0.0f);
    std::copy(filter->kernel.begin(), filter->kernel.end(), padded);
    // The kernel is padded with zeros to the transform size so that its spectrum can be multiplied
    // bin by bin with that of a window.
    filter->fft.forward(padded, filter->kernelSpectrum.data());
    std::fill(padded, padded + transformSize, 0.0f);
    return filter;
}

double PlaybackFrequencyFilter::responseAt(double hertz) const
{
    std::complex<double> sum = 0.0;
    const double omega = 2.0 * filterPi * hertz / rate;
    // Sums the Fourier series of the finished kernel directly, so the result includes the
    // smoothing caused by the cut and the Hann window, unlike the gain passed to design.
    for (int m = 0; m < taps; ++m)
        sum += static_cast<double>(kernel[static_cast<std::size_t>(m)]) * std::polar(1.0, -omega * (m - halfKernel));
    return std::abs(sum);
}

bool PlaybackFrequencyFilter::fill(PlaybackDataSource& source, float* buffer, int sampleCount, int channelCount,
                                   int& position, int streamId)
{
    // Any other channel count would not fit the interleaved work buffers. Empty requests also go
    // straight to the source, which decides the answer.
    if (channelCount != channels || !buffer || sampleCount <= 0)
        return source.fillPlaybackBuffer(buffer, sampleCount, position, streamId);
    const int frames = sampleCount / channels;
    bool more = true;
    for (int done = 0; done < frames;) {
        // A request for 5000 frames runs as blocks of 2048, 2048 and 904. The answer returned is
        // that of the last block.
        const int count = std::min(blockFrames, frames - done);
        more = fillBlock(source, buffer + static_cast<std::ptrdiff_t>(done) * channels, count, position, streamId);
        done += count;
    }
    // Samples beyond whole frames (never asked for by the controller).
    const int rest = sampleCount - frames * channels;
    if (rest > 0)
        std::fill(buffer + frames * channels, buffer + sampleCount, 0.0f);
    return more;
}

void PlaybackFrequencyFilter::readAround(PlaybackDataSource& source, float* out, int from, int count, int streamId)
{
    int skipped = 0;
    if (from < 0) {
        // From frame −24 with a count of 1024, 24 frames are zeroed and 1000 are read from frame
        // 0. A range wholly before frame 0 causes no read.
        skipped = std::min(count, -from);
        std::fill(out, out + static_cast<std::ptrdiff_t>(skipped) * channels, 0.0f);
    }
    // The source advances the position it is given, so it gets this local one and the play
    // position stays put.
    int at = from + skipped;
    if (count > skipped)
        source.fillPlaybackBuffer(out + static_cast<std::ptrdiff_t>(skipped) * channels, (count - skipped) * channels,
                                  at, streamId);
}

bool PlaybackFrequencyFilter::fillBlock(PlaybackDataSource& source, float* buffer, int frames, int& position,
                                        int streamId)
{
    // Must be saved before the read below moves position, because both surrounding reads are
    // placed relative to the block's first frame.
    const int start = position;
    // The source's own read decides how far the position moves and whether
    // playback goes on.
    const bool more = source.fillPlaybackBuffer(buffer, frames * channels, position, streamId);

    // Window: half a kernel before, the block, half a kernel after.
    float* w = window.data();
    readAround(source, w, start - halfKernel, halfKernel, streamId);
    // The unfiltered block has to be copied now, since the output loop overwrites buffer one
    // channel after another.
    std::memcpy(w + static_cast<std::ptrdiff_t>(halfKernel) * channels, buffer,
                sizeof(float) * static_cast<std::size_t>(frames * channels));
    readAround(source, w + static_cast<std::ptrdiff_t>(halfKernel + frames) * channels, start + frames, halfKernel,
               streamId);
    // At most 2048 + 2 × 1024 = 4096 frames, exactly one transform. This holds because fill limits
    // a block to blockFrames.
    const int used = frames + 2 * halfKernel;

    const int bins = transformSize / 2 + 1;
    const float* h = kernelSpectrum.data();
    // A forward and inverse pair multiplies the samples by the transform size; this factor undoes
    // it.
    const float scale = 1.0f / transformSize;
    for (int c = 0; c < channels; ++c) {
        float* x = channelInput.data();
        for (int n = 0; n < used; ++n)
            x[n] = w[static_cast<std::ptrdiff_t>(n) * channels + c];
        // A short block leaves a tail from the previous channel's or block's samples: 904 frames
        // use 2952 places, and the rest must be zero.
        std::fill(x + used, x + transformSize, 0.0f);
        float* s = spectrum.data();
        fft.forward(x, s);
        for (int k = 0; k < bins; ++k) {
            // Complex product of the input and kernel bins. Both parts are computed before either
            // is stored, as each needs the old values.
            const float re = s[2 * k] * h[2 * k] - s[2 * k + 1] * h[2 * k + 1];
            const float im = s[2 * k] * h[2 * k + 1] + s[2 * k + 1] * h[2 * k];
            s[2 * k] = re;
            s[2 * k + 1] = im;
        }
        float* y = channelOutput.data();
        // The block starts at window frame 1024 and the kernel delays by 1024, so its first result
        // is at 2048 and a full block ends at 4095, the last sample.
        fft.inverse(s, y);
        // Circular convolution is exact from sample taps - 1 on; that sample
        // is the output at the block's first frame.
        for (int j = 0; j < frames; ++j)
            buffer[static_cast<std::ptrdiff_t>(j) * channels + c] = y[taps - 1 + j] * scale;
    }
    return more;
}
