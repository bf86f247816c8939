/*
 * Turns a block of samples into a power or magnitude spectrum, in linear units, decibels or
 * display values. Samples normally pass through windowInput, which fills the shared fftInput, and
 * then through the transform stage, whose output the next transform overwrites; rawSpectrum skips
 * the window. init has to succeed first, and the spectrum methods return without touching their
 * output while isReady is false. No method here locks the analyzer's own mutex, so callers that
 * share an instance have to hold it.
 */
#include "analysis/FrequencyAnalyzer.h"

#include "analysis/DisplayBinMap.h"
#include "analysis/LinLogConverter.h"
#include "dsp/FftPlanCache.h"
#include "dsp/VectorOps.h"
#include "dsp/WindowFunctions.h"
#include "foundation/Log.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

namespace
{

// Equals 10 / ln 10, so that ln(power) times it gives decibels: a power of 0.01 has the logarithm
// -4.605 and comes out at -20 dB.
constexpr double analyzerDecibelsPerNeper = 4.342944819032518;
// Smaller powers are raised to this before the logarithm; a bin of 0 would otherwise give minus
// infinity.
constexpr double flatMinimum = static_cast<double>(FLT_MIN);
constexpr double calibrationLowest = 50.0;
constexpr double calibrationHighest = 5000.0;
constexpr int calibrationPixels = 12;
// Where a harmonic's background lies, in main-lobe half widths from its
// centre. Nearer, the lobe's own flank is read; much further, the flanks of
// the neighbouring harmonics. (Measured on the generated voice set, 1.7 to
// 2.5 gave 0.25 to 0.46 % gross errors, 1.9 the fewest.)
constexpr double valleyOffsetLobes = 1.9;

QMutex& consoleMutex()
{
    static QMutex mutex;
    return mutex;
}

// The counter is a plain int, so the caller must hold consoleMutex, as copySettingsFrom does.
int nextInitialisationNumber()
{
    static int count = 0;
    return ++count;
}

} // namespace

FrequencyAnalyzer::FrequencyAnalyzer() = default;
FrequencyAnalyzer::~FrequencyAnalyzer() = default;

// The buffer starts at 1.0 because the multiply functions scale what is there, while the fill
// functions set the values themselves. An unknown type thus leaves a rectangular window.
void FrequencyAnalyzer::makeWindow(float* values, int length, int type)
{
    std::fill(values, values + std::max(length, 0), 1.0f);
    switch (type) {
    case Options::AnalyzerData::HammingWindow:
        dsp::multiplyHamming(values, length);
        break;
    case Options::AnalyzerData::HannWindow:
        dsp::multiplyHann(values, length);
        break;
    case Options::AnalyzerData::BlackmanWindow:
        dsp::multiplyBlackman(values, length, dsp::optimalBlackmanAlpha(length));
        break;
    case Options::AnalyzerData::NuttallWindow:
        dsp::fillNuttall(values, length);
        break;
    case Options::AnalyzerData::BartlettWindow:
        dsp::multiplyBartlett(values, length);
        break;
    case Options::AnalyzerData::BlackmanNuttallWindow:
        dsp::fillBlackmanNuttall(values, length);
        break;
    default:
        break;
    }
}

// Half widths in bins of an unpadded transform. The default of 1 belongs to the rectangular window
// that makeWindow leaves for an unknown type, so a new type needs a case in both.
double FrequencyAnalyzer::mainLobeHalfWidth(int type)
{
    switch (type) {
    case Options::AnalyzerData::HammingWindow:
    case Options::AnalyzerData::HannWindow:
    case Options::AnalyzerData::BartlettWindow:
        return 2.0;
    case Options::AnalyzerData::BlackmanWindow:
        return 3.0;
    case Options::AnalyzerData::NuttallWindow:
    case Options::AnalyzerData::BlackmanNuttallWindow:
        return 4.0;
    default:
        return 1.0;
    }
}

// Needs frameCount and transformSize, which init sets beforehand. The valley offset grows with the
// padding: a Hann window of 2048 frames in 4096 points gives 1.9 * 2 * 4096 / 2048 = 7.6 bins.
void FrequencyAnalyzer::setWindowType(int type)
{
    windowType = type;
    window.resize(frameCount);
    makeWindow(window.data(), frameCount, windowType);
    // The pitch detector reads a harmonic's background just beyond the
    // window's main lobe (in bins of the padded transform).
    if (frameCount > 0)
        stage.record().setValleyOffset(valleyOffsetLobes * mainLobeHalfWidth(type) * transformSize / frameCount);
}

