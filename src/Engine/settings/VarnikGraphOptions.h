#pragma once
// Options::VarnikGraphOptions is the one record of program-wide options: analyzer display mode, slider and
// ambitus drawing, selection and playback behaviour, level meter, export
// defaults, vowel chart ranges, test signal, the last-used pages and tabs of
// the option dialogs and more; together with the parts that the option pages
// edit along with it and three listener lists.
//
// Ownership: the engine constructs its record with makeGlobal set, which
// makes it the process-wide instance (getGlobal) until it is destroyed. The
// record owns its parts (analysis settings, window layout, EGG and vibrato
// display settings, expansion state, the spectrogram's colour map, analyzer
// display type, search history, auxiliary window layout and the default
// formant node); the settings store registers the record as the part
// "Options" and each part under its own element name, so each is read and
// written as a child of its own. writeToXML writes the record's own
// attributes only.
//
// Reading: outside the user's settings the record's own values are reset
// first; while loadingUserSettings is set a missing attribute keeps the value
// in memory. Enumerated values out of range fall back (analyzerDisplayMode 2,
// snapMode 2, scrollType 0, logLevel 3, defaultFileFormat 1, mp3PresetMode
// 3, any non-zero midiExport 1), and counts, sizes and durations that drive
// allocation or work are held within the bounds below (numUndoSteps at least
// 1). The default formant node comes only from the built-in defaults (child
// "DefaultFormantNode") and is never written. With safe mode on, session
// reopening, the level meter, update checks and automatic recording stay off
// whatever a file says. Reading never throws on bad values.
//
// Notifications: the record never notifies by itself; the code that changed
// it calls the notify operations afterwards. Each calls its listeners in the
// order they were added, synchronously; a listener removed during a
// notification is not called afterwards. Listeners are not owned.
//
// GUI thread only.
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/EggDisplaySettings.h"
#include "settings/LoadableFromXML.h"
#include "settings/VibratoDisplaySettings.h"
#include "settings/WindowLayout.h"

#include <memory>
#include <string>
#include <vector>

class ColorGradientModel;
class SearchHistoryData;

namespace Options
{

class AmplitudeChangeListener;
class AuxWindowLayout;
class ExpansionState;
class OptionsChangeListener;
class OutputZoomListener;
class ResonanceNode;

class VarnikGraphOptions : public LoadableFromXML
{
public:
    // Bits of analyzerDisplayMode.
    static constexpr unsigned int spectrumPane = 1;
    static constexpr unsigned int spectrogramPane = 2;

    // Bounds kept on values read from files (and by resetToDefaults).
    static constexpr int minimumUndoSteps = 1;
    static constexpr int maximumUndoSteps = 10000;
    static constexpr int maximumCachedConvertedFiles = 1000;
    static constexpr int maximumInitialNumSliders = 100;
    static constexpr int maximumFadeInOutTimeMs = 10000;
    static constexpr int minimumInitialTimeRangeSeconds = 1;
    static constexpr int maximumInitialTimeRangeSeconds = 86400;
    static constexpr double maximumFixedTimelineRangeSeconds = 86400.0;
    static constexpr int maximumLevelPeakHistorySecs = 60;
    static constexpr double maximumInsertSilenceLength = 3600.0;
    static constexpr double maximumInsertSilenceAfterTake = 60.0;
    static constexpr double maximumClearRecordingTimeM = 1440.0;
    static constexpr int minimumLevelMeterUpdateFreq = 1;
    static constexpr int maximumLevelMeterUpdateFreq = 10;
    static constexpr int defaultLogLevel = 3;
    static constexpr int maximumLogLevel = 5;

    // With makeGlobal, the first such instance becomes the global one.
    explicit VarnikGraphOptions(bool makeGlobal = false);
    ~VarnikGraphOptions() override;
    VarnikGraphOptions(const VarnikGraphOptions&) = delete;
    VarnikGraphOptions& operator=(const VarnikGraphOptions&) = delete;

    // The global instance or, when there is none, a function-local instance
    // built on first use and destroyed at exit.
    static VarnikGraphOptions& getGlobal();

    // Every reset value (lameDllPath and safeMode excepted); with alsoParts
    // the analysis settings and the display type too. Then the safe-mode
    // clearing, and a mode without a pane becomes 2 with the spectrogram
    // drawn.
    void resetToDefaults(bool alsoParts);

    // Listeners (null and repeated additions are ignored).
    void addOutputZoomListener(OutputZoomListener* listener);
    void removeOutputZoomListener(OutputZoomListener* listener);
    void addOptionsChangeListener(OptionsChangeListener* listener);
    void removeOptionsChangeListener(OptionsChangeListener* listener);
    void addAmplitudeChangeListener(AmplitudeChangeListener* listener);
    void removeAmplitudeChangeListener(AmplitudeChangeListener* listener);

