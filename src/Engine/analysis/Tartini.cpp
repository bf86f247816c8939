/*
 * Estimates the pitch of a window from its autocorrelation, normalised so that a perfect repeat
 * gives 1. init fixes a power-of-two window and the buffers, setMinimumFrequency limits the lags
 * searched, and process picks a maximum, refines its lag and reports sampleRate / lag if level,
 * clarity and frequency pass their limits.
 */
#include "analysis/Tartini.h"

#include "analysis/AutoCorrelation.h"
#include "analysis/KeyMaxima.h"
#include "analysis/Tartini3.h"
#include "settings/AnalyzerData.h"

#include <algorithm>
#include <cmath>

namespace tartini
{

Tartini::Tartini() = default;
Tartini::~Tartini() = default;

void Tartini::init(int windowSize, double updatesPerSecond, int rate, double keyThreshold)
{
    const double wanted = windowSize > 0 ? windowSize : rate / updatesPerSecond;
    int order = Tartini3::smallestOrder;
    // Rounds up to a power of two: 1500 samples need order 11, or 2048 points, within the clamp
    // below. An infinite size from zero updates per second keeps the smallest order.
    if (std::isfinite(wanted) && wanted > 1.0)
        order = static_cast<int>(std::lrint(std::ceil(std::log(wanted) / std::log(2.0))));
    order = std::clamp(order, Tartini3::smallestOrder, Tartini3::largestOrder);
    points = 1 << order;
    sampleRate = rate;
    threshold = keyThreshold;
    samples.assign(static_cast<std::size_t>(points), 0.0);
    nsdf.assign(static_cast<std::size_t>(points), 0.0);
    keyMaxima.clear();
    keyMaxima.reserve(static_cast<std::size_t>(points / 2 + 2));
    // Needs points and sampleRate set first. The division is between integers: 44100 / 2048 gives
    // 21, hence 31.5 Hz.
    setMinimumFrequency(1.5 * (rate / points));
    autocorrelation = AutoCorrelation::create(0);
    // Zero points makes process return false at once.
    if (!autocorrelation->init(order + 1))
        points = 0;
}

void Tartini::initFromSettings(int rate, const Options::AnalyzerData& settings)
{
    init(0, settings.pitchUpdatesPerSecond, rate, settings.pitchThreshold);
    // Has to follow init, which sets its own minimum.
    setMinimumFrequency(settings.lowestFrequency);
}

void Tartini::initWindow(int windowSize, double rate, double keyThreshold)
{
    init(std::max(windowSize, 1), 0.0, static_cast<int>(std::lrint(rate)), keyThreshold);
}

void Tartini::setMinimumFrequency(double hertz)
{
    minimumFrequency = hertz;
    maxLag = points;
    if (hertz != 0.0) {
        // At 44100 Hz a minimum of 50 Hz limits the lag to 882 samples; 0 leaves the whole window.
        const double lag = sampleRate / hertz;
        if (std::isfinite(lag) && lag >= 0.0 && lag < maxLag)
            maxLag = static_cast<int>(std::lrint(lag + 1e-11));
    }
}

bool Tartini::process(const float* input, double* pitchOut, float)
{
    double unused = 0.0;
    if (pitchOut == nullptr)
        pitchOut = &unused;
    *pitchOut = 0.0;
    if (points < 2)
        return false;
    const int n = points;
    for (int i = 0; i < n; ++i)
        samples[static_cast<std::size_t>(i)] = input[i];
    const double* x = samples.data();

    const double energy = autocorrelation->compute(x, nsdf.data());
    const double meanSquare = energy / n;
    const double floor = levelFloor();
    level = meanSquare > 0.0 ? std::clamp(20.0 * std::log10(meanSquare), floor, 0.0) : floor;
    double m = 2.0 * energy;
    for (int p = 0; p < n; ++p) {
        // Drops the samples that no longer overlap. After the first pass m fits lag 1, so entry p
        // belongs to lag p + 1.
        m -= x[p] * x[p] + x[n - 1 - p] * x[n - 1 - p];
        nsdf[static_cast<std::size_t>(p)] = m > 0.0 ? (2.0 / m) * nsdf[static_cast<std::size_t>(p)] : 0.0;
    }

    // maxLag may be N here; the scan reads one entry past maxLag - 1 at most,
    // which is still inside the N entries.
    const int best = findKeyMaxima(nsdf.data(), std::min(maxLag, n), false, keyMaxima);
    if (best == 0)
        return false;
    int c = best;
    const double v0 = nsdf[static_cast<std::size_t>(best)];
    // A periodic signal also peaks at multiples of its period, so the first maximum close enough
    // to v0 wins. With v0 and threshold both 0.9 the cutoff is 0.819.
    const double cutoff = v0 * (threshold + (1.0 - threshold) * (1.0 - v0));
    for (const auto& maximum : keyMaxima) {
        if (nsdf[static_cast<std::size_t>(maximum.first)] >= cutoff) {
            c = maximum.first;
            break;
        }
    }
    double lag = c + 1;
    double v = nsdf[static_cast<std::size_t>(c)];
    if (c < n - 1) {
        const double a = nsdf[static_cast<std::size_t>(c - 1)];
        const double b = nsdf[static_cast<std::size_t>(c + 1)];
        const double t = a + b - 2.0 * v;
        if (t != 0.0) {
            // Fits a parabola through three points: 0.8, 0.9 and 0.6 give t = -0.4, moving the lag
            // by -0.25 and raising v to 0.9125.
            lag += (a - b) / (2.0 * t);
            v += (a - b) * (a - b) / (-8.0 * t);
        }
    }
    if (level > levelLimit && std::clamp(v, -1.0, 1.0) > clarityLimit && sampleRate / lag >= minimumFrequency) {
        *pitchOut = sampleRate / lag;
        return true;
    }
    return false;
}

const char* Tartini::noteName(int semitone, bool flats)
{
    return Tartini3::noteName(semitone, flats);
}

} // namespace tartini
