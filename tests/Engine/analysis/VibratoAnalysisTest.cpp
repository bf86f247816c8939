// Vibrato analysis on generated pitch tracks: rate and extent of a steady
// vibrato, a steady tone, track breaks, small excursions, the helpers.
#include "analysis/PitchHistory.h"
#include "analysis/VibratoAnalysis.h"
#include "settings/VibratoDisplaySettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double vibratoAnalysisPi = 3.14159265358979323846;
constexpr double columnsPerSecond = 100.0;

// A history as the column exchange fills it: pitch, the float copy raised to
// 0.1 Hz and the cent steps between neighbours.
PitchHistory makeHistory(const std::vector<double>& pitch)
{
    // A negative or zero pitch becomes 0.1 in the float copy, so the ratios taken below stay
    // positive and their logarithm finite.
    PitchHistory h;
    h.pitch = pitch;
    const size_t n = pitch.size();
    h.pitchFloat.resize(n);
    h.centSteps.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i)
        h.pitchFloat[i] = std::max(0.1f, float(pitch[i]));
    // 1731.234 is 1200 / ln 2, so a doubling gives 1200 cents. The sign is dropped, and entry 0
    // keeps its 0 because it has no left neighbour. Two silent columns compare 0.1 with 0.1 and
    // also give 0.
    for (size_t i = 1; i < n; ++i)
        h.centSteps[i] = float(std::fabs(1731.234 * std::log(h.pitchFloat[i] / h.pitchFloat[i - 1])));
    return h;
}

std::vector<double> vibratoTrack(int n, double centre, double rateHz, double cents, double phase = 0.3)
{
    std::vector<double> pitch(n);
    for (int i = 0; i < n; ++i)
        pitch[i] = centre * std::pow(2.0, cents / 1200.0 * std::sin(2 * vibratoAnalysisPi * rateHz * i / columnsPerSecond + phase));
    return pitch;
}

// Runs one pass with default settings over the whole history. The range matters to the tests that
// ask for means; the others leave it at 0 to 0.
VibratoAnalysis analyzed(const PitchHistory& h, bool means = false, int first = 0, int last = 0)
{
    Options::VibratoDisplaySettings settings;
    VibratoAnalysis analysis(&settings, columnsPerSecond);
    analysis.analyze(h, int(h.pitch.size()), means, first, last);
    return analysis;
}

// Leaves out the 0 entries that mark the end of a run, so a test can demand that nothing was
// measured without demanding an empty list.
int positiveCount(const std::vector<double>& v)
{
    int n = 0;
    for (double x : v)
        n += x > 0.0 ? 1 : 0;
    return n;
}
} // namespace

TEST(VibratoAnalysis, SteadyVibratoGivesItsRateAndPeakToPeakExtent)
{
    // 5.5 Hz, +-50 cents around 220 Hz, 3 seconds at 100 columns per second.
    const PitchHistory h = makeHistory(vibratoTrack(300, 220.0, 5.5, 50.0));
    const VibratoAnalysis a = analyzed(h);

    // Three seconds at 5.5 Hz hold 16.5 cycles, or 33 half-waves; 20 leaves room for what is lost
    // at both ends. The size checks are assertions because the loop reads the lists by one shared
    // index.
    ASSERT_GE(a.getRates().size(), 20u);
    ASSERT_EQ(a.getRates().size(), a.getExtents().size());
    ASSERT_EQ(a.getRates().size(), a.getRateTimes().size());
    for (size_t i = 0; i < a.getRates().size(); ++i) {
        EXPECT_NEAR(a.getRates()[i], 5.5, 0.15) << i;
        // Twice the 50 cents given to the generator, because the extent is measured from peak to
        // peak.
        EXPECT_NEAR(a.getExtents()[i], 100.0, 5.0) << i;
    }
    // Cycle rates begin after four half-waves.
    ASSERT_GE(a.getCycleRates().size(), 15u);
    EXPECT_LT(a.getCycleRates().size(), a.getRates().size());
    for (double r : a.getCycleRates())
        EXPECT_NEAR(r, 5.5, 0.2);
    // Positions ascend; a half-wave lasts 100 / 11 columns.
    for (size_t i = 1; i < a.getCrossings().size(); ++i)
        EXPECT_NEAR(a.getCrossings()[i] - a.getCrossings()[i - 1], 100.0 / 11.0, 0.6);

    double rate = 0, cycleRate = 0, extent = 0;
    ASSERT_TRUE(a.nearestRateAt(150.0, rate, cycleRate, extent));
    EXPECT_NEAR(rate, 5.5, 0.15);
    EXPECT_NEAR(cycleRate, 5.5, 0.2);
    EXPECT_NEAR(extent, 100.0, 5.0);
    double first = 0, last = 0;
    // The vibrato never breaks, so the run around the middle column must span the whole list of
    // cycle times. Column 1000 lies far beyond the 300 columns and belongs to no run.
    ASSERT_TRUE(a.runAround(150.0, first, last));
    EXPECT_EQ(first, a.getCycleTimes().front());
    EXPECT_EQ(last, a.getCycleTimes().back());
    EXPECT_FALSE(a.runAround(1000.0, first, last));
}

