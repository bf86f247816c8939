#include "analysis/Tartini3.h"
#include "analysis/VectorClones.h"

#include "analysis/AutoCorrelation.h"
#include "analysis/KeyMaxima.h"
#include "analysis/PowerSpectrumRecord.h"
#include "dsp/VectorOps.h"
#include "settings/AnalyzerData.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <immintrin.h>

namespace tartini
{

namespace
{

std::atomic<double> processLevelFloor{-120.0};

constexpr double centsPerNeper = 1731.2340490667873;
constexpr double levelDecibelsPerNeper = 4.342944758723105; // as the spectrum record reads its levels
constexpr int harmonicsPerScore = 12;
constexpr int maximumHarmonicCandidates = 12;
// How many bins, spread evenly, the noise estimate takes its median of, and
// how far above the median a harmonic must rise to count.
constexpr int noiseSamples = 128;
constexpr double noiseMarginDb = 6.0;
// A key maximum below this share of the clearest one's clarity is no
// octave candidate. (An absolute limit, the minimum clarity, shut out the
// true period whenever noise or jitter left it a little below the limit
// while a multiple of it stayed above: the choice then fell on that
// multiple, an octave or more too low. The final clarity gate still
// applies to the chosen one.)
constexpr double candidateClarityShare = 0.5;
// A voice has a series of harmonics; a narrow band of noise (a fricative)
// has a clear, repeating autocorrelation too, but its energy sits in one
// band, where at most a harmonic or two of any candidate falls. A pitch
// with fewer harmonics than this above the spectrum's noise is no voice.
constexpr int minimumHarmonicsAboveNoise = 3;
// A pure tone (a sine, a whistle, a tone generator's note) has only one or
// two harmonics, and yet is a pitch: a short series counts when it starts
// at the fundamental and the peaks of its harmonics hold nearly all of the
// block's power. A band of noise spreads its power over far more bins than
// a few peaks take (at 0.9 some blocks of a hiss 200 Hz wide passed); at
// 0.95 the fading ends of some spoken vowels, one harmonic left above the
// noise, counted as voiced where a reference tracker hears no voice. A
// pure tone holds more than 0.99 down to about 20 dB SNR.
constexpr double pureToneShare = 0.99;
// Broadband noise lowers the NSDF of a voice by the share of the block's
// energy it carries (at 0 dB SNR to about half), so that a voice in noise
// missed the clarity gate in most frames. A block clear enough at the
// gate once that share is taken out counts as clear, within limits: the
// share is estimated from the spectrum's median bin (the mean power of
// noise is 1/ln 2 times its median) and taken as at most 0.6 (the clarity
// is raised by at most 2.5 times). Noise alone has an NSDF of a few tenths
// at most, which so raised could reach the gate; so a clarity raised must
// clear the gate by a fifth, and two of the pitch's harmonics above the
// noise must rise well above it (10 dB over the median bin, where noise
// reaches in about one bin in three hundred), which noise alone and the
// noise of a fricative do not give. (Seven harmonics above the noise, asked
// before, shut out every voice above about 650 Hz, which has few harmonics
// below the fall of its spectrum, and every voice with a wide vibrato,
// whose upper harmonics smear over several bins of the spectrum's block.)
constexpr double medianToMeanPower = 1.4426950408889634;
constexpr double largestNoiseShare = 0.6;
constexpr double raisedClarityMargin = 1.2;
constexpr int strongHarmonicsInNoise = 2;
// A pitch that goes on from the previous block's (within a quarter tone)
// needs only one of them: noise alone seldom repeats a pitch from one block
// to the next, whereas a voice in strong noise often keeps only its
// strongest harmonic well above the noise for a block or two. For the same
// reason, in strong noise (more than ambiguousNoiseShare of the block's
// energy) such a pitch needs only one harmonic above the noise instead of
// three, and a clarity raised for the noise's share need only reach this
// share of the gate instead of clearing it by a fifth: a voice above about
// 500 Hz keeps little more than its fundamental above that much noise, and
// its clarity dips below the gate now and then, so that it was found in a
// quarter to three quarters of its blocks. A narrow band of noise, which
// shows one harmonic, never shows three, so it never starts such a run; and
// noise alone never reaches the gate. (Below that share of noise, as in most
// speech, the gates stay as they are.)
constexpr int strongHarmonicsGoingOn = 1;
constexpr int harmonicsAboveNoiseGoingOn = 1;
constexpr double goingOnClarityMargin = 0.8;
constexpr float strongHarmonicPowerRatio = 2.5118864f; // 4 dB above the noise limit (median + 6 dB)
// In strong noise (more than this share of the block's energy) the octave
// candidates' scores are as much noise as voice: when the runner-up scores
// within a tenth of the best, the octave is a guess, and the block gives no
// pitch rather than a wrong one.
constexpr double ambiguousNoiseShare = 0.3;
constexpr double ambiguousRunnerUp = 0.9;
// Such a pair an octave apart is told over the same band: the higher pitch
// when the lower one's odd harmonics, which only it has, hold at most this
// share of the rises of its harmonics (a voice at the lower pitch gives them
// about half, noise over a voice an octave higher a few hundredths).
constexpr double sameBandOddShare = 0.1;
// The half lag of the chosen one is taken too when it is nearly as clear
// (at least this share of its clarity), the block holds little noise and
// the odd harmonics of the chosen pitch hold at most the second share of
// its harmonics' rises: a voice whose alternate cycles differ (in speech,
// about its onsets and ends) is so a little less clear at its period than
// at the pair of cycles, and its odd subharmonics barely rise. In strong
// noise the odd harmonics tell too little to lean on.
constexpr double halfLagClarityShare = 0.9;
constexpr double halfLagNoiseShare = 0.2;
constexpr double halfLagOddShare = 0.1;
// A candidate within a quarter tone of the previous block's pitch scores a
// tenth more. (A vibrato moves the pitch by up to 30 cents from one block to
// the next, 10 ms on, so a narrower window gave a voice in vibrato no
// continuity in most blocks.)
constexpr double continuityCents = 50.0;
constexpr float continuityBonus = 1.1f;
// In strong noise (more than the share above which the octave may be
// undecided) the NSDF of every lag is noisy, and a parabola through the
// peak and its two neighbours puts the peak of a high voice, whose NSDF
// peak is broad (few harmonics rise above the noise), up to a lag or so
// off: 30 cents and more at 700 Hz, so that the pitch missed the quarter
// tone of continuity and of a right answer. The lag is then refined by the
// least-squares parabola through this many lags either side of the peak
// (at 0 dB SNR an eighth fewer pitches more than a quarter tone off, and
// more blocks that go on from the one before).
constexpr int noisyPeakFitHalfWidth = 3;

// The per-block loops, cloned for AVX2 (picked at load time) and the
// baseline; the file is built with the vectoriser's cheap cost model.

typedef double Doubles __attribute__((vector_size(32)));

// Four doubles from x. (Results by reference: a returned vector would
// change the ABI between the clones.)
inline void fourFrom(const double* x, Doubles& out)
{
    std::memcpy(&out, x, sizeof out);
}

// The sum of n powers. Four sums of eight lanes by hand: the vectoriser
// keeps a floating-point sum in order, one addition after the other, and
// the noise check of every block asks for the sum of the whole spectrum;
// four independent sums keep the adder busy instead of waiting for the one
// before.
SONVELA_VECTOR_CLONES double powerSum(const float* __restrict power, int n)
{
    typedef float Lanes __attribute__((vector_size(32)));
    Lanes lanes[4] = {};
    int k = 0;
    for (; k + 32 <= n; k += 32) {
        for (int j = 0; j < 4; ++j) {
            Lanes v;
            std::memcpy(&v, power + k + 8 * j, sizeof v);
            lanes[j] += v;
        }
    }
    for (; k + 8 <= n; k += 8) {
        Lanes v;
        std::memcpy(&v, power + k, sizeof v);
        lanes[0] += v;
    }
    const Lanes both = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    double sum = 0.0;
    for (int j = 0; j < 8; ++j)
        sum += both[j];
    for (; k < n; ++k)
        sum += power[k];
    return sum;
}

// The largest magnitude of n samples (as a double: a float's magnitude is
// exact in either). Lanes by hand: the vectoriser leaves a floating-point
// maximum alone (NaN ordering), and a block holds no NaN worth keeping.
SONVELA_VECTOR_CLONES double peakOf(const float* __restrict x, int n)
{
    typedef float Lanes __attribute__((vector_size(32)));
    Lanes low = {};
    Lanes high = low;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Lanes v;
        std::memcpy(&v, x + i, sizeof v);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    float peak = 0.0f;
    for (int k = 0; k < 8; ++k)
        peak = std::max(peak, std::max(-low[k], high[k]));
    for (; i < n; ++i)
        peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

SONVELA_VECTOR_CLONES double peakOf(const double* __restrict x, int n)
{
    Doubles low = {};
    Doubles high = low;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Doubles v;
        fourFrom(x + i, v);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    double peak = 0.0;
    for (int k = 0; k < 4; ++k)
        peak = std::max(peak, std::max(-low[k], high[k]));
    for (; i < n; ++i)
        peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

// The NSDF's denominators of the block x of n samples for lags p + 1,
// p < count: sums[p] = 2 energy - sum over j <= p of (x[j]^2 + x[n - 1 -
// j]^2), and values[p] = 2 values[p] / sums[p] in the same pass (where a
// sum is not positive that quotient means nothing: the caller overwrites
// it), so that the divisions, bound by the divider's throughput, overlap
// the sums' chain of dependent subtractions. A prefix sum in pairs of lags, two pairs a step, carried on by
// one subtraction per pair, so that the chain of dependent operations is
// half as long as one lag at a time. 128-bit vectors: their shuffles stay
// within a vector's halves, which processors that split 256-bit operations
// in two (Zen 1) do in one step, where a 4-lane prefix sum's crossing
// shuffles take several.
typedef double DoublePair __attribute__((vector_size(16)));
inline void pairFrom(const float* x, DoublePair& out)
{
    // One 64-bit load converted in one step (the generic form loads and
    // converts the two floats one by one).
    out = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x))));
}
inline void pairFrom(const double* x, DoublePair& out)
{
    std::memcpy(&out, x, sizeof out);
}