// Sets the analyzer up, or leaves it empty when the size or rate cannot be used. A dbReference
// other than 0 is taken over as it is; 0 asks for calibrate, which comes last because it needs the
// finished bins, window and stage.
void FrequencyAnalyzer::init(int points, int frames, int type, double sampleRateValue,
                             double dbReference)
{
    rate = sampleRateValue;
    transformSize = points;
    // A window longer than the transform is cut to its length, so windowInput cannot write past
    // the input buffer.
    frameCount = std::clamp(frames, 0, std::max(points, 0));
    windowType = type;
    stage.release();
    fftInput.release();
    window.release();

    const bool usable = dsp::FftPlanCache::isPlannableSize(points) && sampleRateValue > 0.0
                        && std::isfinite(sampleRateValue);
    if (usable) {
        setBins(sampleRateValue, points);
        fftInput.resize(points + 2);
        dsp::zero(fftInput.data(), fftInput.size());
        paddingZero = true;
        stage.init(points, sampleRateValue);
        setWindowType(type);
    }
    if (!stage.isValid()) {
        Logger::logf(Logger::Error,
                     "FrequencyAnalyzer cannot work with %i points at %.1f Hz; it stays empty",
                     points, sampleRateValue);
        setBins(0.0, 0);
        frameCount = 0;
        transformSize = 0;
        stage.release();
        fftInput.release();
        window.release();
    } else if (dbReference != 0.0) {
        stage.setDbReference(dbReference);
    } else {
        calibrate();
    }
    Logger::logf(Logger::Message, "Initializing FrequencyAnalyzer to %.1f Hz, %i Points, %i Frames/Buffer",
                 sampleRateValue, points, frames);
}

// A transformSize of 0 or less falls back to the size in the settings. The value from
// getPointsPerTransform becomes the window length, not the transform size, and the 0.0 makes init
// calibrate.
void FrequencyAnalyzer::initFromSettings(const Options::AnalyzerData& settings, int sampleRateValue,
                                         int transformSize)
{
    const int points = transformSize > 0 ? transformSize : settings.numPointsPerTransform;
    init(points, settings.getPointsPerTransform(sampleRateValue, points), settings.windowFunction2, sampleRateValue,
         0.0);
    setDisplayRange(settings.colorMapTop, settings.colorMapRange);
}

// Finds the decibel reference by sending up to ten tones through the same window and transform as
// real samples and keeping the highest magnitude of any bin, so the window's own gain is included.
// It overwrites fftInput and the stage's output.
void FrequencyAnalyzer::calibrate()
{
    LinLogConverter axis;
    axis.setScaleMode(1, false);
    axis.setPixelSize(calibrationPixels);
    axis.setRange(false, static_cast<float>(binFrequencies[1]), static_cast<float>(binFrequencies.back()));
    std::vector<float> tone(static_cast<std::size_t>(std::max(frameCount, 1)));
    std::vector<float> magnitudes(static_cast<std::size_t>(binCount));
    double peak = 0.0;
    for (int pixel = 2; pixel < calibrationPixels; ++pixel) {
        const float frequency = static_cast<float>(axis.pixelToValue(pixel));
        if (frequency < calibrationLowest || frequency > calibrationHighest)
            continue;
        generateTestTone(tone.data(), frameCount, rate, frequency, 1.0f);
        frontEnd(tone.data());
        stage.magnitudesInto(magnitudes.data());
        peak = std::max(peak, static_cast<double>(dsp::maximum(magnitudes.data(), binCount)));
    }
    stage.setReferenceFromPeak(peak);
}

// Null samples stand for silence. paddingZero records that fftInput is zero from frameCount to
// transformSize, so the tail is cleared only after rawSpectrum has filled it; with 2048 frames in
// 4096 points, other calls save 2048 writes.
void FrequencyAnalyzer::windowInput(const float* samples)
{
    float* input = fftInput.data();
    if (samples != nullptr)
        dsp::multiply(window.data(), samples, input, frameCount);
    else
        dsp::zero(input, frameCount);
    if (!paddingZero) {
        dsp::zero(input + frameCount, transformSize - frameCount);
        paddingZero = true;
    }
}

