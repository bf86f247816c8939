#pragma once
// Vibrato measurements of a pitch track (one value per spectrogram column):
// the track is smoothed by a centred moving average of `meanInterval`
// seconds, the half-waves of the pitch around that average are found, and
// each half-wave yields a rate (Hz, from the zero crossings one period
// apart) and an extent (cents, from one extreme to the previous one); every
// full cycle after four consecutive half-waves yields a cycle rate (from the
// extremes one period apart). On request the means of pitch, cycle rate and
// extent over a column range are computed too.
//
// A column whose cent step from its predecessor is 800 or more, or whose
// pitch is 0, breaks the track; a half-wave whose excursion from the average
// is below `peakThreshold` cents ends the run. A run that ends appends a 0
// entry to the curves. Positions are fractional column numbers.
//
// Owned by a pitch history buffer (see SpectrogramColumnExchange) and run on
// the thread that holds it; no locking. Every analyze starts afresh. The
// result vectors keep their capacity between calls, so repeated analyses of
// tracks of the same length allocate nothing. Degenerate input (empty or
// silent tracks) gives empty results, never NaN.
#include <vector>

struct PitchHistory;

namespace Options
{
class VibratoDisplaySettings;
}

class VibratoAnalysis
{
public:
    // With settings and a positive rate both are taken over; otherwise the
    // defaults (0.2 s, 10 cents) and no rate.
    explicit VibratoAnalysis(const Options::VibratoDisplaySettings* settings = nullptr,
                             double columnsPerSecond = 0.0);

    void reset(const Options::VibratoDisplaySettings& settings, double columnsPerSecond);
    void reset(double meanIntervalSeconds, double peakThresholdCents, double columnsPerSecond);

    // Analyses the first n columns of the history; with computeMeans the
    // means over [first, last) as well.
    void analyze(const PitchHistory& history, int n, bool computeMeans, int first, int last);
    // Same on plain arrays (pitch in Hz, cent steps as PitchHistory keeps
    // them; centSteps may be null).
    void analyze(const double* pitch, const float* centSteps, int n, bool computeMeans, int first, int last);

    // Rate and extent of the half-wave nearest to column a and the cycle
    // rate of the cycle nearest to it; false when either list is empty.
    bool nearestRateAt(double a, double& rate, double& cycleRate, double& extent) const;
    // Where the run of positive cycle rates around column a begins and ends,
    // when the nearest cycle lies within 20 columns of a.
    bool runAround(double a, double& first, double& last) const;

    // Index of the entry nearest to value in an ascending list (the upper
    // one on a tie); -1 for an empty list.
    static int nearestIndex(const std::vector<double>& sorted, double value);
    // Parabolic refinement of the local extreme at index: its position and
    // value; the plain value at the ends.
    static void peakAt(const std::vector<double>& values, int index, double& position, double& value);

    double getMeanInterval() const { return meanInterval; }
    double getPeakThreshold() const { return peakThreshold; }
    double getColumnsPerSecond() const { return columnsPerSecond; }
    int getCount() const { return count; }
    const std::vector<double>& getAverage() const { return average; }
    const std::vector<double>& getDeviation() const { return deviation; }
    const std::vector<double>& getCrossings() const { return crossings; }
    const std::vector<double>& getRateTimes() const { return rateTimes; }
    const std::vector<double>& getRates() const { return rates; }
    const std::vector<double>& getExtents() const { return extents; }
    const std::vector<double>& getCycleTimes() const { return cycleTimes; }
    const std::vector<double>& getCycleRates() const { return cycleRates; }
    double getMeanPitch() const { return meanPitch; }
    double getMeanCycleRate() const { return meanCycleRate; }
    double getMeanExtent() const { return meanExtent; }

private:
    struct Scan
    {
        const double* pitch = nullptr;
        int count = 0;
        int lastColumn = -1;
        int consecutive = 0;
    };

    void clearResults();
    // Fills `average`; answers the half window.
    int movingAverage(const double* pitch, const float* centSteps, int n);
    void halfWaveEnd(Scan& scan, int i, int p, int q);
    void breakRun(Scan& scan, double a);
    void rangeMeans(const double* pitch, int m, int first, int last);

    double meanInterval = 0.2;
    double peakThreshold = 10.0;
    double columnsPerSecond = 0.0;
    double secondsPerColumn = 0.0;
    int count = 0;

    int ringCapacity = 0;
    int ringFill = 0;
    int ringPosition = 0;
    double ringSum = 0.0;
    std::vector<double> ring;

    std::vector<double> average;
    std::vector<double> deviation;

    double crossingBefore = 0.0; // z-2
    double crossingLast = 0.0;   // z-1
    double extremeBefore = 0.0;  // e-2
    double extremeLast = 0.0;    // e-1
    double pitchBefore = 0.0;    // c-2
    double pitchLast = 0.0;      // c-1

    std::vector<double> crossings;
    std::vector<double> rateTimes;
    std::vector<double> rates;
    std::vector<double> extents;
    std::vector<double> cycleTimes;
    std::vector<double> cycleRates;

    double meanPitch = 0.0;
    double meanCycleRate = 0.0;
    double meanExtent = 0.0;
};