TEST(VibratoAnalysis, RangeMeans)
{
    const PitchHistory h = makeHistory(vibratoTrack(300, 220.0, 5.5, 50.0));
    // Columns 50 to 250 keep clear of the track's ends and hold 2 s * 5.5 Hz = 11 whole cycles, so
    // the swing evens out. A plain average of the pitch would be about 220.05 Hz, well inside the
    // tolerance.
    const VibratoAnalysis a = analyzed(h, true, 50, 250);
    EXPECT_NEAR(a.getMeanPitch(), 220.0, 1.0);
    EXPECT_NEAR(a.getMeanCycleRate(), 5.5, 0.2);
    EXPECT_NEAR(a.getMeanExtent(), 100.0, 5.0);

    // A range of silence has no mean: 0, not NaN.
    PitchHistory silent = makeHistory(std::vector<double>(300, 0.0));
    const VibratoAnalysis s = analyzed(silent, true, 0, 300);
    // The exact comparison also catches NaN, which is equal to nothing.
    EXPECT_EQ(s.getMeanPitch(), 0.0);
    EXPECT_EQ(s.getMeanCycleRate(), 0.0);
    EXPECT_EQ(s.getMeanExtent(), 0.0);
}

TEST(VibratoAnalysis, SteadyToneSilenceAndShortTracksGiveNothing)
{
    // The five-column track is shorter than one half-wave of the vibrato used elsewhere, about 9
    // columns; the last two reach the single-column and empty cases.
    for (const std::vector<double>& track :
         {std::vector<double>(300, 220.0), std::vector<double>(300, 0.0), std::vector<double>(5, 220.0),
          std::vector<double>(1, 220.0), std::vector<double>()}) {
        const PitchHistory h = makeHistory(track);
        const VibratoAnalysis a = analyzed(h);
        EXPECT_TRUE(a.getCrossings().empty()) << track.size();
        EXPECT_TRUE(a.getRates().empty());
        EXPECT_TRUE(a.getCycleRates().empty());
        // The average may well have entries here, so it is checked for NaN and not for being
        // empty.
        for (double v : a.getAverage())
            EXPECT_FALSE(std::isnan(v));
        double r, c, e;
        EXPECT_FALSE(a.nearestRateAt(10, r, c, e));
    }
}

TEST(VibratoAnalysis, SmallExcursionsEndTheRun)
{
    // 4 cents of vibrato stay under the 10-cent threshold.
    const VibratoAnalysis small = analyzed(makeHistory(vibratoTrack(300, 220.0, 5.5, 4.0)));
    // Even from peak to peak this is only 8 cents. Entries of 0 would be accepted, a positive rate
    // would not.
    EXPECT_EQ(positiveCount(small.getRates()), 0);

    // Strong vibrato for 1.5 s, then 4 cents: the run ends with a 0 entry.
    std::vector<double> track = vibratoTrack(300, 220.0, 5.5, 50.0);
    // Same rate and phase as the strong track, so the two halves join in step. The seam at column
    // 150 is a step of about 46 cents, far below the 800 that count as a jump, so the run ends for
    // lack of extent and not because of a break.
    const std::vector<double> weak = vibratoTrack(300, 220.0, 5.5, 4.0);
    for (int i = 150; i < 300; ++i)
        track[i] = weak[i];
    const VibratoAnalysis a = analyzed(makeHistory(track));
    // Must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_FALSE(a.getRates().empty());
    EXPECT_GT(positiveCount(a.getRates()), 5);
    EXPECT_EQ(a.getRates().back(), 0.0);
    EXPECT_EQ(a.getExtents().back(), 0.0);
    EXPECT_GT(a.getRateTimes().back(), 140.0);
    EXPECT_EQ(a.getCycleRates().back(), 0.0);
}

