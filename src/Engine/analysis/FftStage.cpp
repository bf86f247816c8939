/*
 * Runs a forward real transform and turns its bins into power, decibels or display values. Power
 * overwrites the complex bins in fftOutput, so magnitudesInto and rawInto belong between transform
 * and toPower, while decibelsInto and displayInto come after a power step. Where init obtained
 * halfPlan, the combined calls run a complex transform of half the length and work out the real
 * bins' power from it with splitTwiddles; otherwise they use the full transform.
 */
#include "analysis/FftStage.h"

#include "analysis/DisplayBinMap.h"
#include "dsp/FftPlanCache.h"
#include "dsp/VectorOps.h"
#include "foundation/Log.h"

#include <fftw3.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace
{
// 10 / ln 10: the natural logarithm of a power times this is its level in decibels.
constexpr double decibelsPerNeper = 4.342944819032518;
constexpr float decibelsPerNeperFloat = 4.3429446f;
// Below this the real transform is as quick.
constexpr int smallestSplitSize = 64;
} // namespace

FftStage::FftStage() = default;
FftStage::~FftStage() = default;

bool FftStage::init(int points, double sampleRate)
{
    // Releasing first means that an early return below leaves the stage invalid instead of holding
    // buffers of the previous size.
    release();
    const int order = points > 0 ? static_cast<int>(std::lrint(std::log2(points))) : 0;
    if (!transformer.init(points, false)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -1);
        return false;
    }
    // A real transform of N points yields N/2 + 1 complex bins, which take N + 2 floats.
    if (!fftOutput.resize(points + 3)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -2);
        transformer.release();
        return false;
    }
    if (points >= smallestSplitSize && dsp::hasSplitKernel()) {
        // Without the plan or its buffers the real transform does the work.
        const dsp::FftPlanSlot* plan = dsp::FftPlanCache::instance().slot(dsp::FftPlanCache::Kind::ComplexForwardFloat, points / 2);
        if (plan != nullptr && halfSpectrum.resize(points) && splitTwiddles.resize(dsp::splitTwiddleCount(points))) {
            dsp::makeSplitTwiddles(splitTwiddles.data(), points);
            halfPlan = plan;
        } else {
            halfSpectrum.release();
            splitTwiddles.release();
        }
    }
    size = points;
    dbReference = 0.0;
    // The record gets the raw output pointer, so it has to be attached again whenever the buffer
    // is reallocated.
    spectrumRecord.attach(points / sampleRate, points / 2, fftOutput.data());
    spectrumRecord.setDbOffset(0.0f);
    return true;
}

void FftStage::release()
{
    transformer.release();
    fftOutput.release();
    halfPlan = nullptr;
    halfSpectrum.release();
    splitTwiddles.release();
    size = 0;
    spectrumRecord.release();
}

void FftStage::zero()
{
    if (isValid())
        dsp::zero(fftOutput.data(), size);
}

void FftStage::transform(const float* alignedInput)
{
    transformer.forward(alignedInput, fftOutput.data());
}

void FftStage::toPower(float lowest)
{
    // Working in place is possible because the power of bin k goes to float k, while its complex
    // pair sits at floats 2k and 2k + 1.
    dsp::powerSpectrum(fftOutput.data(), fftOutput.data(), size / 2);
    if (lowest > 0.0f)
        dsp::threshold(fftOutput.data(), size / 2, lowest);
}

void FftStage::transformToPower(const float* alignedInput, float lowest)
{
    if (halfPlan == nullptr) {
        transform(alignedInput);
        toPower(lowest);
        return;
    }
    executeHalf(alignedInput);
    dsp::splitPower(halfSpectrum.data(), fftOutput.data(), size, splitTwiddles.data(), lowest);
}

void FftStage::executeHalf(const float* alignedInput)
{
    // N reals read as N/2 interleaved complex values; the plan keeps its
    // input, the interface just lacks the const.
    fftwf_execute_dft(static_cast<fftwf_plan>(halfPlan->plan()),
                      reinterpret_cast<fftwf_complex*>(const_cast<float*>(alignedInput)),
                      reinterpret_cast<fftwf_complex*>(halfSpectrum.data()));
}

void FftStage::magnitudesInto(float* out) const
{
    dsp::magnitudes(fftOutput.data(), out, size / 2);
}

void FftStage::rawInto(float* out) const
{
    std::memcpy(out, fftOutput.data(), sizeof(float) * static_cast<unsigned>(size));
}

void FftStage::decibelsInto(float* out) const
{
    // The FLT_MIN floor keeps the logarithm finite: a power of 0 reads as about -379.3 dB plus the
    // reference.
    dsp::fastLogScaled(fftOutput.data(), out, size / 2, FLT_MIN, decibelsPerNeperFloat,
                   static_cast<float>(dbReference));
}

void FftStage::powerAndDecibels(const float* alignedInput, float* out)
{
    const float reference = static_cast<float>(dbReference);
    if (halfPlan == nullptr) {
        transform(alignedInput);
        dsp::powerInPlaceLogScaled(fftOutput.data(), out, size / 2, FLT_MIN, decibelsPerNeperFloat, reference);
        return;
    }
    executeHalf(alignedInput);
    dsp::splitPowerLevels(halfSpectrum.data(), fftOutput.data(), out, size, splitTwiddles.data(), FLT_MIN,
                          decibelsPerNeperFloat, reference);
}

void FftStage::displayInto(const DisplayBinMap& map, float* out) const
{
    // The bins are merged while still power, so the logarithm runs over the map's outputs instead
    // of all bins. clipEnds comes last because it interpolates between finished display values.
    map.mapValues(fftOutput.data(), out);
    dsp::fastLogScaled(out, out, map.getOutputCount(), FLT_MIN, static_cast<float>(displayScale),
                   static_cast<float>(displayOffset));
    map.clipEnds(out);
}

void FftStage::setDisplayRange(double top, double range)
{
    // With top 0, range 100 and reference 0, width is 100 and middle -50, giving a scale of 0.0434
    // and an offset of 1. A power of 1 (0 dB) then maps to 1, and 1e-10 (-100 dB) to 0.
    const double lower = top - range;
    const double width = top - lower;
    if (!(width != 0.0) || !std::isfinite(width))
        return;
    const double middle = (lower + top) * 0.5;
    displayScale = decibelsPerNeper / width;
    // The reference is folded into the offset here, so a later setDbReference affects display
    // values only once this method runs again.
    displayOffset = (dbReference - middle) / width + 0.5;
}

void FftStage::setReferenceFromPeak(double peak)
{
    if (!(peak > 0.0) || !std::isfinite(peak)) {
        Logger::logf(Logger::Warning, "FFT calibration found no peak (%g); the dB reference stays %.2f",
                     peak, dbReference);
        return;
    }
    // The peak is a magnitude, hence the factor 20; the divisor is ln 10. A peak of 4 gives -12.04
    // dB, which cancels the +12.04 dB of its power 16.
    setDbReference(20.0 * std::log(1.0 / peak) / 2.302585092994046);
}

void FftStage::setDbReference(double decibels)
{
    dbReference = decibels;
    spectrumRecord.setDbOffset(static_cast<float>(decibels));
}
