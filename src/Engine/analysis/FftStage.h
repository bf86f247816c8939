#pragma once
// The transform half of a FrequencyAnalyzer: a forward real FFT of N points
// (unscaled, FFTW), its aligned output of N + 3 floats, the decibel
// reference, the display scaling and the PowerSpectrumRecord that points at
// the output. Usable by itself without a window.
//
// The output holds the interleaved complex bins after transform and the
// power of bins 0 .. N/2 - 1 in its first N/2 floats after toPower; the
// Nyquist bin is never used. Set-up (init, release) allocates; every other
// call allocates nothing and is non-reentrant for one stage. A failed init
// logs at level 1 and leaves the stage invalid; calls on an invalid stage do
// nothing.
#include "analysis/PowerSpectrumRecord.h"
#include "dsp/AlignedBuffer.h"
#include "dsp/RealFft.h"

class DisplayBinMap;

class FftStage
{
public:
    FftStage();
    ~FftStage();

    // Plans (or takes the cached plan for) N points, allocates the output,
    // sets dbReference to 0 and points the record at the output.
    bool init(int points, double sampleRate);
    void release();
    bool isValid() const { return transformer.isValid() && !fftOutput.empty(); }
    int points() const { return size; }

    // Zeroes the first N floats of the output.
    void zero();
    // Forward transform of N aligned floats into the output.
    void transform(const float* alignedInput);
    // Power of the bins in place over the first N/2 floats of the output;
    // with `lowest` above 0 every value is at least lowest.
    void toPower(float lowest);
    // transform and toPower(lowest) in one go, from the complex transform
    // of N/2 points where powerAndDecibels uses it (NaN power then reads as
    // lowest, or 0); only the power is left in the output.
    void transformToPower(const float* alignedInput, float lowest);
    // |bin k| of the transformed output into out (N/2 floats).
    void magnitudesInto(float* out) const;
    // The first N floats of the transformed output (bins 0 .. N/2 - 1 as
    // re, im pairs) into out.
    void rawInto(float* out) const;
    // Decibels of the power (after toPower): 10 log10(max(P, FLT_MIN)) +
    // dbReference, into out (N/2 floats).
    void decibelsInto(float* out) const;
    // transform, toPower(FLT_MIN) and decibelsInto in one go (NaN power
    // reads as FLT_MIN): the power over the output's first N/2 floats, the
    // decibels in out. Where the processor allows, from the complex
    // transform of N/2 points, which costs about half a real one; only the
    // power is left in the output then.
    void powerAndDecibels(const float* alignedInput, float* out);
    // Display values of the power (after toPower) through the map; the
    // map's output count is written into out.
    void displayInto(const DisplayBinMap& map, float* out) const;

    // Display value v = displayScale ln P + displayOffset: 0 at top - range
    // dB, 1 at top dB. A range of 0 or NaN keeps the previous scaling.
    void setDisplayRange(double top, double range);
    // dbReference = 20 log10(1 / peak), so that the peak reads 0 dB; a peak
    // that is not a positive number keeps the reference.
    void setReferenceFromPeak(double peak);
    void setDbReference(double decibels);
    double getDbReference() const { return dbReference; }
    double getDisplayScale() const { return displayScale; }
    double getDisplayOffset() const { return displayOffset; }

    float* output() { return fftOutput.data(); }
    const float* output() const { return fftOutput.data(); }
    PowerSpectrumRecord& record() { return spectrumRecord; }
    const PowerSpectrumRecord& record() const { return spectrumRecord; }

private:
    void executeHalf(const float* alignedInput);

    int size = 0;
    dsp::RealFft<float> transformer;
    dsp::AlignedBuffer<float> fftOutput;
    // For powerAndDecibels: the complex plan of N/2 points (owned by the
    // plan cache; null where the real transform is used), its output and
    // the twiddles that turn it into the real transform's bins.
    const dsp::FftPlanSlot* halfPlan = nullptr;
    dsp::AlignedBuffer<float> halfSpectrum;
    dsp::AlignedBuffer<float> splitTwiddles;
    double dbReference = 0.0;
    double displayScale = 0.0;
    double displayOffset = 0.0;
    PowerSpectrumRecord spectrumRecord;
};
