/*
 * Finds vibrato in a pitch track of one frequency per column, where 0 means no pitch. analyze
 * first builds a centred moving average, then walks the columns and notes on which side of the
 * average the pitch lies; each change of side hands the finished half-wave to halfWaveEnd, which
 * adds crossings, rates and extents. breakRun ends a run and leaves a 0 entry in the lists as a
 * separator. The lookups and means search these lists by time, so they rely on entries being
 * appended in time order. reset must have supplied a valid rate before analyze can find any cycle.
 */
#include "analysis/VibratoAnalysis.h"

#include "analysis/PitchHistory.h"
#include "settings/VibratoDisplaySettings.h"

#include <algorithm>
#include <cmath>

namespace
{
// 1200 / ln 2: cents per natural-log unit of a frequency ratio.
constexpr double vibratoCentsPerLogUnit = 1731.2340490667873;
// A step of 8 semitones between neighbouring columns is a new note, not vibrato.
constexpr float trackBreakCents = 800.0f;
// How far (in columns) the nearest cycle may lie for runAround.
constexpr double runSearchColumns = 20.0;

// The distance is unsigned, so a peak and a trough may come in either order. 445 against 440 gives
// about 19.6 cents; a value that is not positive gives 0 instead of an invalid logarithm.
double centsBetween(double a, double b)
{
    if (!(a > 0.0) || !(b > 0.0))
        return 0.0;
    return std::fabs(vibratoCentsPerLogUnit * std::log(a / b));
}

// The mean of the positive entries of values[from, to); 0 when there are none.
double positiveMean(const std::vector<double>& values, int from, int to)
{
    double sum = 0.0;
    int n = 0;
    for (int i = std::max(0, from); i < to && i < static_cast<int>(values.size()); ++i) {
        if (values[static_cast<size_t>(i)] > 0.0) {
            sum += values[static_cast<size_t>(i)];
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}
} // namespace

VibratoAnalysis::VibratoAnalysis(const Options::VibratoDisplaySettings* settings, double rate)
{
    if (settings && rate > 0.0)
        reset(*settings, rate);
}

void VibratoAnalysis::reset(const Options::VibratoDisplaySettings& settings, double rate)
{
    reset(settings.meanInterval, settings.peakThreshold, rate);
}

// Unusable settings fall back to 0. A threshold of 0 lets every half-wave pass; a rate or interval
// of 0 makes the window one column wide, so the average equals the pitch and no crossing arises.
void VibratoAnalysis::reset(double meanIntervalSeconds, double peakThresholdCents, double rate)
{
    meanInterval = std::isfinite(meanIntervalSeconds) ? std::max(0.0, meanIntervalSeconds) : 0.0;
    peakThreshold = std::isfinite(peakThresholdCents) ? peakThresholdCents : 0.0;
    columnsPerSecond = (rate > 0.0 && std::isfinite(rate)) ? rate : 0.0;
    secondsPerColumn = columnsPerSecond > 0.0 ? 1.0 / columnsPerSecond : 0.0;
    clearResults();
    ringFill = 0;
    ringPosition = 0;
    ringSum = 0.0;
}

// Also resets the remembered crossings and extremes that halfWaveEnd carries from call to call, so
// a new track cannot form a cycle with the end of the last one. The average and deviation are left
// to analyze.
void VibratoAnalysis::clearResults()
{
    crossingBefore = crossingLast = 0.0;
    extremeBefore = extremeLast = 0.0;
    pitchBefore = pitchLast = 0.0;
    crossings.clear();
    rateTimes.clear();
    rates.clear();
    extents.clear();
    cycleTimes.clear();
    cycleRates.clear();
    meanPitch = meanCycleRate = meanExtent = 0.0;
}

// Keeps a running sum over a ring of the last w values, so the cost per column does not grow with
// the window. Averages are written only for full windows lying within one unbroken run; other
// columns get 0, which analyze takes as a break. Returns the half window h, by which the average
// lags behind the input.
int VibratoAnalysis::movingAverage(const double* pitch, const float* centSteps, int n)
{
    // The tiny addend tips exact halves upwards, as lrint by default rounds them to even: 100
    // columns per second times 0.125 s is 12.5 and gives 13, not 12.
    const double windowValue = columnsPerSecond * meanInterval + 1e-11;
    // Clamped before rounding: a window longer than the track is as good as
    // one of the track's length and keeps the ring bounded.
    const int w = std::max(1, static_cast<int>(std::lrint(std::min(windowValue, static_cast<double>(n) + 1.0))));
    const int h = w / 2;
    ringCapacity = w;
    ring.resize(static_cast<size_t>(w));
    ringFill = 0;
    ringPosition = 0;
    ringSum = 0.0;
    average.assign(static_cast<size_t>(n), 0.0);

    const auto removeOldest = [this]() {
        // The capacity is added before the remainder because the position may be smaller than the
        // fill, which would make the index negative.
        const int oldest = (ringPosition - ringFill + ringCapacity) % ringCapacity;
        ringSum -= ring[static_cast<size_t>(oldest)];
        --ringFill;
    };

    // i is the next column to receive an average, j the column being read; within a run i trails j
    // by up to h columns.
    int i = 0;
    for (int j = 0; j < n; ++j) {
        double value = pitch[j];
        if (!(value > 0.0) || !std::isfinite(value))
            value = 0.0;
        // centSteps[0] has no predecessor and carries no step.
        if (j > 0 && centSteps && centSteps[j] >= trackBreakCents)
            value = 0.0;

        if (value != 0.0) {
            // In a full ring the slot at ringPosition holds the oldest value, so it leaves the sum
            // before being overwritten.
            if (ringFill == ringCapacity)
                ringSum -= ring[static_cast<size_t>(ringPosition)];
            else
                ++ringFill;
            ring[static_cast<size_t>(ringPosition)] = value;
            ringSum += value;
            ringPosition = (ringPosition + 1) % ringCapacity;
            // With w = 5 and h = 2 in a run from column 0, column 0 comes up at j = 2 with only
            // three values and gets 0; column 2 comes up at j = 4 and gets the mean of columns 0
            // to 4.
            if (i == j - h) {
                average[static_cast<size_t>(i)] = ringFill == ringCapacity ? ringSum / w : 0.0;
                ++i;
            }
            continue;
        }

        // A gap ends the run: the columns still waiting are settled while the ring drains, so they
        // get 0 once it is no longer full. The ring then starts empty, so no window spans the gap,
        // and zeroing the sum drops any rounding remainder.
        for (; i < j; ++i) {
            average[static_cast<size_t>(i)] = ringFill == ringCapacity ? ringSum / w : 0.0;
            if (ringFill > 0)
                removeOldest();
        }
        average[static_cast<size_t>(std::max(i, j))] = 0.0;
        ringFill = 0;
        ringPosition = 0;
        ringSum = 0.0;
        i = j + 1;
    }
    return h;
}

void VibratoAnalysis::analyze(const PitchHistory& history, int n, bool computeMeans, int first, int last)
{
    n = std::max(0, std::min(n, static_cast<int>(history.pitch.size())));
    // Steps that do not cover all n columns are not used at all, which avoids reading past their
    // end; then only missing pitches break a run.
    const float* steps = static_cast<int>(history.centSteps.size()) >= n ? history.centSteps.data() : nullptr;
    analyze(history.pitch.data(), steps, n, computeMeans, first, last);
}

void VibratoAnalysis::analyze(const double* pitch, const float* centSteps, int n, bool computeMeans, int first,
                              int last)
{
    clearResults();
    count = std::max(0, n);
    if (!pitch || count == 0) {
        average.clear();
        deviation.clear();
        return;
    }
    const int h = movingAverage(pitch, centSteps, count);
    const int m = count;
    // With so few columns the scan would have nothing to visit; the result lists and means stay
    // empty and 0.
    if (h >= m || m <= 1)
        return;

    deviation.resize(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        deviation[static_cast<size_t>(i)] = pitch[i] - average[static_cast<size_t>(i)];

    Scan scan;
    scan.pitch = pitch;
    scan.count = m;
    // 0 means no run, 1 below the average, 2 above it. Two extremes are tracked per half-wave
    // because on a gliding pitch the highest pitch and the largest deviation can fall in different
    // columns: the first serves the extent, the second the timing.
    int phase = 0;
    int extremePitch = 0;
    int extremeDeviation = 0;
    // The last h columns never have a full window ahead of them, so their average is 0 and they
    // are left out.
    for (int i = 1; i < m - h; ++i) {
        const double avg = average[static_cast<size_t>(i)];
        const double value = pitch[i];
        if (avg == 0.0) {
            breakRun(scan, i);
            phase = 0;
        } else if (value > avg) {
            if (phase != 2) {
                halfWaveEnd(scan, i, extremePitch, extremeDeviation);
                extremePitch = extremeDeviation = i;
            } else {
                if (value > pitch[extremePitch])
                    extremePitch = i;
                if (deviation[static_cast<size_t>(i)] > deviation[static_cast<size_t>(extremeDeviation)])
                    extremeDeviation = i;
            }
            // Set only after halfWaveEnd, which needs the last column of the old side. If that
            // call broke the run, this starts the next one at i.
            scan.lastColumn = i;
            phase = 2;
        } else if (value < avg) {
            if (phase != 1) {
                halfWaveEnd(scan, i, extremePitch, extremeDeviation);
                extremePitch = extremeDeviation = i;
            } else {
                if (value < pitch[extremePitch])
                    extremePitch = i;
                if (deviation[static_cast<size_t>(i)] < deviation[static_cast<size_t>(extremeDeviation)])
                    extremeDeviation = i;
            }
            scan.lastColumn = i;
            // A pitch exactly on the average keeps its side but moves lastColumn, whose deviation
            // is then 0, so a following change of side puts the crossing exactly on this column.
            phase = 1;
        } else if (phase != 0) {
            scan.lastColumn = i;
        }
    }

    if (computeMeans)
        rangeMeans(pitch, m, first, last);
}

// Closes the half-wave before column i, the first column on the other side; p is its pitch extreme
// and q its deviation extreme. A half-wave that is too shallow breaks the run instead of being
// recorded.
void VibratoAnalysis::halfWaveEnd(Scan& scan, int i, int p, int q)
{
    // A negative column means that a run is only just starting, so there is no earlier side to
    // cross from.
    const int f = scan.lastColumn;
    if (f < 0)
        return;
    const double slope = (deviation[static_cast<size_t>(i)] - deviation[static_cast<size_t>(f)]) / (i - f);
    if (slope == 0.0 || !std::isfinite(slope))
        return;
    // Linear interpolation of the zero: a deviation of 1 at column 10 and -3 at column 11 gives a
    // slope of -4 and a crossing at 10.25.
    const double z = f - deviation[static_cast<size_t>(f)] / slope;
    // 0 marks an unset crossing in crossingBefore and crossingLast, so it cannot be stored as a
    // position.
    if (z == 0.0)
        return;

    // A parabola through the extreme and its neighbours places it between columns. Short cycles
    // span few columns, so whole-column positions would make the cycle rate jump in coarse steps.
    double e = q;
    if (q > 0 && q + 1 < scan.count) {
        const double a = deviation[static_cast<size_t>(q - 1)];
        const double b = deviation[static_cast<size_t>(q + 1)];
        const double t = a + b - 2.0 * deviation[static_cast<size_t>(q)];
        if (t != 0.0)
            e += (a - b) / (2.0 * t);
    }
    // The same parabola, but for the height of the pitch extreme; the position is not needed here.
    double c = scan.pitch[p];
    if (p > 0 && p + 1 < scan.count) {
        const double a = scan.pitch[p - 1];
        const double b = scan.pitch[p + 1];
        const double t = a + b - 2.0 * c;
        if (t != 0.0)
            c += (a - b) * (a - b) / (-8.0 * t);
    }

    const double excursion = centsBetween(c, average[static_cast<size_t>(p)]);
    if (excursion < peakThreshold || !(c > 0.0)) {
        breakRun(scan, i);
        return;
    }

    crossings.push_back(z);
    ++scan.consecutive;
    // Two crossings back is one full cycle. At 100 columns per second, crossings at 20 and 36 give
    // 6.25 cycles per second, entered at column 28. The extent spans the last two opposite
    // extremes, so it is peak to trough, not the distance from the average.
    if (0.0 < crossingBefore && crossingBefore < crossingLast && z > crossingBefore) {
        rateTimes.push_back(crossingBefore + (z - crossingBefore) / 2.0);
        rates.push_back(columnsPerSecond / (z - crossingBefore));
        extents.push_back(centsBetween(pitchLast, c));
        // The first half-wave of a run may be cut off at its start, so its extreme may not be a
        // real turning point. Only from the fourth crossing is extremeBefore taken from a later
        // half-wave.
        if (scan.consecutive > 3 && e > extremeBefore) {
            cycleTimes.push_back(extremeBefore + (e - extremeBefore) / 2.0);
            cycleRates.push_back(columnsPerSecond / (e - extremeBefore));
        }
    }
    // Shifted only after the cycle has been measured, since the steps above still need the values
    // from one and two half-waves ago.
    crossingBefore = crossingLast;
    crossingLast = z;
    extremeBefore = extremeLast;
    extremeLast = e;
    pitchBefore = pitchLast;
    pitchLast = c;
}

// Forgets the remembered half-waves so that no cycle is measured across the break. The 0 entries
// are added only after a positive one, so a long gap leaves a single separator and a list never
// starts with one. rates and extents grow together with rateTimes, and cycleRates with cycleTimes,
// which keeps their indices matched.
void VibratoAnalysis::breakRun(Scan& scan, double a)
{
    crossingBefore = crossingLast = 0.0;
    extremeBefore = extremeLast = 0.0;
    pitchBefore = pitchLast = 0.0;
    if (!rates.empty() && rates.back() > 0.0) {
        rateTimes.push_back(a);
        rates.push_back(0.0);
        extents.push_back(0.0);
    }
    if (!cycleRates.empty() && cycleRates.back() > 0.0) {
        cycleTimes.push_back(a);
        cycleRates.push_back(0.0);
    }
    scan.lastColumn = -1;
    scan.consecutive = 0;
}

// Works on columns first up to but not including last. An empty range leaves the means at the 0
// set by clearResults.
void VibratoAnalysis::rangeMeans(const double* pitch, int m, int first, int last)
{
    first = std::max(0, first);
    last = std::min(last, m);
    if (first >= last)
        return;
    double sum = 0.0;
    int n = 0;
    for (int i = first; i < last; ++i) {
        if (pitch[i] > 0.0) {
            sum += pitch[i];
            ++n;
        }
    }
    // A range without any positive entry has no mean: 0, not 0 / 0.
    meanPitch = n > 0 ? sum / n : 0.0;
    // The column limits become the nearest list entries, the upper one excluded: with entries at
    // 10, 20 and 30, the range 0 to 30 averages those at 10 and 20. Separators of 0 are skipped,
    // and empty lists give index -1 twice and so a mean of 0.
    meanCycleRate = positiveMean(cycleRates, nearestIndex(cycleTimes, first), nearestIndex(cycleTimes, last));
    meanExtent = positiveMean(extents, nearestIndex(rateTimes, first), nearestIndex(rateTimes, last));
}

// Needs at least one full cycle in both lists, else the outputs stay untouched. The two lists have
// different times, so each is searched on its own; a rate of 0 means that the nearest entry is a
// break.
bool VibratoAnalysis::nearestRateAt(double a, double& rate, double& cycleRate, double& extent) const
{
    if (rates.empty() || cycleRates.empty())
        return false;
    const int k = nearestIndex(rateTimes, a);
    rate = rates[static_cast<size_t>(k)];
    extent = extents[static_cast<size_t>(k)];
    cycleRate = cycleRates[static_cast<size_t>(nearestIndex(cycleTimes, a))];
    return true;
}

// Widens from the nearest cycle in both directions until a 0 separator or the end of the list. The
// limits returned are the centres of the first and last cycle, so a run of one cycle gives the
// same value twice.
bool VibratoAnalysis::runAround(double a, double& first, double& last) const
{
    const int k = nearestIndex(cycleTimes, a);
    if (k < 0 || std::fabs(cycleTimes[static_cast<size_t>(k)] - a) > runSearchColumns ||
        !(cycleRates[static_cast<size_t>(k)] > 0.0))
        return false;
    int lo = k;
    while (lo > 0 && cycleRates[static_cast<size_t>(lo - 1)] > 0.0)
        --lo;
    int hi = k;
    while (hi + 1 < static_cast<int>(cycleRates.size()) && cycleRates[static_cast<size_t>(hi + 1)] > 0.0)
        ++hi;
    first = cycleTimes[static_cast<size_t>(lo)];
    last = cycleTimes[static_cast<size_t>(hi)];
    return true;
}

// Binary search, so the values must be ascending. Values outside the list give its first or last
// index, and a tie goes to the later entry: 15 between 10 and 20 picks 20. Callers must check for
// -1, the answer for an empty list.
int VibratoAnalysis::nearestIndex(const std::vector<double>& sorted, double value)
{
    if (sorted.empty())
        return -1;
    const auto upper = std::lower_bound(sorted.begin(), sorted.end(), value);
    if (upper == sorted.begin())
        return 0;
    if (upper == sorted.end())
        return static_cast<int>(sorted.size()) - 1;
    const auto lower = upper - 1;
    return (value - *lower < *upper - value) ? static_cast<int>(lower - sorted.begin())
                                               : static_cast<int>(upper - sorted.begin());
}

// Refines a peak or trough by the parabola through it and its neighbours: for 2, 4, 3 at index 1
// the position becomes about 1.17 and the value about 4.04. At either end of the list, or where
// the three points lie on a line, the entry is returned as it is; an index outside the list gives
// 0.
void VibratoAnalysis::peakAt(const std::vector<double>& values, int index, double& position, double& value)
{
    position = index;
    value = 0.0;
    const int n = static_cast<int>(values.size());
    if (index < 0 || index >= n)
        return;
    value = values[static_cast<size_t>(index)];
    if (index == 0 || index + 1 >= n)
        return;
    const double a = values[static_cast<size_t>(index - 1)];
    const double b = values[static_cast<size_t>(index + 1)];
    const double t = a + b - 2.0 * value;
    if (t == 0.0)
        return;
    position += (a - b) / (2.0 * t);
    value += (a - b) * (a - b) / (-8.0 * t);
}
