#pragma once
// What the frequency views draw: spectrum and spectrogram types, which panes
// draw, where the pitch is drawn, pitch colouring, the averaged and second
// spectrum options, the stereo display and the cursor texts.
//
// The global options record owns one and keeps its analyzer display mode in
// step with it; the settings store keeps it as its own part, the element
// "AnalyzerDisplayType". The views and display modes read the fields.
//
// displayPitch: bit 0 draws the pitch on the spectrum, bit 1 on the
// spectrogram.
//
// Reading always puts every default in place first (also while the user's
// settings are read), then reads the attributes present. spectrumType2
// outside 0..7, spectrogramType outside 0..2 and stereoDisplay outside 0..2
// give 0, as a missing one does except while the user's settings are read
// (then the default stays); displayPitch above 3 or negative gives 3. A
// present but empty enumerated value counts as out of range. Never throws on
// bad values. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <string>

namespace Options
{

class AnalyzerDisplayType : public LoadableFromXML
{
public:
    static constexpr int maximumSpectrumType = 7;
    static constexpr int maximumSpectrogramType = 2;
    static constexpr int maximumStereoDisplay = 2;
    static constexpr int pitchOnSpectrum = 1;
    static constexpr int pitchOnSpectrogram = 2;
    static constexpr int pitchOnBoth = 3;

    AnalyzerDisplayType() = default;
    ~AnalyzerDisplayType() override;

    void resetDefaults();

    // Store the code only when it lies in 0..7 (0..2); others change nothing.
    void setSpectrumType(int type);
    void setSpectrogramType(int type);
    int getSpectrumType() const { return spectrumType2; }
    int getSpectrogramType() const { return spectrogramType; }

    // displayPitch becomes 3 (shown) or 0.
    void setPitchShown(bool shown);
    // Sets or clears bit 0 of displayPitch.
    void setPitchOnSpectrum(bool on);
    bool isPitchShown() const { return displayPitch != 0; }
    bool isPitchOnSpectrum() const { return displayPitch == 1 || displayPitch == 3; }
    bool isPitchOnSpectrogram() const { return displayPitch == 2 || displayPitch == 3; }

    bool getDisplaySpectrogram() const { return displaySpectrogram; }
    void setDisplaySpectrogram(bool on) { displaySpectrogram = on; }
    bool getDisplaySpectrum() const { return displaySpectrum; }
    void setDisplaySpectrum(bool on) { displaySpectrum = on; }
    int getDisplayPitch() const { return displayPitch; }
    void setDisplayPitch(int pitch) { displayPitch = pitch; }
    bool getDisplayAverageSpectrum() const { return displayAverageSpectrum; }
    void setDisplayAverageSpectrum(bool on) { displayAverageSpectrum = on; }
    bool getShowMeanPitchLine() const { return showMeanPitchLine; }
    void setShowMeanPitchLine(bool on) { showMeanPitchLine = on; }
    bool getShowVibratoCycles() const { return showVibratoCycles; }
    void setShowVibratoCycles(bool on) { showVibratoCycles = on; }
    bool getNormalizeSpectrum() const { return normalizeSpectrum; }
    void setNormalizeSpectrum(bool on) { normalizeSpectrum = on; }
    // A check box of the analyzer view and vibrato pages that stays off.
    bool getFixedFalseOption() const { return false; }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    int spectrumType2 = 4;
    int spectrogramType = 1;
    bool displaySpectrogram = true;
    bool displaySpectrum = true;
    int displayPitch = pitchOnBoth;
    bool showMeanPitchLine = true;
    bool showVibratoCycles = false;
    bool colorPitchByFrequency = false;
    std::string pitchFrequencyColorMap = "Sinebow";
    bool displayAverageSpectrum = true;
    bool trackPitchOn2ndSpectrum = true;
    bool showFreqOn2ndSpectrum = true;
    bool showIntensityOn2ndSpectrum = false;
    bool trackPitchNoteDispatch = true;
    int stereoDisplay = 0;
    bool normalizeSpectrum = false;
    bool showLTASDifference = false;
    bool pitchCursorLabel = true;
    bool writeCursorInfo = true;
    bool writePitchInfo = true;
};

} // namespace Options