TEST(VibratoAnalysis, LargeJumpBreaksTheAverageAndTheCurves)
{
    // A jump of a full octave at column 150 (1200 cents >= 800).
    std::vector<double> track = vibratoTrack(300, 220.0, 5.5, 50.0);
    // Doubling shifts the later columns by 1200 cents and leaves their own swing in cents
    // unchanged. Only the step into column 150 becomes large.
    for (int i = 150; i < 300; ++i)
        track[i] *= 2.0;
    const PitchHistory h = makeHistory(track);
    ASSERT_GE(h.centSteps[150], 800.0f);
    const VibratoAnalysis a = analyzed(h);
    // The average is blanked on both sides of the jump, so no value mixes the 220 Hz and 440 Hz
    // levels.
    EXPECT_EQ(a.getAverage()[150], 0.0);
    EXPECT_EQ(a.getAverage()[149], 0.0);
    EXPECT_EQ(a.getAverage()[151], 0.0);
    // The bounds tell the two levels apart: the average is near 220 before the jump and near 440
    // after it.
    EXPECT_GT(a.getAverage()[100], 200.0);
    EXPECT_GT(a.getAverage()[200], 400.0);
    // The curves have a 0 entry near the jump and measure again after it.
    bool zeroNearJump = false;
    for (size_t i = 0; i < a.getRates().size(); ++i)
        if (a.getRates()[i] == 0.0 && std::fabs(a.getRateTimes()[i] - 150.0) < 15.0)
            zeroNearJump = true;
    EXPECT_TRUE(zeroNearJump);
    // The last entry comes from the octave-higher part. Its extent is still 100 cents because
    // cents are relative to the pitch.
    EXPECT_NEAR(a.getRates().back(), 5.5, 0.2);
    EXPECT_NEAR(a.getExtents().back(), 100.0, 5.0);
}

TEST(VibratoAnalysis, ResetTakesTheSettingsAndRepeatedRunsAgree)
{
    Options::VibratoDisplaySettings settings;
    settings.meanInterval = 0.3;
    settings.peakThreshold = 200.0; // nothing reaches it
    VibratoAnalysis a;
    a.reset(settings, columnsPerSecond);
    EXPECT_EQ(a.getMeanInterval(), 0.3);
    const PitchHistory h = makeHistory(vibratoTrack(300, 220.0, 5.5, 50.0));
    a.analyze(h, 300, false, 0, 0);
    EXPECT_EQ(positiveCount(a.getRates()), 0);

    a.reset(0.2, 10.0, columnsPerSecond);
    a.analyze(h, 300, false, 0, 0);
    // A copy, so that the next run cannot change the values it is compared with. Equality is
    // exact: a second run over the same history must not be influenced by what the first one left
    // in the object.
    const std::vector<double> rates = a.getRates();
    a.analyze(h, 300, false, 0, 0);
    EXPECT_EQ(a.getRates(), rates);
    // n beyond the history is clamped to it.
    a.analyze(h, 100000, false, 0, 0);
    EXPECT_EQ(a.getRates(), rates);
}

TEST(VibratoAnalysis, NearestIndexAndPeakRefinement)
{
    const std::vector<double> sorted{1.0, 3.0, 7.0};
    // An empty list has no nearest entry, so a caller has to check for -1 before using the index.
    EXPECT_EQ(VibratoAnalysis::nearestIndex({}, 2.0), -1);
    EXPECT_EQ(VibratoAnalysis::nearestIndex(sorted, -5.0), 0);
    EXPECT_EQ(VibratoAnalysis::nearestIndex(sorted, 2.0), 1); // tie: the upper one
    EXPECT_EQ(VibratoAnalysis::nearestIndex(sorted, 1.9), 0);
    // The midpoint between 3 and 7 is 5, so 5.5 goes to the upper entry. Values outside the list
    // go to its nearer end.
    EXPECT_EQ(VibratoAnalysis::nearestIndex(sorted, 5.5), 2);
    EXPECT_EQ(VibratoAnalysis::nearestIndex(sorted, 50.0), 2);

    // Samples of -(x - 2.25)^2 + 4: the vertex at 2.25 with value 4.
    std::vector<double> parabola;
    for (int x = 0; x < 5; ++x)
        parabola.push_back(-(x - 2.25) * (x - 2.25) + 4.0);
    double position = 0, value = 0;
    // Index 2 holds the largest sample. Its neighbours are 2.4375 and 3.4375 around 3.9375, so a
    // parabola through the three has its vertex at 2 + 0.5 * (2.4375 - 3.4375) / (2.4375 - 7.875 +
    // 3.4375) = 2.25.
    VibratoAnalysis::peakAt(parabola, 2, position, value);
    EXPECT_NEAR(position, 2.25, 1e-12);
    EXPECT_NEAR(value, 4.0, 1e-12);
    // The first sample has no left neighbour to fit through, so its own position and value come
    // back unrefined.
    VibratoAnalysis::peakAt(parabola, 0, position, value);
    EXPECT_EQ(position, 0.0);
    EXPECT_EQ(value, parabola[0]);
}
