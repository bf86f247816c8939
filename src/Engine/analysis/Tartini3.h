#pragma once
// The pitch detector in use: the normalised square difference function
// (NSDF) of a block with key-maximum picking in the manner of the McLeod
// pitch method, a choice among octave candidates by the harmonic content of
// the analyzer's spectrum and by closeness to the previous estimate, and
// parabolic refinement of the chosen lag.
//
// The harmonic choice weighs each candidate's first 12 harmonics by how far
// each rises above its own background: the spectrum's noise (its median bin
// plus 6 dB, at least the record's floor) or, when higher, the lower of the
// levels just beyond the window's main lobe on either side
// (PowerSpectrumRecord::harmonicContrastAbove). So a tone that starts inside
// the block, whose splatter fills the spectrum around and below its
// partials, gives the subharmonic candidates nothing for it. Scores are
// taken at the candidate's refined lag as well as at the two integer lags
// that bracket it (in strong noise at the integer lags two either side of
// its own); candidates are the first 12 key maxima in lag order whose
// clarity reaches half the best one, and each one's total is its harmonic
// score times its clarity squared (the NSDF falls at half the true period
// but not at its multiples, which keeps the choice off the octave above),
// 10 % more within 50 cents of the previous estimate; a key maximum at half
// the chosen lag that is at least as clear takes its place (the chosen lag
// was a pair of cycles). In strong broadband noise (more than 30 % of the
// block's energy) a choice whose runner-up scores within a tenth of it is a
// guess, and the block gives no pitch. The chosen pitch must still pass the
// level and clarity gates and, with a spectrum, have three of its first 12
// harmonics above that noise level (a narrow band of noise, a fricative, has
// a clear autocorrelation but no harmonic series). Broadband noise's share
// of the block's energy, estimated from the spectrum, is taken out of the
// clarity at the gate (raising it by at most 2.5 times); a clarity so raised
// must clear the gate by a fifth, and two of the pitch's harmonics must rise
// 10 dB above the spectrum's median. In strong noise the chosen lag is
// refined by the least-squares parabola through the NSDF over seven lags
// (the three-point parabola wanders on a noisy, broad peak), and a pitch
// that goes on from the previous block's within a quarter tone needs only
// one harmonic above the noise, one well above it and a raised clarity of
// four fifths of the gate.
//
// The autocorrelation runs in single precision (its error, about 1e-6 of
// the block's energy, lies far below any clarity the choice weighs), and the
// NSDF is computed only up to the lag limit (entries beyond stay 0).
//
// A block below the minimum intensity is turned down before the
// autocorrelation (its NSDF reads 0, without key maxima).
//
// Every open file owns two (one per analyzer). Set-up on the GUI thread;
// process on the analyzer's update thread under its mutex. All buffers are
// sized at set-up (the key-maximum and candidate lists reserve their largest
// possible size), so process allocates nothing. No errors are reported: a
// block without key maxima, too quiet, too unclear, below the minimum
// frequency, without a harmonic series or with an octave that strong noise
// leaves undecided gives false and a pitch of 0; an uninitialised detector
// does the same.
#include "analysis/PitchFilterBase.h"
#include "analysis/PowerSpectrumRecord.h"

#include <memory>
#include <utility>
#include <vector>

class AutoCorrelation;

namespace tartini
{

// The process-wide lower limit of the block level in dB: -120 at start,
// -135 after any Tartini3 window set-up.
double levelFloor();
void setLevelFloor(double decibels);

class Tartini3 : public PitchFilterBase
{
public:
    struct Candidate
    {
        int position;
        float frequency;
        float clarity;
        float harmonicScore;
        float totalScore;
    };

    static constexpr double defaultMinimumClarity = 0.34;
    // Bounds of the window exponent, so that no setting can ask for a
    // transform FFTW cannot plan or memory we should not take.
    static constexpr int smallestOrder = 1;
    static constexpr int largestOrder = 24;

    Tartini3();
    Tartini3(int windowSize, double sampleRate, double threshold);
    ~Tartini3() override;

    void initFromSettings(int sampleRate, const Options::AnalyzerData& settings) override;
    void initWindow(int windowSize, double sampleRate, double threshold) override;
    // Window of two periods of the lowest frequency (rounded up to a power
    // of two), minimum frequency = lowest.
    void initForLowestFrequency(double sampleRate, double lowestFrequency, double threshold);
    void setMinimumFrequency(double hertz) override;
    void setMinimumClarity(double clarity) override { minimumClarity = clarity; }
    void setSpectrum(const PowerSpectrumRecord* record) override;
    int windowSize() const override { return points; }
    bool process(const float* samples, double* pitchOut, float previousPitch) override;
    bool processDouble(const double* samples, double* pitchOut, float previousPitch);

    void setMinimumIntensity(double decibels) { minimumIntensity = decibels; }
    void setPreferHarmonicFundamental(bool prefer) { preferHarmonicFundamental = prefer; }

    // The state of the last process call, for tests and displays.
    const std::vector<double>& nsdfValues() const { return nsdf; }
    const std::vector<std::pair<int, float>>& lastKeyMaxima() const { return keyMaxima; }
    // The octave candidates the harmonic choice weighed (empty when it did not run).
    const std::vector<Candidate>& lastCandidates() const { return candidates; }
    double lastLevel() const { return level; }
    // Why the last block gave what it gave, and the clarity it was judged
    // by at the gate (raised where broadband noise is taken out; 0 when the
    // block got no further than the choice). For tests and the comparison.
    enum class Outcome
    {
        Pitch,
        NoKeyMaximum,
        NoChoice,
        AmbiguousInNoise,
        TooQuiet,
        TooUnclear,
        BelowMinimumFrequency,
        NoHarmonicSeries
    };
    Outcome lastOutcome() const { return outcome; }
    double lastGateClarity() const { return gateClarity; }
    int maximumLag() const { return maxLag; }
    double minimumFrequencyValue() const { return minimumFrequency; }
    double minimumIntensityValue() const { return minimumIntensity; }

