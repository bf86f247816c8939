#pragma once
// The windowed real-FFT spectrum analyzer: one block of F mono samples is
// multiplied by a window, padded with zeros to the transform size N, run
// through a forward real FFT, and returned as power, decibels or display
// values per bin (N/2 bins; the Nyquist bin is never used).
//
// Every open file owns two (as FrequencyAndPitchAnalyzer), one for the
// spectrogram and one for the spectrum view. The file session initialises
// them on the GUI thread with its update threads stopped; the update threads
// then call the spectrum operations, each holding getMutex() around its
// calls. An analyzer is not reentrant; two analyzers run in parallel.
//
// init with dB reference 0 calibrates: a full-scale cosine between 50 and
// 5000 Hz then reads 0 dB. Decibels never reach minus infinity: power is
// floored at FLT_MIN, so silence reads 10 log10(FLT_MIN) + reference (about
// -379.3 dB + reference).
//
// Memory: all buffers (64-byte aligned) are allocated in init; spectrum calls
// allocate and plan nothing. Failures: an init with a transform size that is
// not a power of two from 2 to 2^26 or a sample rate that is not a positive
// number logs at level 1 and leaves the analyzer empty (no bins, F = 0);
// spectrum calls on an empty or uninitialised analyzer write nothing.
// Callers pass F samples (N for rawSpectrum) and output arrays of N/2 values
// (the map's output count for the display).
#include "analysis/FftStage.h"
#include "analysis/FrequencyAnalyzerBase.h"
#include "dsp/AlignedBuffer.h"

class DisplayBinMap;

namespace Options
{
class AnalyzerData;
}

class FrequencyAnalyzer : public FrequencyAnalyzerBase
{
public:
    FrequencyAnalyzer();
    ~FrequencyAnalyzer() override;

    using Analyzer::analyze;
    // The same as displaySpectrum.
    virtual void analyze(const float* samples, float* out, const DisplayBinMap& map);
    // Display values: 0 at top - range dB, 1 at top dB, not clamped.
    void setDisplayRange(double top, double range) override;
    // out[k] = 10 log10(max(P_k, FLT_MIN)) + dbReference (float arithmetic,
    // within 0.01 dB of log10). Like powerSpectrum, it leaves the power in
    // the transform output as computePowerSpectrum does, so that the
    // record reads power after any of the three.
    virtual void powerSpectrumDb(const float* samples, float* out);
    // out[k] = max(P_k, FLT_MIN).
    virtual void powerSpectrum(const float* samples, float* out);
    // values (N/2 doubles) in place: 10 log10(max(v, FLT_MIN)) + dbReference.
    virtual void powerToDb(double* values) const;
    virtual const PowerSpectrumRecord& spectrumRecord() const;
    // The power spectrum (floored at FLT_MIN) into the transform output,
    // where spectrumRecord() reads it.
    virtual void computePowerSpectrum(const float* samples);
    // Zeroes the first N floats of the transform output and all the input.
    virtual void clearBuffers();
    // Window, transform, power in place, the map's output values in out,
    // then floored at FLT_MIN, logged, scaled and offset to display values;
    // the map's clipEnds last.
    virtual void displaySpectrum(const float* samples, float* out, const DisplayBinMap& map);
    // Transform of N input samples without window or padding: with
    // magnitudes out[k] = |bin k| (N/2 floats), else the bins 0 .. N/2 - 1 as
    // re, im pairs (N floats).
    virtual void rawSpectrum(const float* input, float* out, bool magnitudes);
    virtual int windowLength() const;
    virtual double sampleRate() const;
    virtual double halfBinWidth() const;
    // N points, F frames (clamped to N), window type 0..6, sample rate, dB
    // reference (0: calibrate). Rebuilds everything.
    virtual void init(int points, int frames, int windowType, double sampleRate, double dbReference);
    // init as a file's analyzers are set up: the transform size (0:
    // "numPointsPerTransform", the spectrogram's; the spectrum passes
    // "numPointsPerHDTransform"), the frames per update at the rate for that
    // size, "windowFunction2", calibrated; then the display range
    // "colorMapTop" / "colorMapRange".
    void initFromSettings(const Options::AnalyzerData& settings, int sampleRate, int transformSize = 0);

    // Half the width of a window type's main lobe in bins of an unpadded
    // transform of the window's length (1 for rectangular and unknown).
    static double mainLobeHalfWidth(int type);
    // Rebuilds the window for the type (F entries) and the record's valley
    // offset (PowerSpectrumRecord::harmonicContrastAbove).
    void setWindowType(int type);
    // Takes the other's configuration by init unless every parameter is
    // already equal; logs the re-initialisation to standard output.
    void copySettingsFrom(const FrequencyAnalyzer& other);

    int points() const { return transformSize; }
    int getWindowType() const { return windowType; }
    double getDbReference() const { return stage.getDbReference(); }
    double getDisplayScale() const { return stage.getDisplayScale(); }
    double getDisplayOffset() const { return stage.getDisplayOffset(); }
    const float* windowValues() const { return window.data(); }
    // The record the pitch detector reads (the floor is settable).
    PowerSpectrumRecord& mutableSpectrumRecord() { return stage.record(); }

    // Fills the F-entry window for a type (table of the window ids of
    // Options::AnalyzerData); an unknown type leaves it rectangular.
    static void makeWindow(float* window, int length, int type);

protected:
    bool isReady() const { return stage.isValid(); }

private:
    // fftInput = window x samples, zero-padded to N.
    void windowInput(const float* samples);
    // windowInput, then the transform into the stage's output.
    void frontEnd(const float* samples);
    void calibrate();

    double rate = 0.0;
    int frameCount = 0;    // F
    int transformSize = 0; // N
    int windowType = 0;
    dsp::AlignedBuffer<float> window;
    dsp::AlignedBuffer<float> fftInput;
    // The zero padding (fftInput from F on) is known to be all zeros: the
    // transforms keep their input, so only rawSpectrum writes there.
    bool paddingZero = false;
    FftStage stage;
};