    void notifyOutputZoomChanged();
    void notifyFrequencyScaleChanged();
    void notifyIntensityScaleChanged();
    void notifyOptionsChanged();
    void notifyAmplitudeChanged();

    // The analyzer display mode (bits spectrumPane, spectrogramPane).
    unsigned int getAnalyzerDisplayModeBits() const { return analyzerDisplayMode; }
    // Stores the two pane bits of the mode; without either, 2 with the
    // spectrogram drawn.
    void setAnalyzerDisplayMode(unsigned int mode);
    // Only when the stored mode has no pane: stores the mode (its pane bits)
    // and, for 1, makes sure the spectrum is drawn, for 2 the spectrogram.
    void setAnalyzerDisplayModeIfUnset(unsigned int mode);
    // Flip one pane; when none remains, the other one is shown and drawn.
    void toggleSpectrogramMode();
    void toggleSpectrumMode();

    // snapMode 0, 1, 2, 3 becomes 2, 3, 0, 1; other values stay.
    void toggleSliderSnapping();
    // snapMode 0, 1, 2, 3 becomes 0, 3, 0, 3; other values stay.
    void snapToBothOrNone();
    // snapMode, or with afterToggle what toggleSliderSnapping would store
    // (0 for a snapMode outside 0..3).
    int getSnapModeAfterToggle(bool afterToggle) const;

    void setLevelMeterUpdateFreq(int frequency);
    // logLevel when it lies in 0..5, else 3.
    int getLogLevel() const;
    // Stores 0 or 1; other values change nothing.
    void setMidiExport(int value);
    // "wav", "flac", "ogg", "mp3" or "mp4"; "flac" for a code outside 0..4.
    std::string getDefaultFileExtension() const;
    // The code of exactly that text; any other text changes nothing.
    void setDefaultFileFormatByExtension(const std::string& extension);
    double getFixedTimelineRangeMinutes() const { return fixedTimelineRangeSeconds / 60.0; }
    bool getRecordingQueryFlag() const { return false; }
    bool getSafeMode() const { return safeMode; }
    void setSafeMode(bool on);
    // With safe mode: reopenLastSession, enableLevelMeter, autoCheckUpdates
    // and autoStartRecording become false.
    void applySafeMode();
    void vibratoDisplayChanged() {}
    // Bit 27 of the window visibility follows showRate || showExtent.
    void updateVibratoVisibility();
    // The engine clears the vibrato rate whenever it initialises.
    void clearVibratoRate();

    // Analyzer display toggles: each changes the display type and then keeps
    // the panes of analyzerDisplayMode in step with it.
    void toggleDisplaySpectrogram();
    void toggleDisplaySpectrum();
    // displayPitch 0 becomes 3, any other value 0.
    void toggleDisplayPitch();
    // Clears bit 0 of displayPitch when the pitch is on the spectrum, else
    // sets it.
    void togglePitchOnSpectrum();
    // Flips bit 1 of displayPitch (the pitch on the spectrogram) only.
    void togglePitchOnSpectrogram();
    void showAverageSpectrum();