template <typename Sample>
inline void nsdfSumsOfBlock(const Sample* __restrict x, int n, double energy, double* __restrict sums,
                            double* __restrict values, int count)
{
    const DoublePair zero = {};
    DoublePair carry = zero + 2.0 * energy;
    int p = 0;
    for (; p + 4 <= count; p += 4) {
        DoublePair front0, front1, back0, back1;
        pairFrom(x + p, front0);
        pairFrom(x + p + 2, front1);
        // x[n - 1 - p], x[n - 2 - p] and x[n - 3 - p], x[n - 4 - p], as
        // pairs in reverse order: the squares are summed, so a pair's order
        // within itself is swapped below.
        pairFrom(x + n - 2 - p, back0);
        pairFrom(x + n - 4 - p, back1);
        back0 = __builtin_shufflevector(back0, back0, 1, 0);
        back1 = __builtin_shufflevector(back1, back1, 1, 0);
        DoublePair s0 = front0 * front0 + back0 * back0;
        DoublePair s1 = front1 * front1 + back1 * back1;
        s0 += __builtin_shufflevector(zero, s0, 0, 2);
        s1 += __builtin_shufflevector(zero, s1, 0, 2);
        const DoublePair m0 = carry - s0;
        const DoublePair total0 = __builtin_shufflevector(s0, s0, 1, 1);
        const DoublePair m1 = (carry - total0) - s1;
        std::memcpy(sums + p, &m0, sizeof m0);
        std::memcpy(sums + p + 2, &m1, sizeof m1);
        DoublePair v0, v1;
        std::memcpy(&v0, values + p, sizeof v0);
        std::memcpy(&v1, values + p + 2, sizeof v1);
        v0 = 2.0 * v0 / m0;
        v1 = 2.0 * v1 / m1;
        std::memcpy(values + p, &v0, sizeof v0);
        std::memcpy(values + p + 2, &v1, sizeof v1);
        carry -= total0 + __builtin_shufflevector(s1, s1, 1, 1);
    }
    double m = p > 0 ? sums[p - 1] : 2.0 * energy;
    for (; p < count; ++p) {
        const double front = x[p];
        const double back = x[n - 1 - p];
        m -= front * front + back * back;
        sums[p] = m;
        values[p] = 2.0 * values[p] / m;
    }
}

