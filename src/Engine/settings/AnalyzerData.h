#pragma once
// The settings record of the spectrum analysis and the pitch detection:
// transform sizes, update rates, FFT window, colour-map level range, pitch
// detector thresholds, averaging durations and the embedded EGG options.
//
// One instance lives in the global options record and is saved with the
// user's settings and with profiles as the element "AnalyzerData". The
// analyzer options page edits a copy and writes it back through the setters;
// the file sessions read the sizes, the frames per update and the window when
// they set up their analyzers. Fields are public; those with a setter keep
// its range only when set through it.
//
// Reading puts the defaults in place first unless loadingUserSettings is set,
// in which case every attribute the file lacks keeps its current value. Every
// value that has a setter is read through it, so a file cannot bring a size,
// rate or level outside its range (an update rate of 0 reads as 0.01).
// Reading never throws on bad values and reports nothing. A plain value; GUI
// thread only.
#include "settings/LoadableFromXML.h"
#include "settings/QNOptions.h"

namespace Options
{

class AnalyzerData : public LoadableFromXML
{
public:
    // Ids of windowFunction2.
    enum WindowFunction
    {
        RectangleWindow = 0,
        HammingWindow = 1,
        HannWindow = 2,
        BlackmanWindow = 3,
        NuttallWindow = 4,
        BartlettWindow = 5,
        BlackmanNuttallWindow = 6
    };

    static constexpr int minimumTransformExponent = 4;
    static constexpr int maximumTransformExponent = 13;
    static constexpr int minimumPointsPerTransform = 1 << minimumTransformExponent;
    static constexpr int maximumPointsPerTransform = 1 << maximumTransformExponent;
    static constexpr double minimumUpdatesPerSecond = 0.01;
    static constexpr double maximumUpdatesPerSecond = 1000.0;
    static constexpr double minimumColorMapTop = -50.0;
    static constexpr double maximumColorMapTop = 0.0;
    static constexpr double minimumLevelRange = 5.0;
    static constexpr double maximumLevelRange = 200.0;

    AnalyzerData();
    ~AnalyzerData() override;

    // Every field to its default, the EGG options included; both sizes end
    // at 8192.
    void setDefaults();

    // Clamped to 16..8192; numPointsPerHDTransform is raised to it if smaller.
    void setNumPointsPerTransform(int points);
    // Clamped to 16..8192; numPointsPerTransform is not touched.
    void setNumPointsPerHDTransform(int points);
    // The options page offers the sizes 2^minimum .. 2^maximum.
    void getTransformSizeExponentRange(int& minimumExponent, int& maximumExponent) const;
    // Clamped to 0.01..1000; a value that is not a number changes nothing.
    void setUpdatesPerSecond(double updates);
    void setPitchUpdatesPerSecond(double updates);
    // Clamped to -50..0 dB; not-a-number changes nothing.
    void setColorMapTop(double decibels);
    // Clamped to 5..200 dB; not-a-number changes nothing.
    void setColorMapRange(double decibels);
    void setNormalizedSpectrumRange(double decibels);
    // The maximum frequency resolution is not offered: always stores false.
    void clearUseMaximumFreqResolution(bool ignored);
    // What the options page shows for it: false.
    bool getFixedFalseOption() const;
    // Decimals of frequency and level texts in the views: always 0.
    int getFreqDisplayDigits() const;

    // Frames per update at the sample rate: the frames of one update period
    // rounded up to a multiple of 16, at most the transform size (the
    // spectrogram's, or the one given: the spectrum has its own). 0 for a
    // sample rate of 0 or below.
    int getPointsPerTransform(int sampleRate) const;
    int getPointsPerTransform(int sampleRate, int transformSize) const;
    // frames as getPointsPerTransform gives them, milliseconds their
    // duration; answers the effective updates per second (0 when the sample
    // rate or the frames are 0).
    double getUpdateTiming(int sampleRate, double& milliseconds, int& frames) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    int numPointsPerTransform = maximumPointsPerTransform;
    int numPointsPerHDTransform = maximumPointsPerTransform;
    bool useMaximumFreqResolution = false;
    double updatesPerSecond = 12.0;
    double colorMapTop = -20.0;
    double colorMapRange = 60.0;
    double normalizedSpectrumRange = 30.0;
    int windowFunction2 = BlackmanNuttallWindow;
    double pitchUpdatesPerSecond = 44.0;
    double pitchThreshold = 0.85;
    double avgPitchDuration = 0.2;
    int freqDisplayDigits = 0;
    double ltasDuration = 0.2;
    bool calculatePeaks = false;
    double lowestFrequency = 65.0;
    double minimumClarity = 0.5;
    double minimumIntensity = -50.0;
    bool useHighPassFilterBeforePitch = false;
    bool preferHarmonicFundamental = true;
    QNOptions eggOptions;
};

} // namespace Options