    // "C ", "C#" … "B " (or with flats "Db" …) of a semitone number;
    // negative numbers wrap to their pitch class.
    static const char* noteName(int semitone, bool flats);

private:
    void initCore(int windowSize, double updatesPerSecond, double sampleRate, double threshold);
    // The whole detection of one block of N floats or doubles.
    template <typename Sample>
    bool detect(const Sample* samples, double* pitchOut, float previousPitch);
    int choose(float previousPitch);
    int harmonicChoice(int best, float previousPitch);
    // The key maximum at half the lag of position c when it is at least as
    // clear, or nearly as clear in a block of little noise where the odd
    // harmonics of c's pitch barely rise (and again from there), else c.
    int halfLagIfAsClear(int c) const;
    // The share of the rises of the first harmonics of `low` that falls on
    // the harmonics it does not share with the pitch `ratio` times higher
    // (its odd ones for an octave): about (ratio - 1) / ratio for a voice at
    // `low`, near 0 for a voice at the higher pitch, whose harmonics are the
    // rest. Both pitches are so weighed over the same band of frequencies.
    // Needs the spectrum and its noise limit.
    double ownHarmonicShare(double low, int ratio) const;
    // Of two candidates an octave apart (positions, the second of longer
    // lag) that strong noise leaves within a tenth of each other in score,
    // the shorter when the harmonics over the same band tell it, else 0.
    int octaveOverSameBand(int shorter, int longer) const;
    // The sum of the spectrum's power, taken once per block (needs the
    // spectrum and its power).
    double spectrumPower() const;
    // Broadband noise's share of the block's energy, 0..1, estimated from
    // the spectrum's median bin (0 without a noise estimate of this block).
    double noiseShare() const;
    // noiseShare() where it may be above (or below) `limit`, else a bound
    // of it below the limit that sums only part of the spectrum: compared
    // with the limit, either tells the same.
    double noiseShareBound(double limit) const;
    bool noiseShareAbove(double limit) const { return noiseShareBound(limit) > limit; }
    bool noiseShareBelow(double limit) const { return noiseShareBound(limit) < limit; }
    // Whether `needed` of the first harmonics of a pitch rise above the
    // spectrum's noise and `strongNeeded` of them well above it, or the
    // pitch is a pure tone (always true without a spectrum or harmonic
    // choice).
    bool harmonicSeriesAt(double fundamental, int needed, int strongNeeded);
    // Whether the fundamental rises above the spectrum's noise and its first
    // harmonics hold nearly all of the spectrum's power (a tone of one or two
    // harmonics); needs the spectrum and its noise limit.
    bool isPureTone(double fundamental) const;
    // The factor that takes the broadband noise's share of the block's
    // energy out of its clarity (1 without a spectrum or noise estimate).
    double noiseCompensation();
    // The lag of position c refined by a parabola through its neighbours.
    double refinedLag(int c) const;
    // The lag of position c refined by the least-squares parabola through
    // the NSDF a few lags either side (for strong noise); `lag` when those
    // lags are not all within the lag limit or hold no peak.
    double noisyPeakLag(int c, double lag) const;
    // The level (dB) a harmonic must exceed to count: the median bin of
    // the spectrum plus a margin.
    double estimateNoiseFloor();

    int points = 0;       // N
    int doublePoints = 0; // 2N
    std::vector<std::pair<int, float>> keyMaxima;
    std::vector<Candidate> candidates;
    std::unique_ptr<AutoCorrelation> autocorrelation;
    std::vector<double> nsdf;
    std::vector<double> terms; // the NSDF's denominators
    double sampleRate = 0.0;
    double minimumIntensity = -135.0;
    double minimumFrequency = 0.0;
    int maxLag = 0;
    double threshold = 0.0;
    double minimumClarity = defaultMinimumClarity;
    bool preferHarmonicFundamental = true;
    const PowerSpectrumRecord* spectrum = nullptr;
    double* lastOutput = nullptr;
    double level = 0.0;
    Outcome outcome = Outcome::NoKeyMaximum;
    double gateClarity = 0.0;
    // The runner-up's total over the best one's in the last harmonic choice
    // (0 when it did not run).
    double runnerUp = 0.0;
    std::vector<float> noiseScratch;
    // The levels (dB) of the spectrum's first bins, worked out once per
    // block as far as the harmonic choice reads them (spectrumLevelCount).
    std::vector<float> spectrumLevels;
    int spectrumLevelCount = 0;
    // Levels up to bin `needed` (at most the spectrum's bins).
    const float* levelsUpTo(int needed);
    double noiseMedianPower = 0.0;
    // The power of the whole spectrum record of the block in hand, summed
    // once per block when a check first asks for it (below 0: not yet).
    mutable double spectrumPowerTotal = -1.0;
    // The same of the lowest quarter of the spectrum (below 0: not yet).
    mutable double spectrumPowerPart = -1.0;
    PowerSpectrumRecord::LevelLimit noiseLimit{-1000.0, 0.0f};
};

} // namespace tartini