SONVELA_VECTOR_CLONES void nsdfSums(const float* __restrict x, int n, double energy, double* __restrict sums,
                                    double* __restrict values, int count)
{
    nsdfSumsOfBlock(x, n, energy, sums, values, count);
}
SONVELA_VECTOR_CLONES void nsdfSums(const double* __restrict x, int n, double energy, double* __restrict sums,
                                    double* __restrict values, int count)
{
    nsdfSumsOfBlock(x, n, energy, sums, values, count);
}

// The value of rank k (0-based, k < noiseSamples) among noiseSamples
// non-negative floats, exactly as nth_element would place it, without its
// unpredictable branches: the smallest t with more than k values at or below
// it, found by binary search over the bit patterns (which order non-negative
// floats as integers) from the smallest to the largest of them. NaN and
// negative values rank above everything, as +infinity (no answer lies above
// that). Eight patterns at a time, as signed integers.
SONVELA_VECTOR_CLONES float rankedValue(const float* __restrict values, int k)
{
    typedef int32_t Ints __attribute__((vector_size(32)));
    typedef uint32_t Unsigned __attribute__((vector_size(32)));
    constexpr int lanes = 8;
    constexpr int vectors = noiseSamples / lanes;
    static_assert(noiseSamples % lanes == 0, "whole vectors of patterns");
    const Unsigned infinity = Unsigned{} + 0x7f800000u;
    Ints keys[vectors];
    for (int v = 0; v < vectors; ++v) {
        Unsigned bits;
        std::memcpy(&bits, values + v * lanes, sizeof bits);
        keys[v] = reinterpret_cast<Ints>(bits < infinity ? bits : infinity);
    }
    Ints smallest = keys[0];
    Ints largest = keys[0];
    for (int v = 1; v < vectors; ++v) {
        smallest = keys[v] < smallest ? keys[v] : smallest;
        largest = keys[v] > largest ? keys[v] : largest;
    }
    int32_t low = smallest[0];
    int32_t high = largest[0];
    for (int j = 1; j < lanes; ++j) {
        low = std::min(low, smallest[j]);
        high = std::max(high, largest[j]);
    }
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        // At or below middle: below middle + 1 (at most +infinity's pattern).
        const Ints bound = Ints{} + (middle + 1);
        Ints below = {};
#pragma GCC unroll 16
        for (int v = 0; v < vectors; ++v)
            below -= bound > keys[v]; // a lane's comparison is -1 where true
        int atOrBelow = 0;
        for (int j = 0; j < lanes; ++j)
            atOrBelow += below[j];
        if (atOrBelow > k)
            high = middle;
        else
            low = middle + 1;
    }
    float value;
    std::memcpy(&value, &low, sizeof value);
    return value;
}

// The share of the spectrum's power (`total`, the sum of all its bins) in
// the bins within reach of the first `count` harmonics of a fundamental
// (each bin counted once).
double harmonicPowerShare(const PowerSpectrumRecord& spectrum, double total, double fundamental, int count,
                          double reach)
{
    const int bins = spectrum.binCount;
    if (!(total > 0.0) || !(fundamental > 0.0))
        return 0.0;
    double inPeaks = 0.0;
    long next = 0;
    for (int h = 1; h <= count; ++h) {
        const double centre = h * fundamental * spectrum.binsPerHz;
        const long first = std::max(next, std::lrint(std::floor(centre - reach)));
        const long last = std::min<long>(bins - 1, std::lrint(std::ceil(centre + reach)));
        if (first >= bins)
            break;
        for (long k = std::max(0L, first); k <= last; ++k)
            inPeaks += spectrum.power[k];
        next = std::max(next, last + 1);
    }
    return inPeaks / total;
}

} // namespace

