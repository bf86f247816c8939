#pragma once
// Test helper: a deterministic set of voice-like signals with their true
// pitch, and the scores a pitch tracker gets on it. Shared by the accuracy
// test and the comparison program under bench/, so that both measure the
// same signals with the same rules.
//
// Every item is 44.1 kHz mono: a silent stretch, a voiced stretch and a
// noise-only stretch. The voice is a harmonic series (every harmonic below
// 8 kHz) under the formants of a vowel, with vibrato up to +-110
// cents at 5-7 Hz, and one of: a steady pitch, a glide of a fifth, an octave
// leap, cycle-to-cycle jitter, a fundamental 20 dB weaker, no fundamental at
// all, or period doubling (creak). White noise at 0, 5, 10 or 20 dB SNR (or
// none) lies over the voiced and the noise-only stretch. Everything follows
// from the seed.
//
// For creak both the cycle's pitch and the pitch of a pair of cycles (an
// octave lower) count as right.
//
// A frame is judged by the samples its tracker looks at (centre +- half
// window): voiced when all of them are voiced and no leap lies inside (the
// truth is the pitch at the centre), noise-only or silent when all are,
// otherwise not counted.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace pitch_test_set
{

constexpr int sampleRate = 44100;
constexpr double pi = 3.14159265358979323846;
constexpr double clean = std::numeric_limits<double>::infinity();
// Harmonics stop here: above it a voice has next to no energy, and the
// synthesis stays fast.
constexpr double highestHarmonicHz = 8000.0;

enum class Shape
{
    Steady,
    Glide,
    OctaveLeap,
    Jitter,
    WeakFundamental,
    MissingFundamental,
    Creak,
    NoiseBand // no voice: a narrow band of noise, like a fricative
};

enum SampleKind : uint8_t
{
    Silent = 0,
    Voiced = 1,
    NoiseOnly = 2
};

inline const char* shapeName(Shape shape)
{
    switch (shape) {
    case Shape::Steady: return "steady";
    case Shape::Glide: return "glide";
    case Shape::OctaveLeap: return "leap";
    case Shape::Jitter: return "jitter";
    case Shape::WeakFundamental: return "weak-f1";
    case Shape::MissingFundamental: return "no-f1";
    case Shape::Creak: return "creak";
    case Shape::NoiseBand: return "noise band";
    }
    return "?";
}

struct Item
{
    std::string name;
    Shape shape = Shape::Steady;
    double baseHz = 0.0;
    double snrDb = clean;
    std::vector<float> samples;
    std::vector<float> truth; // Hz per sample, 0 outside the voice
    std::vector<uint8_t> kind;
    int leapSample = -1;
    double vibratoCents = 0.0;
};

struct Vowel
{
    const char* name;
    double formants[4];
    double bandwidths[4];
};

// Formants of an adult voice (the upper ones rise with the pitch in real
// singing, which the set leaves out: a fixed envelope is the harder case).
inline const Vowel* vowels()
{
    static const Vowel table[] = {
        {"a", {730, 1090, 2440, 3400}, {90, 110, 160, 250}},
        {"i", {270, 2290, 3010, 3700}, {60, 100, 150, 250}},
        {"u", {300, 870, 2240, 3300}, {60, 90, 150, 250}},
        {"e", {530, 1840, 2480, 3500}, {70, 100, 150, 250}},
        {"o", {570, 840, 2410, 3300}, {80, 90, 150, 250}},
    };
    return table;
}
constexpr int vowelCount = 5;
// Indices into vowels(), for recipes written out by hand.
enum VowelIndex
{
    A = 0,
    I = 1,
    U = 2,
    E = 3,
    O = 4
};

// Linear amplitude of the vowel's envelope at a frequency: a sum of
// resonances over a -6 dB/octave source.
inline double envelope(const Vowel& vowel, double hertz, double harmonic)
{
    double sum = 0.02;
    for (int i = 0; i < 4; ++i) {
        const double d = (hertz - vowel.formants[i]) / (0.5 * vowel.bandwidths[i]);
        sum += (i == 0 ? 1.0 : 0.7) / (1.0 + d * d);
    }
    return sum / harmonic;
}

struct Recipe
{
    Shape shape;
    double baseHz;
    double snrDb;
    int vowel;
    double vibratoCents;
    double vibratoHz;
    double levelDb; // RMS of the voice
    bool upward;    // glide and leap direction
};

inline Item synthesize(const Recipe& r, std::mt19937& random)
{
    const int silent = sampleRate * 15 / 100;
    const int voiced = sampleRate;
    const int noiseOnly = sampleRate / 4;
    const int total = silent + voiced + noiseOnly;
    Item item;
    item.shape = r.shape;
    item.baseHz = r.baseHz;
    item.snrDb = r.snrDb;
    item.vibratoCents = r.vibratoCents;
    item.samples.assign(static_cast<std::size_t>(total), 0.0f);
    item.truth.assign(static_cast<std::size_t>(total), 0.0f);
    item.kind.assign(static_cast<std::size_t>(total), Silent);
    char name[160];
    std::snprintf(name, sizeof name, "%s %.0f Hz /%s/ vib %.0fc@%.1fHz snr %s", shapeName(r.shape), r.baseHz,
                  vowels()[r.vowel].name, r.vibratoCents, r.vibratoHz,
                  std::isinf(r.snrDb) ? "clean" : std::to_string(int(r.snrDb)).c_str());
    item.name = name;

    const Vowel& vowel = vowels()[r.vowel];
    std::normal_distribution<double> unit(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const double vibratoPhase = 2.0 * pi * uniform(random);
    if (r.shape == Shape::OctaveLeap)
        item.leapSample = silent + voiced / 2;

    std::vector<double> voice(static_cast<std::size_t>(voiced));
    std::vector<double> amplitudes;
    double phase = 2.0 * pi * uniform(random);
    double cycleFactor = 1.0; // jitter of the current cycle
    double lastCycle = std::floor(phase / (2.0 * pi));
    for (int i = 0; i < voiced; ++i) {
        const double t = double(i) / sampleRate;
        double cents = r.vibratoCents * std::sin(2.0 * pi * r.vibratoHz * t + vibratoPhase);
        if (r.shape == Shape::Glide)
            cents += (r.upward ? 1.0 : -1.0) * 702.0 * (t / (double(voiced) / sampleRate));
        if (r.shape == Shape::OctaveLeap && i >= voiced / 2)
            cents += r.upward ? 1200.0 : -1200.0;
        const double f0 = r.baseHz * std::pow(2.0, cents / 1200.0) * cycleFactor;
        item.truth[static_cast<std::size_t>(silent + i)] = static_cast<float>(f0);
        item.kind[static_cast<std::size_t>(silent + i)] = Voiced;

        const int harmonics = std::max(1, static_cast<int>(std::min(0.45 * sampleRate, highestHarmonicHz) / f0));
        if (i % 32 == 0 || static_cast<int>(amplitudes.size()) < harmonics) {
            amplitudes.assign(static_cast<std::size_t>(harmonics), 0.0);
            for (int h = 1; h <= harmonics; ++h)
                amplitudes[static_cast<std::size_t>(h - 1)] = envelope(vowel, h * f0, h);
            if (r.shape == Shape::WeakFundamental)
                amplitudes[0] *= 0.1;
            if (r.shape == Shape::MissingFundamental)
                amplitudes[0] = 0.0;
        }
        // sin(h phase) by the Chebyshev recurrence, odd and even harmonics
        // as two independent chains of step 2.
        const double s1 = std::sin(phase);
        const double c1 = std::cos(phase);
        const double twiceCos2 = 2.0 * (2.0 * c1 * c1 - 1.0);
        double oddPrevious = -s1;        // sin(-phase)
        double odd = s1;                 // sin(phase)
        double evenPrevious = 0.0;       // sin(0)
        double even = 2.0 * s1 * c1;     // sin(2 phase)
        double v = 0.0;
        for (int h = 1; h <= harmonics; h += 2) {
            v += amplitudes[static_cast<std::size_t>(h - 1)] * odd;
            const double nextOdd = twiceCos2 * odd - oddPrevious;
            oddPrevious = odd;
            odd = nextOdd;
            if (h + 1 <= harmonics)
                v += amplitudes[static_cast<std::size_t>(h)] * even;
            const double nextEven = twiceCos2 * even - evenPrevious;
            evenPrevious = even;
            even = nextEven;
        }
        if (r.shape == Shape::Creak)
            v *= 1.0 - 0.35 * (0.5 + 0.5 * std::cos(0.5 * phase)); // every other cycle weaker
        voice[static_cast<std::size_t>(i)] = v;
        phase += 2.0 * pi * f0 / sampleRate;
        const double cycle = std::floor(phase / (2.0 * pi));
        if (cycle != lastCycle) {
            lastCycle = cycle;
            if (r.shape == Shape::Jitter)
                cycleFactor = std::clamp(1.0 + 0.01 * unit(random), 0.97, 1.03);
        }
        // Keep the phase small without disturbing the half-rate creak.
        if (phase > 4.0 * pi * 64.0)
            phase -= 4.0 * pi * 64.0;
    }
    // Short fades, so that the voice starts and ends like a voice.
    const int fade = sampleRate / 100;
    for (int i = 0; i < fade; ++i) {
        const double g = 0.5 - 0.5 * std::cos(pi * i / fade);
        voice[static_cast<std::size_t>(i)] *= g;
        voice[static_cast<std::size_t>(voiced - 1 - i)] *= g;
    }
    double energy = 0.0;
    for (double v : voice)
        energy += v * v;
    const double rms = std::sqrt(energy / voiced);
    const double gain = std::pow(10.0, r.levelDb / 20.0) / std::max(rms, 1e-12);
    const double noiseSigma = std::isinf(r.snrDb) ? 0.0 : std::pow(10.0, (r.levelDb - r.snrDb) / 20.0);
    for (int i = 0; i < voiced; ++i)
        item.samples[static_cast<std::size_t>(silent + i)] = static_cast<float>(voice[static_cast<std::size_t>(i)] * gain);
    for (int i = silent + voiced; i < total; ++i)
        item.kind[static_cast<std::size_t>(i)] = noiseSigma > 0.0 ? NoiseOnly : Silent;
    if (noiseSigma > 0.0)
        for (int i = silent; i < total; ++i)
            item.samples[static_cast<std::size_t>(i)] += static_cast<float>(noiseSigma * unit(random));
    for (float& s : item.samples)
        s = std::clamp(s, -1.0f, 1.0f);
    return item;
}

// A narrow band of noise alone (a hiss like /s/ or /sh/), all of it
// noise-only: many sinusoids of random frequency inside the band and random
// phase, at a level like the voices'. Its autocorrelation repeats at the
// band's centre period for as long as the band is narrow, which is what
// tempts a tracker to call it voiced.
inline Item noiseBand(double centreHz, double widthHz, std::mt19937& random)
{
    const int total = sampleRate;
    const int components = 96;
    Item item;
    item.shape = Shape::NoiseBand;
    item.snrDb = -std::numeric_limits<double>::infinity();
    item.samples.assign(static_cast<std::size_t>(total), 0.0f);
    item.truth.assign(static_cast<std::size_t>(total), 0.0f);
    item.kind.assign(static_cast<std::size_t>(total), NoiseOnly);
    char name[160];
    std::snprintf(name, sizeof name, "%s %.0f Hz wide at %.0f Hz", shapeName(item.shape), widthHz, centreHz);
    item.name = name;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> sum(static_cast<std::size_t>(total), 0.0);
    for (int c = 0; c < components; ++c) {
        const double hertz = centreHz + widthHz * (uniform(random) - 0.5);
        const double step = 2.0 * pi * hertz / sampleRate;
        // A rotating phasor, so that the set stays quick to make.
        const double stepCos = std::cos(step);
        const double stepSin = std::sin(step);
        const double phase = 2.0 * pi * uniform(random);
        double re = std::cos(phase);
        double im = std::sin(phase);
        for (int i = 0; i < total; ++i) {
            sum[static_cast<std::size_t>(i)] += im;
            const double nextRe = re * stepCos - im * stepSin;
            im = re * stepSin + im * stepCos;
            re = nextRe;
        }
    }
    const double levelDb = -26.0 + 12.0 * uniform(random);
    const double gain = std::pow(10.0, levelDb / 20.0) / std::sqrt(0.5 * components);
    for (int i = 0; i < total; ++i)
        item.samples[static_cast<std::size_t>(i)] = static_cast<float>(std::clamp(sum[static_cast<std::size_t>(i)] * gain, -1.0, 1.0));
    return item;
}

// The whole set: every fundamental from 80 to 1000 Hz at every noise level,
// the shapes taking turns, plus creak at low pitches.
inline std::vector<Item> makeSet(uint32_t seed)
{
    static const double fundamentals[] = {80, 100, 130, 165, 210, 260, 330, 420, 520, 650, 700, 800, 900, 1000};
    static const double snrs[] = {clean, 20, 10, 5, 0};
    static const Shape shapes[] = {Shape::Steady, Shape::Glide, Shape::OctaveLeap, Shape::Jitter,
                                   Shape::WeakFundamental, Shape::MissingFundamental};
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<Item> set;
    int turn = 0;
    auto add = [&](Shape shape, double f0, double snr) {
        Recipe r;
        r.shape = shape;
        r.baseHz = f0;
        r.snrDb = snr;
        r.vowel = static_cast<int>(uniform(random) * vowelCount) % vowelCount;
        r.vibratoCents = 110.0 * uniform(random);
        r.vibratoHz = 5.0 + 2.0 * uniform(random);
        r.levelDb = -26.0 + 12.0 * uniform(random);
        // Glides and leaps stay between 70 and 1100 Hz.
        r.upward = f0 < 400.0 ? true : (f0 > 600.0 ? false : uniform(random) < 0.5);
        set.push_back(synthesize(r, random));
    };
    for (double f0 : fundamentals)
        for (double snr : snrs)
            add(shapes[turn++ % 6], f0, snr);
    for (double f0 : {85.0, 110.0, 150.0, 200.0})
        for (double snr : {clean, 20.0, 10.0})
            add(Shape::Creak, f0, snr);
    for (double centre : {2500.0, 6000.0})
        for (double width : {200.0, 500.0})
            set.push_back(noiseBand(centre, width, random));
    return set;
}

// The kinds of voice the figures are given for; an item is of several
// (a weak fundamental at 100 Hz, 5 dB SNR is also a low bass and noisy).
enum class Kind
{
    HighSoprano, // 650 Hz and above
    LowBass,     // 110 Hz and below
    WeakFundamental,
    MissingFundamental,
    Creak,
    Glide,
    OctaveLeap,
    Jitter,
    Steady,
    WideVibrato, // +-60 cents and more
    Clean,
    Snr20,
    Snr10,
    Snr5,
    Snr0,
    NoiseBand
};
constexpr int kindCount = 16;

inline const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::HighSoprano: return "high soprano";
    case Kind::LowBass: return "low bass";
    case Kind::WeakFundamental: return "weak f1";
    case Kind::MissingFundamental: return "no f1";
    case Kind::Creak: return "creak";
    case Kind::Glide: return "glide";
    case Kind::OctaveLeap: return "octave leap";
    case Kind::Jitter: return "jitter";
    case Kind::Steady: return "steady";
    case Kind::WideVibrato: return "vibrato 60c+";
    case Kind::Clean: return "clean";
    case Kind::Snr20: return "20 dB SNR";
    case Kind::Snr10: return "10 dB SNR";
    case Kind::Snr5: return "5 dB SNR";
    case Kind::Snr0: return "0 dB SNR";
    case Kind::NoiseBand: return "noise bands";
    }
    return "?";
}