    // The five cursor flags; the window-layout proxy uses them too.
    void readCursorFlags(const AdvXMLParser::Element& element);
    void writeCursorFlags(AdvXMLParser::Element& element) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    // The owned parts.
    AnalyzerData& getAnalyzerData() { return analyzerData; }
    const AnalyzerData& getAnalyzerData() const { return analyzerData; }
    WindowLayout& getWindowLayout() { return windowLayout; }
    const WindowLayout& getWindowLayout() const { return windowLayout; }
    EggDisplaySettings& getEggDisplaySettings() { return eggDisplaySettings; }
    const EggDisplaySettings& getEggDisplaySettings() const { return eggDisplaySettings; }
    VibratoDisplaySettings& getVibratoDisplaySettings() { return vibratoDisplaySettings; }
    const VibratoDisplaySettings& getVibratoDisplaySettings() const { return vibratoDisplaySettings; }
    ExpansionState& getExpansionState() { return *expansionState; }
    const ExpansionState& getExpansionState() const { return *expansionState; }
    ColorGradientModel& getSpectrogramColorMap() { return *spectrogramColorMap; }
    const ColorGradientModel& getSpectrogramColorMap() const { return *spectrogramColorMap; }
    AnalyzerDisplayType& getAnalyzerDisplayType() { return *analyzerDisplayType; }
    const AnalyzerDisplayType& getAnalyzerDisplayType() const { return *analyzerDisplayType; }
    SearchHistoryData& getSearchHistory() { return *searchHistory; }
    const SearchHistoryData& getSearchHistory() const { return *searchHistory; }
    AuxWindowLayout& getAuxWindowLayout() { return *auxWindowLayout; }
    const AuxWindowLayout& getAuxWindowLayout() const { return *auxWindowLayout; }
    ResonanceNode& getDefaultFormantNode() { return *defaultFormantNode; }
    const ResonanceNode& getDefaultFormantNode() const { return *defaultFormantNode; }

private:
    void resetOwnValues();
    void ensureSpectrumDrawn();
    void ensureSpectrogramDrawn();
    void ensureSomePane();
    void reconcileDisplayMode(const AnalyzerDisplayType& before);

public:
    bool safeMode = false; // not stored
    unsigned int analyzerDisplayMode = spectrogramPane;
    bool drawAmbitus = true;
    bool drawTransparentSliders = false;
    int sliderTransparencyValue = 80;
    int ambitusViewTransparency = 80;
    int snapMode = 0;
    bool remoteControlSingleSlider = false;
    bool drawTempered = true;
    double drawDecibelLines = 10.0;
    int minSelectionSizePx = 3;
    int toolbarIconSize = 2;
    bool showContextMenuTitles = true;
    bool enableSoundGeneratorTransparency = false;
    int soundGeneratorTransparency = 50;
    double soundGeneratorScaleFactor = 0.77;
    bool lockSelection2 = true;
    bool enableHoverCursor = false;
    bool loopSelection = true;
    bool loopEntireFile = true;
    bool startPlaybackOnGenerate = true;
    int fadeInOutTimeMs2 = 50;
    bool useCurrentPeakAsColorMapTop = true;
    bool showOscilloscopeWhileRecording = true;
    int scrollType = 0;
    int initialTimeRangeSeconds = 10;
    double fixedTimelineRangeSeconds = 0.0;
    int initialNumSliders = 0;
    bool playSlidersInStereo = true;
    int lastOptionsPage = 0;
    int optionsPageExpansion = 0;
    int activeRecordingSettingsTab = 0;
    int activeColorSchemeTab = 0;
    int activeAnalyzerViewTab = 0;
    int activeToneGeneratorTab = 0;
    int activeAnalysisViewTab = 0;
    bool enableBalloonHelp = true;
    bool baloonHelpInMainWindow = true;
    int logLevel = defaultLogLevel;
    bool measurePerformance = false;
    int hideKeysThatDontFit = 1;
    bool reopenLastSession = true;
    int numCachedConvertedFiles = 25;
    bool enableLevelMeter = true;
    int levelMeterRange = 48;
    int levelMeterUpdateFreq = 10;
    int levelPeakHistorySecs = 2;
    double maxAmplitude = 1.0;
    double normalizeToDB = -0.5;
    double dbFloor = -60.0;
    double dbRange = 55.0;
    bool showAdvancedAnalyzerSettings = false;
    bool showAdvancedRecordingSettings = false;
    bool showFrequencyCursor = true;
    bool showPlaybackCursor = true;
    bool showTimeCursor = true;
    bool showTimeRangeCrosshair = false;
    bool showIntensityCursor = true;
    bool autoCheckUpdates = true;
    bool useVideo = true;
    int numUndoSteps = 50;
    int vowelChartF1Min = 200;
    int vowelChartF1Max = 1200;
    int vowelChartF2Min = 400;
    int vowelChartF2Max = 3000;
    bool vowelChartIsLog = true;
    bool vowelChartControlRulers = true;
    bool vowelChartControlFilters = false;
    bool vowelChartShowResonanceMatrix = true;
    bool vowelChartHarmonicVowels = false;
    bool vowelChartPlayVowels = true;
    bool vowelChartShowControlPanel = true;
    double vowelChartPlayFundamental = 75.0;
    int defaultFileFormat = 1; // 0 wav, 1 flac, 2 ogg, 3 mp3, 4 mp4
    int mp3PresetMode = 2;
    double oggQuality = 0.6;
    int midiExport = 1;
    bool midiExportRoundToPianoNotes = false;
    bool showExportedFilesInExplorer = true;
    double insertSilenceLength = 10.0;
    double insertSilenceAfterTake = 0.5;
    double clearRecordingTimeM = 0.0;
    bool autoStartRecording = false;
    std::string defaultRecordingFolder;
    std::string lameDllPath; // not reset
    bool playSignalWhileRecording = false;
    double signalFrequency = 15.0;
    double signalPhaseRatio = 0.5;

private:
    AnalyzerData analyzerData;
    WindowLayout windowLayout;
    EggDisplaySettings eggDisplaySettings;
    VibratoDisplaySettings vibratoDisplaySettings;
    std::unique_ptr<ExpansionState> expansionState;
    std::unique_ptr<ColorGradientModel> spectrogramColorMap;
    std::unique_ptr<AnalyzerDisplayType> analyzerDisplayType;
    std::unique_ptr<SearchHistoryData> searchHistory;
    std::unique_ptr<AuxWindowLayout> auxWindowLayout;
    std::unique_ptr<ResonanceNode> defaultFormantNode;

    std::vector<OutputZoomListener*> outputZoomListeners;
    std::vector<OptionsChangeListener*> optionsChangeListeners;
    std::vector<AmplitudeChangeListener*> amplitudeChangeListeners;
};

} // namespace Options