double levelFloor()
{
    return processLevelFloor.load(std::memory_order_relaxed);
}

void setLevelFloor(double decibels)
{
    processLevelFloor.store(decibels, std::memory_order_relaxed);
}

Tartini3::Tartini3() = default;

Tartini3::Tartini3(int windowSize, double sampleRate, double threshold)
{
    initWindow(windowSize, sampleRate, threshold);
}

Tartini3::~Tartini3() = default;

void Tartini3::initCore(int windowSize, double updatesPerSecond, double rate, double keyThreshold)
{
    const double wanted = windowSize > 0 ? windowSize : rate / updatesPerSecond;
    int order = smallestOrder;
    // A rate or update value of 0, NaN or infinity leaves the smallest window
    // instead of a log of nonsense deciding the allocation.
    if (std::isfinite(wanted) && wanted > 1.0)
        order = static_cast<int>(std::lrint(std::ceil(std::log(wanted) / std::log(2.0))));
    order = std::clamp(order, smallestOrder, largestOrder);
    points = 1 << order;
    doublePoints = 2 * points;
    sampleRate = rate;
    setMinimumFrequency(1.5 * rate / points);
    threshold = keyThreshold;
    minimumIntensity = -135.0;
    setLevelFloor(-135.0);
    nsdf.assign(static_cast<std::size_t>(points), 0.0);
    terms.assign(static_cast<std::size_t>(points), 0.0);
    // A positive lobe needs at least two lags, so at most N/2 + 1 key maxima.
    keyMaxima.clear();
    keyMaxima.reserve(static_cast<std::size_t>(points / 2 + 2));
    candidates.clear();
    candidates.reserve(maximumHarmonicCandidates);
    // Single precision: its error (about 1e-6 of the block's energy) lies
    // far below any clarity difference the choice weighs.
    autocorrelation = AutoCorrelation::create(1);
    if (!autocorrelation->init(order + 1))
        points = 0; // unusable: process answers no pitch
}

void Tartini3::initWindow(int windowSize, double rate, double keyThreshold)
{
    initCore(std::max(windowSize, 1), 0.0, rate, keyThreshold);
}

void Tartini3::initFromSettings(int rate, const Options::AnalyzerData& settings)
{
    initCore(0, settings.pitchUpdatesPerSecond, rate, settings.pitchThreshold);
    setMinimumFrequency(settings.lowestFrequency);
    setMinimumClarity(settings.minimumClarity);
    minimumIntensity = settings.minimumIntensity;
    preferHarmonicFundamental = settings.preferHarmonicFundamental;
}

void Tartini3::initForLowestFrequency(double rate, double lowestFrequency, double keyThreshold)
{
    const double periods = std::ceil(2.0 * rate / lowestFrequency);
    int window = 1;
    if (std::isfinite(periods) && periods >= 1.0 && periods < (1 << largestOrder))
        window = static_cast<int>(std::lrint(periods + 1e-11));
    else if (std::isfinite(periods) && periods >= (1 << largestOrder))
        window = 1 << largestOrder;
    initCore(window, 0.0, rate, keyThreshold);
    setMinimumFrequency(lowestFrequency);
}

void Tartini3::setSpectrum(const PowerSpectrumRecord* record)
{
    spectrum = record;
    // Sized here, on the set-up thread, so that process never allocates.
    noiseScratch.assign(noiseSamples, 0.0f);
    spectrumLevels.assign(record != nullptr ? static_cast<std::size_t>(std::max(record->binCount, 0)) : 0u, 0.0f);
    spectrumLevelCount = 0;
}

const float* Tartini3::levelsUpTo(int needed)
{
    needed = std::min(needed, static_cast<int>(spectrumLevels.size()));
    if (needed > spectrumLevelCount) {
        dsp::fastLogScaled(spectrum->power + spectrumLevelCount, spectrumLevels.data() + spectrumLevelCount,
                       needed - spectrumLevelCount, FLT_MIN, static_cast<float>(levelDecibelsPerNeper),
                       spectrum->dbOffset);
        spectrumLevelCount = needed;
    }
    return spectrumLevels.data();
}

void Tartini3::setMinimumFrequency(double hertz)
{
    minimumFrequency = hertz;
    // Blocks fill the NSDF only up to the lag limit; a lower limit must not
    // leave an earlier block's values beyond it.
    std::fill(nsdf.begin(), nsdf.end(), 0.0);
    maxLag = points - 1;
    if (hertz != 0.0) {
        const double lag = sampleRate / hertz;
        // A negative or NaN frequency would make a negative lag limit.
        if (std::isfinite(lag) && lag >= 0.0 && lag < maxLag)
            maxLag = static_cast<int>(std::lrint(lag + 1e-11));
    }
}

bool Tartini3::process(const float* input, double* pitchOut, float previousPitch)
{
    return detect(input, pitchOut, previousPitch);
}

bool Tartini3::processDouble(const double* input, double* pitchOut, float previousPitch)
{
    return detect(input, pitchOut, previousPitch);
}