inline bool isOfKind(const Item& item, Kind kind)
{
    const bool voice = item.shape != Shape::NoiseBand;
    switch (kind) {
    case Kind::HighSoprano: return voice && item.baseHz >= 650.0;
    case Kind::LowBass: return voice && item.baseHz <= 110.0;
    case Kind::WeakFundamental: return item.shape == Shape::WeakFundamental;
    case Kind::MissingFundamental: return item.shape == Shape::MissingFundamental;
    case Kind::Creak: return item.shape == Shape::Creak;
    case Kind::Glide: return item.shape == Shape::Glide;
    case Kind::OctaveLeap: return item.shape == Shape::OctaveLeap;
    case Kind::Jitter: return item.shape == Shape::Jitter;
    case Kind::Steady: return item.shape == Shape::Steady;
    case Kind::WideVibrato: return voice && item.vibratoCents >= 60.0;
    case Kind::Clean: return voice && std::isinf(item.snrDb);
    case Kind::Snr20: return voice && item.snrDb == 20.0;
    case Kind::Snr10: return voice && item.snrDb == 10.0;
    case Kind::Snr5: return voice && item.snrDb == 5.0;
    case Kind::Snr0: return voice && item.snrDb == 0.0;
    case Kind::NoiseBand: return !voice;
    }
    return false;
}

