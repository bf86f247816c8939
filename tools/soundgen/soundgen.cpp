// Writes the speaker test sound as Ogg Vorbis, stereo, 44100 Hz, 2.4 s:
// a soft chime (A4 with two overtones) on the left channel, the same on the
// right, then on both, so the user hears that each speaker works. Every
// sample is computed from the formula below, so the output depends only on
// libsndfile's Vorbis encoder. Exit code 1 when the file cannot be written.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr int rate = 44100;
constexpr double noteSeconds = 0.7;
constexpr double gapSeconds = 0.1;

// One chime: quick attack, exponential decay, ends in silence.
double chime(double t)
{
    if (t < 0.0 || t >= noteSeconds)
        return 0.0;
    const double attack = std::min(1.0, t / 0.01);
    const double release = std::min(1.0, (noteSeconds - t) / 0.05);
    const double envelope = attack * release * std::exp(-4.0 * t);
    const double w = 2.0 * M_PI * 440.0 * t;
    return 0.3 * envelope * (std::sin(w) + 0.35 * std::sin(2.0 * w) + 0.15 * std::sin(3.0 * w));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sonvela_soundgen <output .ogg>\n");
        return 2;
    }
    const double step = noteSeconds + gapSeconds;
    const int frames = static_cast<int>(3 * step * rate);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const int note = static_cast<int>(t / step);
        const double value = chime(t - note * step);
        const bool left = note == 0 || note == 2;
        const bool right = note == 1 || note == 2;
        samples[2 * static_cast<size_t>(i)] = static_cast<float>(left ? value : 0.0);
        samples[2 * static_cast<size_t>(i) + 1] = static_cast<float>(right ? value : 0.0);
    }

    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(argv[1], SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], sf_strerror(nullptr));
        return 1;
    }
    double quality = 0.4;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    const sf_count_t written = sf_writef_float(file, samples.data(), frames);
    const bool ok = written == frames && sf_close(file) == 0;
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s (%d frames)\n", argv[1], frames);
    return 0;
}