template <typename Sample>
bool Tartini3::detect(const Sample* x, double* pitchOut, float previousPitch)
{
    double unused = 0.0;
    if (pitchOut == nullptr)
        pitchOut = &unused;
    lastOutput = pitchOut;
    *pitchOut = 0.0;
    outcome = Outcome::NoKeyMaximum;
    spectrumPowerTotal = -1.0;
    spectrumPowerPart = -1.0;
    spectrumLevelCount = 0;
    noiseMedianPower = 0.0; // no noise estimate of this block yet
    gateClarity = 0.0;
    runnerUp = 0.0;
    if (points < 2)
        return false;

    const int n = points;
    // Nothing reads the NSDF beyond the lag limit and the neighbour that the
    // parabola of the last key maximum takes, so it ends there: only those
    // lags are worked out, and the rest of nsdf stays 0 (as set up).
    const int count = std::min(n, maxLag + 2);
    const double peak = peakOf(x, n);
    const double floor = levelFloor();
    level = peak > 0.0 ? std::clamp(20.0 * std::log10(peak), floor, 0.0) : floor;
    // A block below the level gate gives no pitch whatever its periods (a
    // pause, silence): it is told so without the autocorrelation and the
    // choice, and shows an NSDF of 0 and no key maxima.
    if (!(level >= minimumIntensity)) {
        std::fill(nsdf.begin(), nsdf.begin() + count, 0.0);
        keyMaxima.clear();
        candidates.clear();
        outcome = Outcome::TooQuiet;
        return false;
    }
    const double energy = autocorrelation->compute(x, nsdf.data(), count);

    // nsdf holds r(p + 1) here; each entry is replaced by its NSDF in place.
    // The sums only fall, so when the last is positive all are; else the
    // NSDF is 0 from the first that is not (a silent block: at once).
    double* sums = terms.data();
    double* values = nsdf.data();
    nsdfSums(x, n, energy, sums, values, count);
    if (count > 0 && !(sums[count - 1] > 0.0)) {
        int positive = 0;
        while (sums[positive] > 0.0)
            ++positive;
        std::fill(values + positive, values + count, 0.0);
    }

    const int c = choose(previousPitch);
    if (c <= 0) {
        outcome = keyMaxima.empty() ? Outcome::NoKeyMaximum : Outcome::NoChoice;
        return false;
    }
    if (runnerUp > ambiguousRunnerUp && noiseShareAbove(ambiguousNoiseShare)) {
        outcome = Outcome::AmbiguousInNoise;
        return false;
    }
    double lag = c + 1;
    double v = nsdf[static_cast<std::size_t>(c)];
    if (c < n - 1) {
        const double a = nsdf[static_cast<std::size_t>(c - 1)];
        const double b = nsdf[static_cast<std::size_t>(c + 1)];
        const double t = a + b - 2.0 * v;
        if (t != 0.0) {
            lag += (a - b) / (2.0 * t);
            v += (a - b) * (a - b) / (-8.0 * t);
        }
    }
    const bool strongNoise = noiseShareAbove(ambiguousNoiseShare);
    if (strongNoise)
        lag = noisyPeakLag(c, lag);
    double clarity = std::clamp(v, -1.0, 1.0);
    double clarityNeeded = minimumClarity;
    int strongNeeded = 0;
    const bool goesOn = previousPitch > 0.0f
                        && std::fabs(centsPerNeper * std::log(previousPitch * lag / sampleRate)) < continuityCents;
    if (clarity < minimumClarity && clarity > 0.0) {
        clarity *= noiseCompensation();
        clarityNeeded = minimumClarity * (goesOn && strongNoise ? goingOnClarityMargin : raisedClarityMargin);
        strongNeeded = goesOn ? strongHarmonicsGoingOn : strongHarmonicsInNoise;
    }
    const int harmonicsNeeded = goesOn && strongNoise ? harmonicsAboveNoiseGoingOn : minimumHarmonicsAboveNoise;
    gateClarity = clarity;
    if (!(level >= minimumIntensity))
        outcome = Outcome::TooQuiet;
    else if (!(clarity >= clarityNeeded))
        outcome = Outcome::TooUnclear;
    else if (!(sampleRate / lag >= minimumFrequency))
        outcome = Outcome::BelowMinimumFrequency;
    else if (!harmonicSeriesAt(sampleRate / lag, harmonicsNeeded, strongNeeded))
        outcome = Outcome::NoHarmonicSeries;
    else {
        outcome = Outcome::Pitch;
        *pitchOut = sampleRate / lag;
        return true;
    }
    *pitchOut = 0.0;
    return false;
}

int Tartini3::choose(float previousPitch)
{
    candidates.clear();
    const int best = findKeyMaxima(nsdf.data(), maxLag, true, keyMaxima);
    if (best == 0)
        return 0;
    if (keyMaxima.size() < 2)
        return best;
    if (spectrum != nullptr && preferHarmonicFundamental)
        return harmonicChoice(best, previousPitch);
    const double v = nsdf[static_cast<std::size_t>(best)];
    const double cutoff = v * (threshold + (1.0 - threshold) * (1.0 - v));
    for (const auto& maximum : keyMaxima)
        if (nsdf[static_cast<std::size_t>(maximum.first)] >= cutoff)
            return maximum.first;
    return best;
}