// The class of a frame whose tracker sees samples [centre - half, centre +
// half).
enum class FrameClass
{
    Voiced,
    NoiseOnly,
    Silent,
    Ignored
};

inline FrameClass classify(const Item& item, int centre, int half, double& expectedHz)
{
    expectedHz = 0.0;
    const int first = centre - half;
    const int end = centre + half;
    if (first < 0 || end > static_cast<int>(item.kind.size()))
        return FrameClass::Ignored;
    if (item.leapSample >= first && item.leapSample < end)
        return FrameClass::Ignored;
    const uint8_t kind = item.kind[static_cast<std::size_t>(first)];
    for (int i = first; i < end; ++i)
        if (item.kind[static_cast<std::size_t>(i)] != kind)
            return FrameClass::Ignored;
    if (kind == Voiced) {
        expectedHz = item.truth[static_cast<std::size_t>(centre)];
        return FrameClass::Voiced;
    }
    return kind == NoiseOnly ? FrameClass::NoiseOnly : FrameClass::Silent;
}

// What a tracker scored.
struct Score
{
    long voiced = 0;          // voiced frames
    long reported = 0;        // of those, with a pitch reported
    long gross = 0;           // of those, more than 50 cents off
    long lowerOctave = 0;     // of the gross ones, near half the pitch or lower
    long voicedHighSnr = 0;   // voiced frames at 10 dB SNR and above
    long reportedHighSnr = 0; // of those, with a pitch reported
    long noiseFrames = 0;
    long noiseVoiced = 0;
    long silentFrames = 0;
    long silentVoiced = 0;

