#pragma once
// The analyzer's last power spectrum as the pitch detector sees it: levels
// in decibels at a frequency and the weighted harmonic sum that decides
// between octave candidates.
//
// The record points into its FrequencyAnalyzer's transform output (the first
// binCount floats hold power after computePowerSpectrum) and lives as long
// as the analyzer; the analyzer fills it in init and its pitch detector
// reads it on the same thread, under the analyzer's mutex. A fresh or
// released record has 0 bins and answers -120 dB everywhere. Never throws;
// never answers NaN for a spectrum the analyzer computed.
class PowerSpectrumRecord
{
public:
    static constexpr double defaultFloorDb = -60.0;
    // What dbAt answers above the last bin (and for a record without bins).
    static constexpr float beyondLastBinDb = -120.0f;

    // dB of bin k = lrint(f * binsPerHz + 1e-11): max(dbOffset + 10 log10
    // power[k], floorDb); -120 when k is outside 0 .. binCount - 1.
    float dbAt(double frequency) const;

    // Sum over h = 1 .. count of (1 - (h - 1)/12) * (dB of harmonic h + 120),
    // with the dB as dbAt reads them; 0 for count <= 0.
    double harmonicSum(int count, double fundamental) const;

    // The same weights over the level of each harmonic above floorDb (0 at
    // or below it, and above the last bin): a harmonic that is not there
    // adds nothing, so a subharmonic candidate gains nothing from the empty
    // bins between the true harmonics.
    // `floor` replaces floorDb when it is higher.
    double harmonicSumAboveFloor(int count, double fundamental, double floor) const;
    // The same for many calls at one floor: the level limit and the power
    // it stands for, worked out once (levelLimit).
    struct LevelLimit
    {
        double db;
        float power;
    };
    LevelLimit levelLimit(double floor) const;
    double harmonicSumAbove(int count, double fundamental, const LevelLimit& limit) const;
    // The same weights over how far each harmonic rises above its own
    // background: the higher of the limit and the lower of the two levels
    // valleyOffsetBins either side of it (halfway to the next harmonic when
    // that is nearer, or when the offset is 0). Energy spread smoothly over
    // the spectrum (the splatter of a tone starting inside the block) rises
    // above the noise but not above its own surroundings, so it adds
    // nothing to a subharmonic candidate.
    double harmonicContrastAbove(int count, double fundamental, const LevelLimit& limit) const;
    // The same for up to maximumFundamentals fundamentals in one pass over
    // the harmonics: sums[j] = harmonicContrastAbove(count, fundamentals[j],
    // limit) for j < fundamentalCount (more are ignored).
    static constexpr int maximumFundamentals = 8;
    void harmonicContrastsAbove(int count, const double* fundamentals, int fundamentalCount, const LevelLimit& limit,
                                double* sums) const;

    // The same, with the level of every bin the harmonics and their
    // backgrounds reach taken from `levels` (levels[k] = dbOffset + 10 log10
    // power[k], as dsp::fastLogScaled gives it, for every k below
    // levelsNeeded(count, fundamentals, fundamentalCount)) instead of a
    // logarithm per harmonic: the same sums to within 0.001 dB a harmonic.
    void harmonicContrastsAboveLevels(int count, const double* fundamentals, int fundamentalCount,
                                      const LevelLimit& limit, const float* levels, double* sums) const;
    // How many bins from 0 the sums above may read: at most binCount.
    int levelsNeeded(int count, const double* fundamentals, int fundamentalCount) const;

    void setFloor(double decibels) { floorDb = decibels; }
    void setValleyOffset(double bins) { valleyOffsetBins = bins; }
    void setDbOffset(float decibels) { dbOffset = decibels; }

    // Points the record at an analyzer's power array.
    void attach(double binsPerHzValue, int binCountValue, const float* powerValues);
    // Back to the fresh state (the floor is reset too).
    void release();

    double binsPerHz = 0.0;
    int binCount = 0;
    const float* power = nullptr;
    float dbOffset = 0.0f;
    double floorDb = defaultFloorDb;
    // Bins from a harmonic to where its background is read: just beyond the
    // analysis window's main lobe (0: halfway to the next harmonic).
    double valleyOffsetBins = 0.0;

private:
    float binDb(long bin) const;
};