// Harmonics are counted above this level rather than above -120 dB: a bin
// at the floor or in the noise then adds nothing, where before every empty
// bin between the true harmonics gave a subharmonic candidate 60 points or
// more, enough to outscore the true pitch of a voice with few strong
// harmonics.
double Tartini3::estimateNoiseFloor()
{
    noiseMedianPower = 0.0;
    const int bins = spectrum->binCount;
    if (spectrum->power == nullptr || bins < noiseSamples)
        return -1000.0;
    if (noiseScratch.size() != static_cast<std::size_t>(noiseSamples))
        return -1000.0;
    const int step = bins / noiseSamples;
    // Every bin taken lies below bins (step * noiseSamples <= bins).
    float* taken = noiseScratch.data();
    const float* power = spectrum->power + step / 2;
    for (int i = 0; i < noiseSamples; ++i)
        taken[i] = power[i * step];
    const double median = rankedValue(taken, noiseSamples / 2);
    if (!(median > 0.0))
        return -1000.0;
    noiseMedianPower = median;
    return spectrum->dbOffset + 10.0 * std::log10(median) + noiseMarginDb;
}

double Tartini3::noiseCompensation()
{
    if (spectrum == nullptr || !preferHarmonicFundamental || spectrum->power == nullptr)
        return 1.0;
    if (keyMaxima.size() < 2)
        noiseLimit = spectrum->levelLimit(estimateNoiseFloor());
    return 1.0 / (1.0 - std::min(noiseShare(), largestNoiseShare));
}

bool Tartini3::harmonicSeriesAt(double fundamental, int needed, int strongNeeded)
{
    if (spectrum == nullptr || !preferHarmonicFundamental || spectrum->power == nullptr)
        return true;
    // The first key maximum may have been taken without the harmonic
    // choice, which sets the limit otherwise.
    if (keyMaxima.size() < 2)
        noiseLimit = spectrum->levelLimit(estimateNoiseFloor());
    int found = 0;
    int strong = 0;
    const float strongPower = noiseLimit.power * strongHarmonicPowerRatio;
    for (int h = 1; h <= harmonicsPerScore && (found < needed || strong < strongNeeded); ++h) {
        const long bin = std::lrint(h * fundamental * spectrum->binsPerHz);
        if (bin < 0 || bin >= spectrum->binCount)
            break;
        // The peak of a harmonic may lie in the bin beside the one its
        // frequency rounds to.
        float p = spectrum->power[bin];
        if (bin > 0)
            p = std::max(p, spectrum->power[bin - 1]);
        if (bin + 1 < spectrum->binCount)
            p = std::max(p, spectrum->power[bin + 1]);
        if (p > noiseLimit.power)
            ++found;
        if (p > strongPower)
            ++strong;
    }
    return (found >= needed && strong >= strongNeeded) || isPureTone(fundamental);
}

bool Tartini3::isPureTone(double fundamental) const
{
    const long bin = std::lrint(fundamental * spectrum->binsPerHz);
    if (bin < 0 || bin >= spectrum->binCount)
        return false;
    float p = spectrum->power[bin];
    if (bin > 0)
        p = std::max(p, spectrum->power[bin - 1]);
    if (bin + 1 < spectrum->binCount)
        p = std::max(p, spectrum->power[bin + 1]);
    if (!(p > noiseLimit.power))
        return false;
    // The peak of a steady harmonic lies within the window's main lobe,
    // about half as far out as the background that the valley offset reads
    // (just beyond the lobe, nearly two half-widths out). Reaching as far as
    // that, the few peaks would hold most of a hiss 200 Hz wide.
    const double reach = spectrum->valleyOffsetBins > 0.0 ? 0.5 * spectrum->valleyOffsetBins : 2.0;
    return harmonicPowerShare(*spectrum, spectrumPower(), fundamental, harmonicsPerScore, reach) >= pureToneShare;
}

double Tartini3::refinedLag(int c) const
{
    double lag = c + 1;
    if (c > 0 && c < points - 1) {
        const double a = nsdf[static_cast<std::size_t>(c - 1)];
        const double v = nsdf[static_cast<std::size_t>(c)];
        const double b = nsdf[static_cast<std::size_t>(c + 1)];
        const double t = a + b - 2.0 * v;
        if (t != 0.0)
            lag += (a - b) / (2.0 * t);
    }
    return lag;
}

double Tartini3::noisyPeakLag(int c, double lag) const
{
    constexpr int w = noisyPeakFitHalfWidth;
    if (c - w < 0 || c + w > maxLag)
        return lag;
    // y = a + b x + q x^2 over x = -w .. w (lags c + 1 + x), by least
    // squares; the sums of the even powers of x are constants.
    double sum = 0.0;
    double firstMoment = 0.0;
    double secondMoment = 0.0;
    for (int x = -w; x <= w; ++x) {
        const double y = nsdf[static_cast<std::size_t>(c + x)];
        sum += y;
        firstMoment += x * y;
        secondMoment += x * x * y;
    }
    constexpr double m = 2 * w + 1;
    constexpr double s2 = w * (w + 1) * (2 * w + 1) / 3.0;                                // sum of x^2
    constexpr double s4 = w * (w + 1) * (2 * w + 1) * (3.0 * w * w + 3 * w - 1) / 15.0; // sum of x^4
    const double q = (secondMoment - s2 / m * sum) / (s4 - s2 * s2 / m);
    const double b = firstMoment / s2;
    if (!(q < 0.0))
        return lag; // no peak to fit
    return c + 1 + std::clamp(-b / (2.0 * q), -1.0, 1.0);
}