    // One frame of an item; pitch 0 (or below) means unvoiced.
    void add(const Item& item, FrameClass frameClass, double expectedHz, double pitch)
    {
        const bool found = pitch > 0.0;
        switch (frameClass) {
        case FrameClass::Voiced: {
            ++voiced;
            const bool highSnr = item.snrDb >= 10.0;
            if (highSnr)
                ++voicedHighSnr;
            if (!found)
                return;
            ++reported;
            if (highSnr)
                ++reportedHighSnr;
            const double cents = 1200.0 * std::log2(pitch / expectedHz);
            // Period doubling repeats after two cycles, and the ear hears
            // either the cycle or the pair: both count as right.
            const bool pairOfCycles = item.shape == Shape::Creak && std::fabs(cents + 1200.0) <= 50.0;
            if (std::fabs(cents) > 50.0 && !pairOfCycles) {
                ++gross;
                if (cents < -600.0)
                    ++lowerOctave;
            }
            return;
        }
        case FrameClass::NoiseOnly:
            ++noiseFrames;
            noiseVoiced += found ? 1 : 0;
            return;
        case FrameClass::Silent:
            ++silentFrames;
            silentVoiced += found ? 1 : 0;
            return;
        case FrameClass::Ignored:
            return;
        }
    }
    void add(const Score& other)
    {
        voiced += other.voiced;
        reported += other.reported;
        gross += other.gross;
        lowerOctave += other.lowerOctave;
        voicedHighSnr += other.voicedHighSnr;
        reportedHighSnr += other.reportedHighSnr;
        noiseFrames += other.noiseFrames;
        noiseVoiced += other.noiseVoiced;
        silentFrames += other.silentFrames;
        silentVoiced += other.silentVoiced;
    }

    static double percent(long part, long whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }
    double grossPercent() const { return percent(gross, reported); }
    double recallPercent() const { return percent(reported, voiced); }
    double recallHighSnrPercent() const { return percent(reportedHighSnr, voicedHighSnr); }
    double noiseVoicedPercent() const { return percent(noiseVoiced, noiseFrames); }
};

// Scores a tracker over an item: frames every `hop` samples, centres from
// `firstCentre` while a block of the tracker fits (`lastMargin` samples
// after the centre); pitchAt(centre, previous) answers the pitch of the
// frame centred there, previous being the frame before's answer (0 first).
template <typename PitchAt>
Score scoreItem(const Item& item, int hop, int half, int firstCentre, int lastMargin, PitchAt&& pitchAt)
{
    Score score;
    double previous = 0.0;
    const int size = static_cast<int>(item.samples.size());
    for (int centre = firstCentre; centre + lastMargin <= size; centre += hop) {
        const double pitch = pitchAt(centre, previous);
        double expected = 0.0;
        const FrameClass frameClass = classify(item, centre, half, expected);
        score.add(item, frameClass, expected, pitch);
        previous = pitch > 0.0 ? pitch : 0.0;
    }
    return score;
}

} // namespace pitch_test_set