void FrequencyAnalyzer::frontEnd(const float* samples)
{
    windowInput(samples);
    stage.transform(fftInput.data());
}

void FrequencyAnalyzer::analyze(const float* samples, float* out, const DisplayBinMap& map)
{
    displaySpectrum(samples, out, map);
}

void FrequencyAnalyzer::setDisplayRange(double top, double range)
{
    stage.setDisplayRange(top, range);
}

void FrequencyAnalyzer::powerSpectrumDb(const float* samples, float* out)
{
    if (!isReady())
        return;
    windowInput(samples);
    // The power stays in the transform output, where the spectrum record
    // (and so the pitch detector's harmonic choice) reads it.
    stage.powerAndDecibels(fftInput.data(), out);
}

void FrequencyAnalyzer::powerSpectrum(const float* samples, float* out)
{
    if (!isReady())
        return;
    windowInput(samples);
    stage.transformToPower(fftInput.data(), FLT_MIN);
    std::copy(stage.output(), stage.output() + binCount, out);
}

void FrequencyAnalyzer::powerToDb(double* values) const
{
    const double reference = stage.getDbReference();
    for (int k = 0; k < binCount; ++k)
        values[k] = std::log(std::max(values[k], flatMinimum)) * analyzerDecibelsPerNeper + reference;
}

const PowerSpectrumRecord& FrequencyAnalyzer::spectrumRecord() const
{
    return stage.record();
}

// Leaves the result in the stage, to be read through spectrumRecord until the next transform
// replaces it.
void FrequencyAnalyzer::computePowerSpectrum(const float* samples)
{
    if (!isReady())
        return;
    windowInput(samples);
    stage.transformToPower(fftInput.data(), FLT_MIN);
}

void FrequencyAnalyzer::clearBuffers()
{
    stage.zero();
    dsp::zero(fftInput.data(), fftInput.size());
    paddingZero = true;
}

void FrequencyAnalyzer::displaySpectrum(const float* samples, float* out, const DisplayBinMap& map)
{
    if (!isReady())
        return;
    windowInput(samples);
    stage.transformToPower(fftInput.data(), 0.0f);
    stage.displayInto(map, out);
}

// Transforms the samples without the window, so input must hold transformSize values. They fill
// the padding too, which is why paddingZero is cleared for the next windowInput.
void FrequencyAnalyzer::rawSpectrum(const float* input, float* out, bool magnitudes)
{
    if (!isReady())
        return;
    // The caller's array need not have the alignment the plan was made for.
    std::copy(input, input + transformSize, fftInput.data());
    paddingZero = false;
    stage.transform(fftInput.data());
    if (magnitudes)
        stage.magnitudesInto(out);
    else
        stage.rawInto(out);
}

int FrequencyAnalyzer::windowLength() const
{
    return frameCount;
}

double FrequencyAnalyzer::sampleRate() const
{
    return rate;
}

double FrequencyAnalyzer::halfBinWidth() const
{
    return binWidth * 0.5;
}

// Returns early when both analyzers already agree, which spares rebuilding the window and the
// transform. Otherwise the other's decibel reference goes to init, so no calibration runs unless
// that reference is 0.
void FrequencyAnalyzer::copySettingsFrom(const FrequencyAnalyzer& other)
{
    if (rate == other.rate && frameCount == other.frameCount && transformSize == other.transformSize
        && windowType == other.windowType && binCount == other.binCount && binWidth == other.binWidth
        && stage.getDbReference() == other.stage.getDbReference())
        return;
    {
        QMutexLocker lock(&consoleMutex());
        // The line is put together first and written in one piece under the lock, so that lines
        // from several threads do not mix.
        std::ostringstream line;
        line << "initializing FrequencyAnalyzer instance " << nextInitialisationNumber() << " in thread "
             << std::this_thread::get_id() << "\n";
        std::cout << line.str() << std::flush;
    }
    init(other.transformSize, other.frameCount, other.windowType, other.transformSize * other.binWidth,
         other.stage.getDbReference());
}