int Tartini3::harmonicChoice(int best, float previousPitch)
{
    candidates.clear();
    const double cutoff = nsdf[static_cast<std::size_t>(best)] * candidateClarityShare;
    noiseLimit = spectrum->levelLimit(estimateNoiseFloor());
    const bool widerScores = noiseShareAbove(ambiguousNoiseShare);
    float largest = 0.0f;
    float smallest = 0.0f;
    // The candidates are the clear key maxima of shortest lag, taken in lag
    // order. (The twelve clearest would do for a low voice, but a high one
    // has more than twelve near-equally clear multiples of its period within
    // the lag limit, and the integer lag of the true period, being short,
    // often sits lower on its peak than a multiple does: the true period then
    // fell out of the list and the choice took a multiple, an octave or more
    // too low.)
    for (const auto& maximum : keyMaxima) {
        if (static_cast<int>(candidates.size()) == maximumHarmonicCandidates)
            break;
        const int c = maximum.first;
        const double clarity = nsdf[static_cast<std::size_t>(c)];
        if (clarity < cutoff)
            continue;
        const double frequency = sampleRate / (c + 1);
        // The lag of a key maximum is only known to the nearest integer, and
        // the harmonics of a neighbouring lag may hit the bins better. For a
        // high voice an integer lag is off by up to 1 %, which puts its upper
        // harmonics beside their peaks while those of the lag twice as long
        // (an octave lower) land closer: the refined lag scores the
        // candidate where it really is. The score is the best of the lag,
        // the refined lag and the integer lag on the refined one's other
        // side (the two that bracket it), taken in one pass over the
        // harmonics. In strong noise, where the NSDF's peaks are broad and
        // noisy and the refined lag wanders by a lag or more, the integer
        // lags two either side are scored too (without them a voice at 0 dB
        // SNR lost its octave several times as often); elsewhere they cost
        // twice the harmonic work for next to no change in the choice.
        double fundamentals[PowerSpectrumRecord::maximumFundamentals];
        int scored = 0;
        const double refined = refinedLag(c);
        fundamentals[scored++] = sampleRate / (c + 1);
        fundamentals[scored++] = sampleRate / refined;
        if (widerScores) {
            if (c >= 2)
                fundamentals[scored++] = sampleRate / c;
            if (c > 2)
                fundamentals[scored++] = sampleRate / (c - 1);
            if (c + 1 < maxLag)
                fundamentals[scored++] = sampleRate / (c + 2);
            if (c + 2 < maxLag)
                fundamentals[scored++] = sampleRate / (c + 3);
        } else if (refined > c + 1 && c + 1 < maxLag) {
            fundamentals[scored++] = sampleRate / (c + 2);
        } else if (refined < c + 1 && c >= 2) {
            fundamentals[scored++] = sampleRate / c;
        }
        double scores[PowerSpectrumRecord::maximumFundamentals];
        const int needed = spectrum->levelsNeeded(harmonicsPerScore, fundamentals, scored);
        if (spectrum->binCount <= static_cast<int>(spectrumLevels.size()))
            spectrum->harmonicContrastsAboveLevels(harmonicsPerScore, fundamentals, scored, noiseLimit,
                                                   levelsUpTo(needed), scores);
        else
            spectrum->harmonicContrastsAbove(harmonicsPerScore, fundamentals, scored, noiseLimit, scores);
        double g = scores[0];
        for (int j = 1; j < scored; ++j)
            g = std::max(g, scores[j]);
        const float score = static_cast<float>(g);
        // The harmonic score alone leans to the octave above: twelve
        // harmonics of twice the frequency reach twice as high and take the
        // upper formants, while the odd harmonics that only the true pitch
        // has are weaker in a falling voice spectrum (and its fundamental may
        // be weak or missing). The NSDF tells the two apart: those odd
        // harmonics pull it down at half the true period, whereas at a
        // multiple of the period it stays about as high as at the period
        // itself. So the clarity weighs in squared (a factor of 1 + clarity/15
        // is far too little to outweigh a formant).
        candidates.push_back({c, static_cast<float>(frequency), static_cast<float>(clarity), score,
                              static_cast<float>(g * clarity * clarity)});
        if (candidates.size() == 1) {
            largest = smallest = score;
        } else {
            largest = std::max(largest, score);
            smallest = std::min(smallest, score);
        }
    }
    if (candidates.size() == 1)
        return candidates.front().position;
    if (candidates.empty() || largest == smallest)
        return 0;
    // Totals lie below the harmonic scores now (clarity < 1), so the search
    // starts from nothing rather than from the smallest score.
    float bestScore = 0.0f;
    float secondScore = 0.0f;
    int result = 0;
    int second = 0;
    for (const Candidate& candidate : candidates) {
        float total = candidate.totalScore;
        const double cents = previousPitch > 0.0f && candidate.frequency > 0.0f
                                 ? centsPerNeper * std::log(previousPitch / candidate.frequency)
                                 : 120000.0;
        if (std::fabs(cents) < continuityCents)
            total *= continuityBonus;
        if (total >= bestScore) {
            second = result;
            result = candidate.position;
            secondScore = bestScore;
            bestScore = total;
        } else if (total > secondScore) {
            second = candidate.position;
            secondScore = total;
        }
    }
    runnerUp = bestScore > 0.0f ? secondScore / bestScore : 0.0;
    if (runnerUp > ambiguousRunnerUp && second > 0 && noiseShareAbove(ambiguousNoiseShare)) {
        const int decided = octaveOverSameBand(std::min(result, second), std::max(result, second));
        if (decided > 0) {
            result = decided;
            runnerUp = 0.0;
        }
    }
    return halfLagIfAsClear(result);
}

