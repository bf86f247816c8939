#include "settings/VarnikGraphOptions.h"

#include "foundation/CNumericLocale.h"
#include "settings/AmplitudeChangeListener.h"
#include "settings/AuxWindowLayout.h"
#include "settings/ColorGradientModel.h"
#include "settings/ExpansionState.h"
#include "settings/OptionsChangeListener.h"
#include "settings/OutputZoomListener.h"
#include "settings/ResonanceNode.h"
#include "settings/SearchHistoryData.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace Options
{

namespace
{
VarnikGraphOptions* globalOptions = nullptr;

const char* const fileExtensions[] = {"wav", "flac", "ogg", "mp3", "mp4"};
constexpr int fileFormatCount = 5;
constexpr int defaultFileFormatCode = 1;

std::string attributeText(const AdvXMLParser::Element& element, const char* name)
{
    const AdvXMLParser::Attribute* attribute = element.getAttribute(name);
    return AdvXMLParser::isNull(attribute) ? std::string() : attribute->getValue();
}

std::string shownNumber(double value)
{
    char text[64];
    CNumeric::formatTo(text, sizeof text, "%g", value);
    return text;
}

// A value outside the range is kept at its nearer end, and the log names
// the key.
void readBoundedInt(int& target, const AdvXMLParser::Element& element, const char* name, int minimum,
                    int maximum)
{
    readXMLAttribute(target, element, name);
    const int bounded = std::min(std::max(target, minimum), maximum);
    if (bounded != target)
        logOutOfRangeSetting(element, name, attributeText(element, name), std::to_string(bounded));
    target = bounded;
}

// Not-a-number and infinities keep the value in memory.
void readBoundedDouble(double& target, const AdvXMLParser::Element& element, const char* name, double minimum,
                       double maximum)
{
    double value = target;
    readXMLAttribute(value, element, name);
    if (!std::isfinite(value)) {
        logOutOfRangeSetting(element, name, attributeText(element, name), shownNumber(target));
        return;
    }
    const double bounded = std::min(std::max(value, minimum), maximum);
    if (bounded != value)
        logOutOfRangeSetting(element, name, attributeText(element, name), shownNumber(bounded));
    target = bounded;
}

template <typename Listener>
void addListener(std::vector<Listener*>& listeners, Listener* listener)
{
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

template <typename Listener>
void removeListener(std::vector<Listener*>& listeners, Listener* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

// Calls over a snapshot, so that a listener may add or remove listeners
// while it is called; one removed meanwhile is skipped.
template <typename Listener, typename Call>
void notifyAll(const std::vector<Listener*>& listeners, Call call)
{
    const std::vector<Listener*> snapshot = listeners;
    for (Listener* listener : snapshot) {
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            call(*listener);
    }
}
} // namespace

VarnikGraphOptions::VarnikGraphOptions(bool makeGlobal)
    : expansionState(std::make_unique<ExpansionState>()),
      spectrogramColorMap(std::make_unique<ColorGradientModel>(true)),
      analyzerDisplayType(std::make_unique<AnalyzerDisplayType>()),
      searchHistory(std::make_unique<SearchHistoryData>()),
      auxWindowLayout(std::make_unique<AuxWindowLayout>()),
      defaultFormantNode(std::make_unique<ResonanceNode>())
{
    resetToDefaults(false);
    if (makeGlobal && !globalOptions)
        globalOptions = this;
}

VarnikGraphOptions::~VarnikGraphOptions()
{
    if (globalOptions == this)
        globalOptions = nullptr;
}

VarnikGraphOptions& VarnikGraphOptions::getGlobal()
{
    if (globalOptions)
        return *globalOptions;
    static VarnikGraphOptions fallback(false);
    return fallback;
}

std::string VarnikGraphOptions::getRootElementName() const
{
    return "Options";
}

void VarnikGraphOptions::resetOwnValues()
{
    analyzerDisplayMode = spectrogramPane;
    drawAmbitus = true;
    drawTransparentSliders = false;
    sliderTransparencyValue = 80;
    ambitusViewTransparency = 80;
    snapMode = 0;
    remoteControlSingleSlider = false;
    drawTempered = true;
    drawDecibelLines = 10.0;
    minSelectionSizePx = 3;
    toolbarIconSize = 2;
    showContextMenuTitles = true;
    enableSoundGeneratorTransparency = false;
    soundGeneratorTransparency = 50;
    soundGeneratorScaleFactor = 0.77;
    lockSelection2 = true;
    enableHoverCursor = false;
    loopSelection = true;
    loopEntireFile = true;
    startPlaybackOnGenerate = true;
    fadeInOutTimeMs2 = 50;
    useCurrentPeakAsColorMapTop = true;
    showOscilloscopeWhileRecording = true;
    scrollType = 0;
    initialTimeRangeSeconds = 10;
    fixedTimelineRangeSeconds = 0.0;
    initialNumSliders = 0;
    playSlidersInStereo = true;
    lastOptionsPage = 0;
    optionsPageExpansion = 0;
    activeRecordingSettingsTab = 0;
    activeColorSchemeTab = 0;
    activeAnalyzerViewTab = 0;
    activeToneGeneratorTab = 0;
    activeAnalysisViewTab = 0;
    enableBalloonHelp = true;
    baloonHelpInMainWindow = true;
    logLevel = defaultLogLevel;
    measurePerformance = false;
    hideKeysThatDontFit = 1;
    reopenLastSession = true;
    numCachedConvertedFiles = 25;
    enableLevelMeter = true;
    levelMeterRange = 48;
    levelMeterUpdateFreq = 10;
    levelPeakHistorySecs = 2;
    maxAmplitude = 1.0;
    normalizeToDB = -0.5;
    dbFloor = -60.0;
    dbRange = 55.0;
    showAdvancedAnalyzerSettings = false;
    showAdvancedRecordingSettings = false;
    showFrequencyCursor = true;
    showPlaybackCursor = true;
    showTimeCursor = true;
    showTimeRangeCrosshair = false;
    showIntensityCursor = true;
    autoCheckUpdates = true;
    useVideo = true;
    numUndoSteps = 50;
    vowelChartF1Min = 200;
    vowelChartF1Max = 1200;
    vowelChartF2Min = 400;
    vowelChartF2Max = 3000;
    vowelChartIsLog = true;
    vowelChartControlRulers = true;
    vowelChartControlFilters = false;
    vowelChartShowResonanceMatrix = true;
    vowelChartHarmonicVowels = false;
    vowelChartPlayVowels = true;
    vowelChartShowControlPanel = true;
    vowelChartPlayFundamental = 75.0;
    defaultFileFormat = defaultFileFormatCode;
    mp3PresetMode = 2;
    oggQuality = 0.6;
    midiExport = 1;
    midiExportRoundToPianoNotes = false;
    showExportedFilesInExplorer = true;
    insertSilenceLength = 10.0;
    insertSilenceAfterTake = 0.5;
    clearRecordingTimeM = 0.0;
    autoStartRecording = false;
    defaultRecordingFolder.clear();
    playSignalWhileRecording = false;
    signalFrequency = 15.0;
    signalPhaseRatio = 0.5;
}

void VarnikGraphOptions::resetToDefaults(bool alsoParts)
{
    resetOwnValues();
    if (alsoParts) {
        analyzerData.setDefaults();
        analyzerDisplayType->resetDefaults();
    }
    applySafeMode();
    ensureSomePane();
}

// --- listeners ---

void VarnikGraphOptions::addOutputZoomListener(OutputZoomListener* listener)
{
    addListener(outputZoomListeners, listener);
}

void VarnikGraphOptions::removeOutputZoomListener(OutputZoomListener* listener)
{
    removeListener(outputZoomListeners, listener);
}

void VarnikGraphOptions::addOptionsChangeListener(OptionsChangeListener* listener)
{
    addListener(optionsChangeListeners, listener);
}

void VarnikGraphOptions::removeOptionsChangeListener(OptionsChangeListener* listener)
{
    removeListener(optionsChangeListeners, listener);
}

void VarnikGraphOptions::addAmplitudeChangeListener(AmplitudeChangeListener* listener)
{
    addListener(amplitudeChangeListeners, listener);
}

void VarnikGraphOptions::removeAmplitudeChangeListener(AmplitudeChangeListener* listener)
{
    removeListener(amplitudeChangeListeners, listener);
}

void VarnikGraphOptions::notifyOutputZoomChanged()
{
    notifyAll(outputZoomListeners, [](OutputZoomListener& listener) { listener.outputZoomChanged(); });
}

void VarnikGraphOptions::notifyFrequencyScaleChanged()
{
    notifyAll(outputZoomListeners, [](OutputZoomListener& listener) { listener.frequencyScaleChanged(); });
}

void VarnikGraphOptions::notifyIntensityScaleChanged()
{
    notifyAll(outputZoomListeners, [](OutputZoomListener& listener) { listener.intensityScaleChanged(); });
}

void VarnikGraphOptions::notifyOptionsChanged()
{
    notifyAll(optionsChangeListeners, [](OptionsChangeListener& listener) { listener.optionsChanged(); });
}

void VarnikGraphOptions::notifyAmplitudeChanged()
{
    notifyAll(amplitudeChangeListeners, [](AmplitudeChangeListener& listener) { listener.amplitudeChanged(); });
}

// --- display mode ---

void VarnikGraphOptions::ensureSpectrumDrawn()
{
    AnalyzerDisplayType& type = *analyzerDisplayType;
    if (!type.displaySpectrum && !type.isPitchOnSpectrum())
        type.displaySpectrum = true;
}

void VarnikGraphOptions::ensureSpectrogramDrawn()
{
    AnalyzerDisplayType& type = *analyzerDisplayType;
    if (!type.displaySpectrogram && !type.isPitchOnSpectrogram())
        type.displaySpectrogram = true;
}

void VarnikGraphOptions::ensureSomePane()
{
    if ((analyzerDisplayMode & (spectrumPane | spectrogramPane)) == 0) {
        analyzerDisplayMode = spectrogramPane;
        ensureSpectrogramDrawn();
    }
}

void VarnikGraphOptions::setAnalyzerDisplayMode(unsigned int mode)
{
    // Only the two pane bits have a meaning; keeping others would write a
    // mode that reads back as out of range.
    analyzerDisplayMode = mode & (spectrumPane | spectrogramPane);
    ensureSomePane();
}

void VarnikGraphOptions::setAnalyzerDisplayModeIfUnset(unsigned int mode)
{
    if ((analyzerDisplayMode & (spectrumPane | spectrogramPane)) != 0)
        return;
    analyzerDisplayMode = mode & (spectrumPane | spectrogramPane);
    if (analyzerDisplayMode == spectrumPane)
        ensureSpectrumDrawn();
    else if (analyzerDisplayMode == spectrogramPane)
        ensureSpectrogramDrawn();
}

void VarnikGraphOptions::toggleSpectrogramMode()
{
    analyzerDisplayMode ^= spectrogramPane;
    if ((analyzerDisplayMode & (spectrumPane | spectrogramPane)) == 0) {
        analyzerDisplayMode = spectrumPane;
        ensureSpectrumDrawn();
    }
}

void VarnikGraphOptions::toggleSpectrumMode()
{
    analyzerDisplayMode ^= spectrumPane;
    ensureSomePane();
}

void VarnikGraphOptions::reconcileDisplayMode(const AnalyzerDisplayType& before)
{
    const AnalyzerDisplayType& now = *analyzerDisplayType;

    const bool spectrogramSwitchedOn = !before.displaySpectrogram && now.displaySpectrogram;
    const bool pitchMovedOntoSpectrogram = !before.isPitchOnSpectrogram() && now.isPitchOnSpectrogram();
    if ((spectrogramSwitchedOn || pitchMovedOntoSpectrogram) && !(analyzerDisplayMode & spectrogramPane))
        analyzerDisplayMode |= spectrogramPane;

    const bool spectrumSwitchedOn = !before.displaySpectrum && now.displaySpectrum;
    const bool pitchMovedOntoSpectrum = !before.isPitchOnSpectrum() && now.isPitchOnSpectrum();
    if ((spectrumSwitchedOn || pitchMovedOntoSpectrum) && !(analyzerDisplayMode & spectrumPane))
        analyzerDisplayMode |= spectrumPane;

    if (!now.displaySpectrum && !now.isPitchOnSpectrum() && (analyzerDisplayMode & spectrumPane)) {
        analyzerDisplayMode &= ~spectrumPane;
        ensureSomePane();
    }
}

void VarnikGraphOptions::toggleDisplaySpectrogram()
{
    const AnalyzerDisplayType before = *analyzerDisplayType;
    analyzerDisplayType->displaySpectrogram = !analyzerDisplayType->displaySpectrogram;
    reconcileDisplayMode(before);
}

void VarnikGraphOptions::toggleDisplaySpectrum()
{
    const AnalyzerDisplayType before = *analyzerDisplayType;
    analyzerDisplayType->displaySpectrum = !analyzerDisplayType->displaySpectrum;
    reconcileDisplayMode(before);
}

void VarnikGraphOptions::toggleDisplayPitch()
{
    const AnalyzerDisplayType before = *analyzerDisplayType;
    analyzerDisplayType->displayPitch = analyzerDisplayType->displayPitch == 0 ? AnalyzerDisplayType::pitchOnBoth : 0;
    reconcileDisplayMode(before);
}

void VarnikGraphOptions::togglePitchOnSpectrum()
{
    const AnalyzerDisplayType before = *analyzerDisplayType;
    analyzerDisplayType->setPitchOnSpectrum(!analyzerDisplayType->isPitchOnSpectrum());
    reconcileDisplayMode(before);
}

void VarnikGraphOptions::togglePitchOnSpectrogram()
{
    const AnalyzerDisplayType before = *analyzerDisplayType;
    analyzerDisplayType->setDisplayPitch(analyzerDisplayType->getDisplayPitch() ^ AnalyzerDisplayType::pitchOnSpectrogram);
    reconcileDisplayMode(before);
}

void VarnikGraphOptions::showAverageSpectrum()
{
    const AnalyzerDisplayType before = *analyzerDisplayType;
    analyzerDisplayType->displayAverageSpectrum = true;
    reconcileDisplayMode(before);
}

// --- other behaviour ---

void VarnikGraphOptions::toggleSliderSnapping()
{
    if (snapMode >= 0 && snapMode <= 3)
        snapMode ^= 2;
}

void VarnikGraphOptions::snapToBothOrNone()
{
    if (snapMode >= 0 && snapMode <= 3)
        snapMode = (snapMode & 1) ? 3 : 0;
}

int VarnikGraphOptions::getSnapModeAfterToggle(bool afterToggle) const
{
    if (!afterToggle)
        return snapMode;
    return (snapMode >= 0 && snapMode <= 3) ? (snapMode ^ 2) : 0;
}

void VarnikGraphOptions::setLevelMeterUpdateFreq(int frequency)
{
    levelMeterUpdateFreq = std::min(std::max(frequency, minimumLevelMeterUpdateFreq), maximumLevelMeterUpdateFreq);
}

int VarnikGraphOptions::getLogLevel() const
{
    return (logLevel >= 0 && logLevel <= maximumLogLevel) ? logLevel : defaultLogLevel;
}

void VarnikGraphOptions::setMidiExport(int value)
{
    if (value == 0 || value == 1)
        midiExport = value;
}

std::string VarnikGraphOptions::getDefaultFileExtension() const
{
    const int code =
        (defaultFileFormat >= 0 && defaultFileFormat < fileFormatCount) ? defaultFileFormat : defaultFileFormatCode;
    return fileExtensions[code];
}

void VarnikGraphOptions::setDefaultFileFormatByExtension(const std::string& extension)
{
    for (int code = 0; code < fileFormatCount; ++code) {
        if (extension == fileExtensions[code]) {
            defaultFileFormat = code;
            return;
        }
    }
}

void VarnikGraphOptions::setSafeMode(bool on)
{
    safeMode = on;
    applySafeMode();
}

void VarnikGraphOptions::applySafeMode()
{
    if (!safeMode)
        return;
    reopenLastSession = false;
    enableLevelMeter = false;
    autoCheckUpdates = false;
    autoStartRecording = false;
}

void VarnikGraphOptions::updateVibratoVisibility()
{
    windowLayout.windowVisibility.setVibratoView(vibratoDisplaySettings.showRate ||
                                                 vibratoDisplaySettings.showExtent);
}

void VarnikGraphOptions::clearVibratoRate()
{
    vibratoDisplaySettings.showRate = false;
}

// --- XML ---

void VarnikGraphOptions::readCursorFlags(const AdvXMLParser::Element& element)
{
    readXMLAttribute(showFrequencyCursor, element, "showFrequencyCursor");
    readXMLAttribute(showPlaybackCursor, element, "showPlaybackCursor");
    readXMLAttribute(showTimeCursor, element, "showTimeCursor");
    readXMLAttribute(showTimeRangeCrosshair, element, "showTimeRangeCrosshair");
    readXMLAttribute(showIntensityCursor, element, "showIntensityCursor");
}

void VarnikGraphOptions::writeCursorFlags(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("showFrequencyCursor")->setBool(showFrequencyCursor);
    element.getOrAddAttribute("showPlaybackCursor")->setBool(showPlaybackCursor);
    element.getOrAddAttribute("showTimeCursor")->setBool(showTimeCursor);
    element.getOrAddAttribute("showTimeRangeCrosshair")->setBool(showTimeRangeCrosshair);
    element.getOrAddAttribute("showIntensityCursor")->setBool(showIntensityCursor);
}

void VarnikGraphOptions::readFromXML(const AdvXMLParser::Element& element)
{
    if (!loadingUserSettings)
        resetToDefaults(false);

    const auto read = [&element](auto& target, const char* name) { readXMLAttribute(target, element, name); };

    int mode = static_cast<int>(analyzerDisplayMode);
    readXMLEnumAttribute(mode, element, "analyzerDisplayMode", 0, 3, static_cast<int>(spectrogramPane));
    analyzerDisplayMode = static_cast<unsigned int>(mode);
    read(drawAmbitus, "drawAmbitus");
    read(drawTransparentSliders, "drawTransparentSliders");
    read(sliderTransparencyValue, "sliderTransparencyValue");
    read(ambitusViewTransparency, "ambitusViewTransparency");
    readXMLEnumAttribute(snapMode, element, "snapMode", 0, 3, 2);
    read(remoteControlSingleSlider, "remoteControlSingleSlider");
    read(drawTempered, "drawTempered");
    read(drawDecibelLines, "drawDecibelLines");
    read(minSelectionSizePx, "minSelectionSizePx");
    read(toolbarIconSize, "toolbarIconSize");
    read(showContextMenuTitles, "showContextMenuTitles");
    read(enableSoundGeneratorTransparency, "enableSoundGeneratorTransparency");
    read(soundGeneratorTransparency, "soundGeneratorTransparency");
    read(soundGeneratorScaleFactor, "soundGeneratorScaleFactor");
    read(lockSelection2, "lockSelection2");
    read(enableHoverCursor, "enableHoverCursor");
    read(loopSelection, "loopSelection");
    read(loopEntireFile, "loopEntireFile");
    read(startPlaybackOnGenerate, "startPlaybackOnGenerate");
    readBoundedInt(fadeInOutTimeMs2, element, "fadeInOutTimeMs2", 0, maximumFadeInOutTimeMs);
    readBoundedInt(initialTimeRangeSeconds, element, "initialTimeRangeSeconds", minimumInitialTimeRangeSeconds,
                   maximumInitialTimeRangeSeconds);
    readBoundedDouble(fixedTimelineRangeSeconds, element, "fixedTimelineRangeSeconds", 0.0,
                      maximumFixedTimelineRangeSeconds);
    readBoundedInt(initialNumSliders, element, "initialNumSliders", 0, maximumInitialNumSliders);
    read(playSlidersInStereo, "playSlidersInStereo");
    read(useCurrentPeakAsColorMapTop, "useCurrentPeakAsColorMapTop");
    read(showOscilloscopeWhileRecording, "showOscilloscopeWhileRecording");
    readXMLEnumAttribute(scrollType, element, "scrollType", 0, 1, 0);
    read(lastOptionsPage, "lastOptionsPage");
    read(optionsPageExpansion, "optionsPageExpansion");
    read(activeRecordingSettingsTab, "activeRecordingSettingsTab");
    read(activeColorSchemeTab, "activeColorSchemeTab");
    read(activeAnalyzerViewTab, "activeAnalyzerViewTab");
    read(activeToneGeneratorTab, "activeToneGeneratorTab");
    read(activeAnalysisViewTab, "activeAnalysisViewTab");
    read(enableBalloonHelp, "enableBalloonHelp");
    read(baloonHelpInMainWindow, "baloonHelpInMainWindow");
    readXMLEnumAttribute(logLevel, element, "logLevel", 0, maximumLogLevel, defaultLogLevel);
    read(measurePerformance, "measurePerformance");
    read(hideKeysThatDontFit, "hideKeysThatDontFit");
    read(reopenLastSession, "reopenLastSession");
    readBoundedInt(numCachedConvertedFiles, element, "numCachedConvertedFiles", 0, maximumCachedConvertedFiles);
    read(enableLevelMeter, "enableLevelMeter");
    read(levelMeterRange, "levelMeterRange");
    int frequency = levelMeterUpdateFreq;
    read(frequency, "levelMeterUpdateFreq");
    setLevelMeterUpdateFreq(frequency);
    readBoundedInt(levelPeakHistorySecs, element, "levelPeakHistorySecs", 0, maximumLevelPeakHistorySecs);
    read(maxAmplitude, "maxAmplitude");
    read(normalizeToDB, "normalizeToDB");
    // The ranges the amplitude scale keeps them in.
    readBoundedDouble(dbFloor, element, "dbFloor", -150.0, 0.0);
    readBoundedDouble(dbRange, element, "dbRange", 1.0, 150.0);
    read(showAdvancedAnalyzerSettings, "showAdvancedAnalyzerSettings");
    read(showAdvancedRecordingSettings, "showAdvancedRecordingSettings");
    readCursorFlags(element);
    read(autoCheckUpdates, "autoCheckUpdates");
    read(useVideo, "useVideo");
    // A history of no steps would make every edit impossible to undo.
    readBoundedInt(numUndoSteps, element, "numUndoSteps", minimumUndoSteps, maximumUndoSteps);
    readXMLEnumAttribute(defaultFileFormat, element, "defaultFileFormat", 0, fileFormatCount - 1,
                         defaultFileFormatCode);
    readXMLEnumAttribute(mp3PresetMode, element, "mp3PresetMode", 0, 4, 3);
    read(oggQuality, "oggQuality");

    const AdvXMLParser::Attribute* midi = element.getAttribute("midiExport");
    if (!AdvXMLParser::isNull(midi)) {
        const std::string text = midi->getValue();
        midiExport = (text.empty() || xmlTextToInt(text) != 0) ? 1 : 0;
    } else if (!loadingUserSettings) {
        midiExport = 1;
    }

    read(midiExportRoundToPianoNotes, "midiExportRoundToPianoNotes");
    read(showExportedFilesInExplorer, "showExportedFilesInExplorer");
    readBoundedDouble(insertSilenceLength, element, "insertSilenceLength", 0.0, maximumInsertSilenceLength);
    readBoundedDouble(insertSilenceAfterTake, element, "insertSilenceAfterTake", 0.0, maximumInsertSilenceAfterTake);
    readBoundedDouble(clearRecordingTimeM, element, "clearRecordingTimeM", 0.0, maximumClearRecordingTimeM);
    read(autoStartRecording, "autoStartRecording");
    read(defaultRecordingFolder, "defaultRecordingFolder");
    read(lameDllPath, "lameDllPath");
    read(vowelChartF1Min, "vowelChartF1Min");
    read(vowelChartF1Max, "vowelChartF1Max");
    read(vowelChartF2Min, "vowelChartF2Min");
    read(vowelChartF2Max, "vowelChartF2Max");
    read(vowelChartIsLog, "vowelChartIsLog");
    read(vowelChartControlRulers, "vowelChartControlRulers");
    read(vowelChartControlFilters, "vowelChartControlFilters");
    read(vowelChartShowResonanceMatrix, "vowelChartShowResonanceMatrix");
    read(vowelChartHarmonicVowels, "vowelChartHarmonicVowels");
    read(vowelChartPlayVowels, "vowelChartPlayVowels");
    read(vowelChartShowControlPanel, "vowelChartShowControlPanel");
    read(vowelChartPlayFundamental, "vowelChartPlayFundamental");
    read(playSignalWhileRecording, "playSignalWhileRecording");
    read(signalFrequency, "signalFrequency");
    read(signalPhaseRatio, "signalPhaseRatio");

    if (!loadingUserSettings)
        defaultFormantNode->readFromXML(
            *static_cast<const AdvXMLParser::Element*>(element.getElement("DefaultFormantNode")));

    applySafeMode();
    ensureSomePane();
}

void VarnikGraphOptions::writeToXML(AdvXMLParser::Element& element) const
{
    auto setInt = [&element](const char* name, int value) { element.getOrAddAttribute(name)->setInt(value); };
    auto setBool = [&element](const char* name, bool value) { element.getOrAddAttribute(name)->setBool(value); };
    auto setDouble = [&element](const char* name, double value) {
        element.getOrAddAttribute(name)->setDouble(value);
    };
    auto setText = [&element](const char* name, const std::string& value) {
        AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
    };

    element.getOrAddAttribute("analyzerDisplayMode")->setUInt(analyzerDisplayMode);
    setBool("drawAmbitus", drawAmbitus);
    setBool("drawTransparentSliders", drawTransparentSliders);
    setInt("sliderTransparencyValue", sliderTransparencyValue);
    setInt("ambitusViewTransparency", ambitusViewTransparency);
    setInt("snapMode", snapMode);
    setBool("remoteControlSingleSlider", remoteControlSingleSlider);
    setBool("drawTempered", drawTempered);
    setDouble("drawDecibelLines", drawDecibelLines);
    setInt("minSelectionSizePx", minSelectionSizePx);
    setInt("toolbarIconSize", toolbarIconSize);
    setBool("showContextMenuTitles", showContextMenuTitles);
    setBool("enableSoundGeneratorTransparency", enableSoundGeneratorTransparency);
    setInt("soundGeneratorTransparency", soundGeneratorTransparency);
    setDouble("soundGeneratorScaleFactor", soundGeneratorScaleFactor);
    setBool("lockSelection2", lockSelection2);
    setBool("enableHoverCursor", enableHoverCursor);
    setBool("loopSelection", loopSelection);
    setBool("loopEntireFile", loopEntireFile);
    setBool("startPlaybackOnGenerate", startPlaybackOnGenerate);
    setInt("fadeInOutTimeMs2", fadeInOutTimeMs2);
    setInt("initialTimeRangeSeconds", initialTimeRangeSeconds);
    setDouble("fixedTimelineRangeSeconds", fixedTimelineRangeSeconds);
    setInt("initialNumSliders", initialNumSliders);
    setBool("playSlidersInStereo", playSlidersInStereo);
    setBool("useCurrentPeakAsColorMapTop", useCurrentPeakAsColorMapTop);
    setBool("showOscilloscopeWhileRecording", showOscilloscopeWhileRecording);
    setInt("scrollType", scrollType);
    setInt("lastOptionsPage", lastOptionsPage);
    setInt("optionsPageExpansion", optionsPageExpansion);
    setInt("activeRecordingSettingsTab", activeRecordingSettingsTab);
    setInt("activeColorSchemeTab", activeColorSchemeTab);
    setInt("activeAnalyzerViewTab", activeAnalyzerViewTab);
    setInt("activeToneGeneratorTab", activeToneGeneratorTab);
    setInt("activeAnalysisViewTab", activeAnalysisViewTab);
    setBool("enableBalloonHelp", enableBalloonHelp);
    setBool("baloonHelpInMainWindow", baloonHelpInMainWindow);
    setInt("logLevel", logLevel);
    setBool("measurePerformance", measurePerformance);
    setInt("hideKeysThatDontFit", hideKeysThatDontFit);
    setBool("reopenLastSession", reopenLastSession);
    setInt("numCachedConvertedFiles", numCachedConvertedFiles);
    setBool("enableLevelMeter", enableLevelMeter);
    setInt("levelMeterRange", levelMeterRange);
    setInt("levelMeterUpdateFreq", levelMeterUpdateFreq);
    setInt("levelPeakHistorySecs", levelPeakHistorySecs);
    setDouble("maxAmplitude", maxAmplitude);
    setDouble("normalizeToDB", normalizeToDB);
    setDouble("dbFloor", dbFloor);
    setDouble("dbRange", dbRange);
    setBool("showAdvancedAnalyzerSettings", showAdvancedAnalyzerSettings);
    setBool("showAdvancedRecordingSettings", showAdvancedRecordingSettings);
    writeCursorFlags(element);
    setBool("autoCheckUpdates", autoCheckUpdates);
    setBool("useVideo", useVideo);
    setInt("numUndoSteps", numUndoSteps);
    setInt("defaultFileFormat", defaultFileFormat);
    setInt("mp3PresetMode", mp3PresetMode);
    setDouble("oggQuality", oggQuality);
    setInt("midiExport", midiExport);
    setBool("midiExportRoundToPianoNotes", midiExportRoundToPianoNotes);
    setBool("showExportedFilesInExplorer", showExportedFilesInExplorer);
    setDouble("insertSilenceLength", insertSilenceLength);
    setDouble("insertSilenceAfterTake", insertSilenceAfterTake);
    setDouble("clearRecordingTimeM", clearRecordingTimeM);
    setBool("autoStartRecording", autoStartRecording);
    setText("defaultRecordingFolder", defaultRecordingFolder);
    setText("lameDllPath", lameDllPath);
    setInt("vowelChartF1Min", vowelChartF1Min);
    setInt("vowelChartF1Max", vowelChartF1Max);
    setInt("vowelChartF2Min", vowelChartF2Min);
    setInt("vowelChartF2Max", vowelChartF2Max);
    setBool("vowelChartIsLog", vowelChartIsLog);
    setBool("vowelChartControlRulers", vowelChartControlRulers);
    setBool("vowelChartControlFilters", vowelChartControlFilters);
    setBool("vowelChartShowResonanceMatrix", vowelChartShowResonanceMatrix);
    setBool("vowelChartHarmonicVowels", vowelChartHarmonicVowels);
    setBool("vowelChartPlayVowels", vowelChartPlayVowels);
    setBool("vowelChartShowControlPanel", vowelChartShowControlPanel);
    setDouble("vowelChartPlayFundamental", vowelChartPlayFundamental);
    setBool("playSignalWhileRecording", playSignalWhileRecording);
    setDouble("signalFrequency", signalFrequency);
    setDouble("signalPhaseRatio", signalPhaseRatio);
}

} // namespace Options