double Tartini3::ownHarmonicShare(double low, int ratio) const
{
    // One harmonic per fundamental, so that each rise is that of one
    // harmonic (the first harmonic's weight is 1).
    constexpr int batch = PowerSpectrumRecord::maximumFundamentals;
    double harmonics[batch];
    double rises[batch];
    double own = 0.0;
    double all = 0.0;
    for (int first = 1; first <= harmonicsPerScore; first += batch) {
        int count = 0;
        for (int h = first; h < first + batch && h <= harmonicsPerScore; ++h)
            harmonics[count++] = h * low;
        spectrum->harmonicContrastsAbove(1, harmonics, count, noiseLimit, rises);
        for (int j = 0; j < count; ++j) {
            all += rises[j];
            if ((first + j) % ratio != 0)
                own += rises[j];
        }
    }
    return all > 0.0 ? own / all : 0.0;
}

int Tartini3::octaveOverSameBand(int shorter, int longer) const
{
    // The harmonic scores count twelve harmonics of each candidate, so that
    // those of the pitch an octave higher reach twice as high; in strong
    // noise, where the NSDF is about as clear at every multiple of the
    // period, that decides nothing. Over the band of the lower pitch's
    // twelve harmonics the two differ only in the lower one's odd
    // harmonics: a voice there has them about as strong as the rest, noise
    // gives them a rise now and then. (Where they do rise the noise leaves
    // the lower pitch no surer than before: its odd harmonics may be noise
    // over a voice an octave higher, so that stays undecided.)
    const double ratio = refinedLag(longer) / refinedLag(shorter);
    if (std::fabs(ratio - 2.0) > 0.06)
        return 0;
    return ownHarmonicShare(sampleRate / refinedLag(longer), 2) <= sameBandOddShare ? shorter : 0;
}

double Tartini3::spectrumPower() const
{
    if (spectrumPowerTotal < 0.0)
        spectrumPowerTotal = powerSum(spectrum->power, spectrum->binCount);
    return spectrumPowerTotal;
}

double Tartini3::noiseShareBound(double limit) const
{
    if (!(noiseMedianPower > 0.0) || spectrum == nullptr || spectrum->power == nullptr)
        return 0.0;
    if (spectrumPowerTotal < 0.0) {
        // The power of a voice lies mostly in the lowest quarter of the
        // spectrum, whose sum alone then puts the share well below the limit.
        // Every bin holds power >= 0, so the whole sum is at least the part's
        // (to the sums' rounding, some 1e-5 at most: the margin covers it).
        if (spectrumPowerPart < 0.0)
            spectrumPowerPart = powerSum(spectrum->power, spectrum->binCount / 4);
        if (spectrumPowerPart > 0.0) {
            const double most = medianToMeanPower * noiseMedianPower * spectrum->binCount / spectrumPowerPart;
            if (most < limit * (1.0 - 1e-3))
                return most;
        }
    }
    return noiseShare();
}

double Tartini3::noiseShare() const
{
    if (!(noiseMedianPower > 0.0) || spectrum == nullptr || spectrum->power == nullptr)
        return 0.0;
    const double total = spectrumPower();
    if (!(total > 0.0))
        return 0.0;
    return std::clamp(medianToMeanPower * noiseMedianPower * spectrum->binCount / total, 0.0, 1.0);
}

int Tartini3::halfLagIfAsClear(int c) const
{
    // A periodic voice is about as clear at twice its period as at its period,
    // and clearer at its period than at half of it, where its odd harmonics
    // pull the NSDF down. So when the key maximum at half the chosen lag is at
    // least as clear, the chosen lag is a pair of cycles (alternate cycles that
    // differ a little, in creak, in a tired voice and in much synthetic speech),
    // which the harmonic score, counting the weak odd harmonics of the pair,
    // tends to prefer: the pitch is that of the single cycle, as the ear and a
    // reference tracker hear it.
    while (c > 0) {
        const double lag = refinedLag(c);
        const double clarity = nsdf[static_cast<std::size_t>(c)];
        int half = 0;
        for (const auto& maximum : keyMaxima) {
            const int p = maximum.first;
            if (p >= c)
                break;
            // Refined lags are good to a fraction of a sample; a voice whose
            // pitch moves within the block shifts the pair's lag a little.
            if (std::fabs(refinedLag(p) * 2.0 - lag) <= std::max(1.5, 0.03 * lag)
                && (nsdf[static_cast<std::size_t>(p)] >= clarity
                    || (nsdf[static_cast<std::size_t>(p)] >= halfLagClarityShare * clarity
                        && noiseShareBelow(halfLagNoiseShare) && ownHarmonicShare(sampleRate / lag, 2) <= halfLagOddShare)))
                half = p;
        }
        if (half == 0)
            break;
        c = half;
    }
    return c;
}

const char* Tartini3::noteName(int semitone, bool flats)
{
    static const char* const sharpNames[12] = {"C ", "C#", "D ", "D#", "E ", "F ",
                                               "F#", "G ", "G#", "A ", "A#", "B "};
    static const char* const flatNames[12] = {"C ", "Db", "D ", "Eb", "E ", "F ",
                                              "Gb", "G ", "Ab", "A ", "Bb", "B "};
    const int pitchClass = ((semitone % 12) + 12) % 12;
    return flats ? flatNames[pitchClass] : sharpNames[pitchClass];
}

} // namespace tartini
