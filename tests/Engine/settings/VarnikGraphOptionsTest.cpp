// The global options record: reset values and their exact XML text, the
// round trip, the read rules (enumerated fallbacks, clamps, bounds on
// counts and durations), the merge of the user's file, safe mode, the
// display-mode toggles, the listener lists, the global instance and a round
// trip under a comma-decimal locale.
#include "settings/VarnikGraphOptions.h"

#include "settings/AmplitudeChangeListener.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/AuxWindowLayout.h"
#include "settings/ColorGradientModel.h"
#include "settings/ExpansionState.h"
#include "settings/OptionsChangeListener.h"
#include "settings/OutputZoomListener.h"
#include "settings/ResonanceNode.h"
#include "settings/SearchHistoryData.h"
#include "settings/SettingsGlobals.h"
#include "support/CapturedLog.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Options::AnalyzerDisplayType;
using Options::VarnikGraphOptions;

namespace
{
// Exact comparisons start with this text: the declaration, one line break, then the root element
// with nothing after it.
const char* const varnikGraphOptionsDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The reset values in the order they are written.
const std::vector<std::pair<const char*, const char*>> resetAttributes = {
    {"analyzerDisplayMode", "2"},
    {"drawAmbitus", "true"},
    {"drawTransparentSliders", "false"},
    {"sliderTransparencyValue", "80"},
    {"ambitusViewTransparency", "80"},
    {"snapMode", "0"},
    {"remoteControlSingleSlider", "false"},
    {"drawTempered", "true"},
    {"drawDecibelLines", "10.0"},
    {"minSelectionSizePx", "3"},
    {"toolbarIconSize", "2"},
    {"showContextMenuTitles", "true"},
    {"enableSoundGeneratorTransparency", "false"},
    {"soundGeneratorTransparency", "50"},
    {"soundGeneratorScaleFactor", "0.77"},
    {"lockSelection2", "true"},
    {"enableHoverCursor", "false"},
    {"loopSelection", "true"},
    {"loopEntireFile", "true"},
    {"startPlaybackOnGenerate", "true"},
    {"fadeInOutTimeMs2", "50"},
    {"initialTimeRangeSeconds", "10"},
    {"fixedTimelineRangeSeconds", "0.0"},
    {"initialNumSliders", "0"},
    {"playSlidersInStereo", "true"},
    {"useCurrentPeakAsColorMapTop", "true"},
    {"showOscilloscopeWhileRecording", "true"},
    {"scrollType", "0"},
    {"lastOptionsPage", "0"},
    {"optionsPageExpansion", "0"},
    {"activeRecordingSettingsTab", "0"},
    {"activeColorSchemeTab", "0"},
    {"activeAnalyzerViewTab", "0"},
    {"activeToneGeneratorTab", "0"},
    {"activeAnalysisViewTab", "0"},
    {"enableBalloonHelp", "true"},
    {"baloonHelpInMainWindow", "true"},
    {"logLevel", "3"},
    {"measurePerformance", "false"},
    {"hideKeysThatDontFit", "1"},
    {"reopenLastSession", "true"},
    {"numCachedConvertedFiles", "25"},
    {"enableLevelMeter", "true"},
    {"levelMeterRange", "48"},
    {"levelMeterUpdateFreq", "10"},
    {"levelPeakHistorySecs", "2"},
    {"maxAmplitude", "1.0"},
    {"normalizeToDB", "-0.5"},
    {"dbFloor", "-60.0"},
    {"dbRange", "55.0"},
    {"showAdvancedAnalyzerSettings", "false"},
    {"showAdvancedRecordingSettings", "false"},
    {"showFrequencyCursor", "true"},
    {"showPlaybackCursor", "true"},
    {"showTimeCursor", "true"},
    {"showTimeRangeCrosshair", "false"},
    {"showIntensityCursor", "true"},
    {"autoCheckUpdates", "true"},
    {"useVideo", "true"},
    {"numUndoSteps", "50"},
    {"defaultFileFormat", "1"},
    {"mp3PresetMode", "2"},
    {"oggQuality", "0.6"},
    {"midiExport", "1"},
    {"midiExportRoundToPianoNotes", "false"},
    {"showExportedFilesInExplorer", "true"},
    {"insertSilenceLength", "10.0"},
    {"insertSilenceAfterTake", "0.5"},
    {"clearRecordingTimeM", "0.0"},
    {"autoStartRecording", "false"},
    {"defaultRecordingFolder", ""},
    {"lameDllPath", ""},
    {"vowelChartF1Min", "200"},
    {"vowelChartF1Max", "1200"},
    {"vowelChartF2Min", "400"},
    {"vowelChartF2Max", "3000"},
    {"vowelChartIsLog", "true"},
    {"vowelChartControlRulers", "true"},
    {"vowelChartControlFilters", "false"},
    {"vowelChartShowResonanceMatrix", "true"},
    {"vowelChartHarmonicVowels", "false"},
    {"vowelChartPlayVowels", "true"},
    {"vowelChartShowControlPanel", "true"},
    {"vowelChartPlayFundamental", "75.0"},
    {"playSignalWhileRecording", "false"},
    {"signalFrequency", "15.0"},
    {"signalPhaseRatio", "0.5"},
};

// Taking the base class lets the same helper write the options record and, in a later test, a
// colour map.
std::string varnikGraphOptionsWritten(const LoadableFromXML& record)
{
    std::string text;
    record.saveToString(text);
    return text;
}

// ASSERT_TRUE needs a function that returns void. On failure it leaves just this helper, so the
// calling test goes on with whatever the record then holds; the text in the message tells which
// load failed.
void load(VarnikGraphOptions& options, const std::string& text)
{
    ASSERT_TRUE(options.loadFromString(text.c_str())) << text;
}

// Every written field away from its reset value.
void customise(VarnikGraphOptions& options)
{
    // The values below lie within what the reader accepts. One outside its bounds would be changed
    // on reading, and the round trip would no longer give the same text. A field added to the
    // written record needs a line here and one in resetAttributes.
    options.analyzerDisplayMode = 3;
    options.drawAmbitus = false;
    options.drawTransparentSliders = true;
    options.sliderTransparencyValue = 40;
    options.ambitusViewTransparency = 30;
    options.snapMode = 3;
    options.remoteControlSingleSlider = true;
    options.drawTempered = false;
    options.drawDecibelLines = 6.5;
    options.minSelectionSizePx = 7;
    options.toolbarIconSize = 1;
    options.showContextMenuTitles = false;
    options.enableSoundGeneratorTransparency = true;
    options.soundGeneratorTransparency = 20;
    options.soundGeneratorScaleFactor = 0.5;
    options.lockSelection2 = false;
    options.enableHoverCursor = true;
    options.loopSelection = false;
    options.loopEntireFile = false;
    options.startPlaybackOnGenerate = false;
    options.fadeInOutTimeMs2 = 120;
    options.initialTimeRangeSeconds = 30;
    options.fixedTimelineRangeSeconds = 90.25;
    options.initialNumSliders = 4;
    options.playSlidersInStereo = false;
    options.useCurrentPeakAsColorMapTop = false;
    options.showOscilloscopeWhileRecording = false;
    options.scrollType = 1;
    options.lastOptionsPage = 5;
    options.optionsPageExpansion = 9;
    options.activeRecordingSettingsTab = 1;
    options.activeColorSchemeTab = 2;
    options.activeAnalyzerViewTab = 3;
    options.activeToneGeneratorTab = 4;
    options.activeAnalysisViewTab = 5;
    options.enableBalloonHelp = false;
    options.baloonHelpInMainWindow = false;
    options.logLevel = 5;
    options.measurePerformance = true;
    options.hideKeysThatDontFit = 0;
    options.reopenLastSession = false;
    options.numCachedConvertedFiles = 12;
    options.enableLevelMeter = false;
    options.levelMeterRange = 60;
    options.levelMeterUpdateFreq = 4;
    options.levelPeakHistorySecs = 5;
    options.maxAmplitude = 0.75;
    options.normalizeToDB = -1.5;
    // The reader raises a floor below -150, so -80 comes back unchanged while still differing from
    // the reset value of -60.
    options.dbFloor = -80.0;
    options.dbRange = 70.0;
    options.showAdvancedAnalyzerSettings = true;
    options.showAdvancedRecordingSettings = true;
    options.showFrequencyCursor = false;
    options.showPlaybackCursor = false;
    options.showTimeCursor = false;
    options.showTimeRangeCrosshair = true;
    options.showIntensityCursor = false;
    options.autoCheckUpdates = false;
    options.useVideo = false;
    options.numUndoSteps = 200;
    options.defaultFileFormat = 3;
    options.mp3PresetMode = 4;
    options.oggQuality = 0.9;
    // Reading turns a non-zero midiExport into 1, which is also the reset value. That leaves 0 as
    // the one value that can show the field surviving.
    options.midiExport = 0;
    options.midiExportRoundToPianoNotes = true;
    options.showExportedFilesInExplorer = false;
    options.insertSilenceLength = 2.5;
    options.insertSilenceAfterTake = 1.25;
    options.clearRecordingTimeM = 3.5;
    options.autoStartRecording = true;
    // The ampersand has to be escaped in the XML attribute and turned back on reading, so this
    // path tests both directions.
    options.defaultRecordingFolder = "/home/singer/Takes & Tries";
    options.lameDllPath = "/opt/lame/libmp3lame.so.0";
    options.vowelChartF1Min = 250;
    options.vowelChartF1Max = 1000;
    options.vowelChartF2Min = 500;
    options.vowelChartF2Max = 2800;
    options.vowelChartIsLog = false;
    options.vowelChartControlRulers = false;
    options.vowelChartControlFilters = true;
    options.vowelChartShowResonanceMatrix = false;
    options.vowelChartHarmonicVowels = true;
    options.vowelChartPlayVowels = false;
    options.vowelChartShowControlPanel = false;
    options.vowelChartPlayFundamental = 110.5;
    options.playSignalWhileRecording = true;
    options.signalFrequency = 22.75;
    options.signalPhaseRatio = 0.125;
}

// The attributes are pasted in as they are, so callers must quote and escape them. An empty string
// gives an element without attributes, which the cases for missing values use.
std::string optionsElement(const std::string& attributes)
{
    return "<Options " + attributes + "/>";
}

// One object can be added to three separate listener lists. The callbacks write to a shared log,
// so a test sees both which list reached the listener and the order of calls across listeners.
struct CountingListener : Options::OptionsChangeListener, Options::OutputZoomListener, Options::AmplitudeChangeListener
{
    explicit CountingListener(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void optionsChanged() override { log->push_back(name + ":options"); }
    void outputZoomChanged() override { log->push_back(name + ":zoom"); }
    void frequencyScaleChanged() override { log->push_back(name + ":frequency"); }
    void intensityScaleChanged() override { log->push_back(name + ":intensity"); }
    void amplitudeChanged() override { log->push_back(name + ":amplitude"); }
    // The log is not owned. The tests declare the vector before the listeners, so it outlives
    // them.
    std::vector<std::string>* log;
    std::string name;
};
} // namespace

// The expected text is put together from the table and compared as a whole, so a renamed, moved,
// missing or additional attribute fails here, as does a changed number format such as 10 instead
// of 10.0.
TEST(VarnikGraphOptionsTest, ResetValuesWriteTheExactText)
{
    std::string expected = std::string(varnikGraphOptionsDeclaration) + "<Options";
    // The pair snapMode and 0, for example, adds a space and then snapMode="0". An empty path
    // still appears, as a pair of quotes with nothing between them.
    for (const auto& attribute : resetAttributes)
        expected += std::string(" ") + attribute.first + "=\"" + attribute.second + "\"";
    expected += "/>";

    VarnikGraphOptions options;
    EXPECT_EQ(options.getRootElementName(), "Options");
    EXPECT_EQ(varnikGraphOptionsWritten(options), expected);
    // Safe mode is not among the written attributes, so the text comparison cannot cover it and it
    // is checked on the object.
    EXPECT_FALSE(options.safeMode);
    EXPECT_TRUE(options.canSave());
    EXPECT_EQ(options.getValueSummary(), "");

    // Reading its own text changes nothing; the owned parts are not written.
    VarnikGraphOptions reread;
    load(reread, varnikGraphOptionsWritten(options));
    EXPECT_EQ(varnikGraphOptionsWritten(reread), expected);
}

// Comparing the two texts covers the written attributes at once. The checks on single fields then
// tie the text to real values in memory, among them the path with the ampersand and the zero that
// differs from its reset value.
TEST(VarnikGraphOptionsTest, EveryWrittenFieldSurvivesTheRoundTrip)
{
    VarnikGraphOptions original;
    customise(original);
    const std::string text = varnikGraphOptionsWritten(original);

    VarnikGraphOptions copy;
    load(copy, text);
    EXPECT_EQ(varnikGraphOptionsWritten(copy), text);
    EXPECT_EQ(copy.defaultRecordingFolder, "/home/singer/Takes & Tries");
    EXPECT_EQ(copy.lameDllPath, "/opt/lame/libmp3lame.so.0");
    EXPECT_DOUBLE_EQ(copy.fixedTimelineRangeSeconds, 90.25);
    EXPECT_EQ(copy.midiExport, 0);
}

// Two kinds of rule are at work. An enumerated value out of range takes a fixed fallback that need
// not be the reset value: snapMode 7 gives 2, while a reset gives 0. A count or duration goes to
// the nearest bound: an update rate of 0 gives 1, and 25 gives 10.
TEST(VarnikGraphOptionsTest, OutOfRangeAndMissingValuesFallBackByTheirRule)
{
    struct Case
    {
        const char* attributes;
        // A pointer to member lets one loop check different fields. It fits int fields alone, so
        // the values held as double have tests of their own.
        int VarnikGraphOptions::*field;
        int expected;
        // This describes what went wrong when the check fails, not what is expected. It is printed
        // next to the attributes.
        const char* fault;
    };
    const Case cases[] = {
        {"logLevel=\"6\"", &VarnikGraphOptions::logLevel, 3, "log level above 5 kept"},
        {"logLevel=\"-1\"", &VarnikGraphOptions::logLevel, 3, "negative log level kept"},
        {"logLevel=\"\"", &VarnikGraphOptions::logLevel, 3, "empty enumerated value not out of range"},
        {"snapMode=\"7\"", &VarnikGraphOptions::snapMode, 2, "snap mode falls back to its reset value"},
        {"", &VarnikGraphOptions::snapMode, 2, "missing snap mode not the out-of-range value"},
        {"scrollType=\"2\"", &VarnikGraphOptions::scrollType, 0, "scroll type 2 kept"},
        {"defaultFileFormat=\"5\"", &VarnikGraphOptions::defaultFileFormat, 1, "file format 5 kept"},
        {"defaultFileFormat=\"4\"", &VarnikGraphOptions::defaultFileFormat, 4, "mp4 refused"},
        {"mp3PresetMode=\"9\"", &VarnikGraphOptions::mp3PresetMode, 3, "preset 9 kept or reset to 2"},
        {"", &VarnikGraphOptions::mp3PresetMode, 3, "missing preset not the out-of-range value"},
        {"midiExport=\"5\"", &VarnikGraphOptions::midiExport, 1, "non-zero midiExport not 1"},
        {"midiExport=\"0\"", &VarnikGraphOptions::midiExport, 0, "midiExport 0 lost"},
        {"", &VarnikGraphOptions::midiExport, 1, "missing midiExport not 1"},
        {"levelMeterUpdateFreq=\"0\"", &VarnikGraphOptions::levelMeterUpdateFreq, 1, "update rate 0 kept"},
        {"levelMeterUpdateFreq=\"25\"", &VarnikGraphOptions::levelMeterUpdateFreq, 10, "update rate 25 kept"},
        {"numUndoSteps=\"0\"", &VarnikGraphOptions::numUndoSteps, 1, "an undo history of no steps"},
        {"numUndoSteps=\"-20\"", &VarnikGraphOptions::numUndoSteps, 1, "a negative undo history"},
        {"numUndoSteps=\"2000000000\"", &VarnikGraphOptions::numUndoSteps, VarnikGraphOptions::maximumUndoSteps,
         "an unbounded undo history"},
        {"numUndoSteps=\"7\"", &VarnikGraphOptions::numUndoSteps, 7, "a sound undo limit changed"},
        {"numCachedConvertedFiles=\"-3\"", &VarnikGraphOptions::numCachedConvertedFiles, 0,
         "negative cache size"},
        {"numCachedConvertedFiles=\"99999999\"", &VarnikGraphOptions::numCachedConvertedFiles,
         VarnikGraphOptions::maximumCachedConvertedFiles, "unbounded cache size"},
        {"initialNumSliders=\"1000000\"", &VarnikGraphOptions::initialNumSliders,
         VarnikGraphOptions::maximumInitialNumSliders, "unbounded slider count"},
        {"fadeInOutTimeMs2=\"2000000000\"", &VarnikGraphOptions::fadeInOutTimeMs2,
         VarnikGraphOptions::maximumFadeInOutTimeMs, "unbounded fade ramp"},
        {"fadeInOutTimeMs2=\"-5\"", &VarnikGraphOptions::fadeInOutTimeMs2, 0, "negative fade ramp"},
        {"initialTimeRangeSeconds=\"0\"", &VarnikGraphOptions::initialTimeRangeSeconds, 1, "empty time range"},
        {"levelPeakHistorySecs=\"100000\"", &VarnikGraphOptions::levelPeakHistorySecs,
         VarnikGraphOptions::maximumLevelPeakHistorySecs, "unbounded peak history"},
    };
    // A new record for each case keeps the result of one read out of the next.
    for (const Case& c : cases) {
        VarnikGraphOptions options;
        // These seeds differ from the fallback and from the reset value. For snapMode, 1 would
        // mean that the old value stayed, 0 that the reset value was used, and 2 that the rule for
        // missing values ran. midiExport is the exception, as its fallback and reset value are
        // both 1.
        options.snapMode = 1;
        options.mp3PresetMode = 0;
        options.midiExport = 0;
        load(options, optionsElement(c.attributes));
        EXPECT_EQ(options.*(c.field), c.expected) << c.attributes << ": " << c.fault;
    }
}

// Finite values go to the nearest bound: 1e12 to the maximum and -4 to 0. Infinity and NaN are not
// clamped but dropped, so infinity does not become the maximum. NaN needs such a rule because
// every ordering comparison with it is false, and a plain range test can let it through.
TEST(VarnikGraphOptionsTest, DurationsFromAFileAreBounded)
{
    VarnikGraphOptions options;
    load(options, optionsElement("insertSilenceLength=\"1e12\" insertSilenceAfterTake=\"-4\""
                                 " clearRecordingTimeM=\"inf\" fixedTimelineRangeSeconds=\"nan\""));
    EXPECT_DOUBLE_EQ(options.insertSilenceLength, VarnikGraphOptions::maximumInsertSilenceLength);
    EXPECT_DOUBLE_EQ(options.insertSilenceAfterTake, 0.0);
    EXPECT_DOUBLE_EQ(options.clearRecordingTimeM, 0.0) << "infinity is ignored, the reset value stays";
    EXPECT_DOUBLE_EQ(options.fixedTimelineRangeSeconds, 0.0);
    EXPECT_DOUBLE_EQ(options.getFixedTimelineRangeMinutes(), 0.0);
    // The field holds seconds and the getter gives minutes: 90 / 60 = 1.5. Assigning the field
    // directly leaves the read rules out of this check.
    options.fixedTimelineRangeSeconds = 90.0;
    EXPECT_DOUBLE_EQ(options.getFixedTimelineRangeMinutes(), 1.5);
}

// A corrected value must leave a message with the key, the text found in the file and the value
// used instead. The two blocks have separate captures, since the second one looks for the absence
// of a message that the first one provokes.
TEST(VarnikGraphOptionsTest, TheLevelAxisFromAFileIsBoundedAndTheLogNamesTheKey)
{
    {
        // The capture has to exist before the load, because the messages are written while the
        // attributes are read.
        CapturedLog log;
        VarnikGraphOptions options;
        load(options, optionsElement("dbFloor=\"-1000\" dbRange=\"0\""));
        EXPECT_DOUBLE_EQ(options.dbFloor, -150.0);
        EXPECT_DOUBLE_EQ(options.dbRange, 1.0);
        const std::string text = log.text().toStdString();
        EXPECT_NE(text.find("\"dbFloor\" = \"-1000\" is out of range; using -150"), std::string::npos) << text;
        EXPECT_NE(text.find("\"dbRange\" = \"0\" is out of range; using 1"), std::string::npos) << text;
    }
    {
        CapturedLog log;
        VarnikGraphOptions options;
        // The bad numUndoSteps is there on purpose. Its message shows that logging works in this
        // block, which gives meaning to the missing dbFloor message.
        load(options, optionsElement("dbFloor=\"-72.5\" dbRange=\"40\" numUndoSteps=\"-20\""));
        EXPECT_DOUBLE_EQ(options.dbFloor, -72.5);
        EXPECT_DOUBLE_EQ(options.dbRange, 40.0);
        const std::string text = log.text().toStdString();
        EXPECT_EQ(text.find("dbFloor"), std::string::npos) << text;
        EXPECT_NE(text.find("\"numUndoSteps\" = \"-20\" is out of range"), std::string::npos) << text;
    }
}

// Bit 1 of the mode stands for the spectrum pane and bit 2 for the spectrogram pane, so 3 shows
// both. From a file, 7 is out of range and gives 2. The setter treats the same number differently:
// it drops the unknown bit and keeps 3.
TEST(VarnikGraphOptionsTest, DisplayModeFromAFile)
{
    {
        VarnikGraphOptions options;
        load(options, optionsElement("analyzerDisplayMode=\"7\""));
        EXPECT_EQ(options.analyzerDisplayMode, 2u);
    }
    {
        VarnikGraphOptions options;
        load(options, optionsElement("analyzerDisplayMode=\"1\""));
        EXPECT_EQ(options.analyzerDisplayMode, 1u);
    }
    {
        // 0 is in range but shows no pane: the spectrogram pane is shown and
        // drawn, as the pitch is not drawn on it.
        VarnikGraphOptions options;
        // The display type is set before the load because the load has to consult it. displayPitch
        // is a pair of bits as well, 1 for the pitch on the spectrum and 2 for the pitch on the
        // spectrogram, so 1 leaves the spectrogram pane without content.
        options.getAnalyzerDisplayType().displaySpectrogram = false;
        options.getAnalyzerDisplayType().displayPitch = 1;
        load(options, optionsElement("analyzerDisplayMode=\"0\""));
        EXPECT_EQ(options.analyzerDisplayMode, 2u);
        EXPECT_TRUE(options.getAnalyzerDisplayType().displaySpectrogram);
    }
    {
        // With the pitch on the spectrogram, the spectrogram itself stays off.
        VarnikGraphOptions options;
        options.getAnalyzerDisplayType().displaySpectrogram = false;
        // Now the spectrogram pane already has the pitch to draw, so the mode is repaired to 2
        // without touching displaySpectrogram.
        options.getAnalyzerDisplayType().displayPitch = 2;
        load(options, optionsElement("analyzerDisplayMode=\"0\""));
        EXPECT_EQ(options.analyzerDisplayMode, 2u);
        EXPECT_FALSE(options.getAnalyzerDisplayType().displaySpectrogram);
    }
}

// Without the scope for the user's file, a read first resets the record, so the customised values
// must not shine through for attributes that the text leaves out.
TEST(VarnikGraphOptionsTest, OutsideTheUserFileAReadStartsFromTheResetValues)
{
    VarnikGraphOptions options;
    customise(options);
    load(options, optionsElement("drawAmbitus=\"false\""));
    // The expected record starts from reset values and takes over just the exceptions. midiExport
    // needs no line here, because its value for a missing attribute, 1, is its reset value too.
    VarnikGraphOptions expected;
    expected.drawAmbitus = false;
    // Missing enumerated values take their out-of-range value, which for
    // these two differs from the reset value.
    expected.snapMode = 2;
    expected.mp3PresetMode = 3;
    expected.lameDllPath = options.lameDllPath; // never reset
    // Comparing the written texts checks the whole record at once, so a customised value that
    // outlived the reset would show even in a field not named here.
    EXPECT_EQ(varnikGraphOptionsWritten(options), varnikGraphOptionsWritten(expected));
    EXPECT_EQ(options.lameDllPath, "/opt/lame/libmp3lame.so.0");
}

// The same kind of one-attribute text as in the test before now has the opposite effect: what the
// file leaves out keeps its value in memory instead of being reset.
TEST(VarnikGraphOptionsTest, TheUserFileMergesOverTheValuesInMemory)
{
    VarnikGraphOptions options;
    customise(options);
    const std::string before = varnikGraphOptionsWritten(options);
    {
        // The merge rules hold for the life of this object and are not passed to the load, so the
        // load must stand inside the same braces. After the closing brace, a read resets first
        // again.
        LoadingUserSettingsScope userFile;
        load(options, optionsElement("numUndoSteps=\"75\""));
    }
    // Every missing attribute keeps its value, the enumerated ones included
    // (snapMode 3, mp3PresetMode 4, midiExport 0 came "from the defaults").
    EXPECT_EQ(options.numUndoSteps, 75);
    EXPECT_EQ(options.snapMode, 3);
    EXPECT_EQ(options.mp3PresetMode, 4);
    EXPECT_EQ(options.midiExport, 0);
    // A second customised record with the one change applied is the reference, so the loss of some
    // other field would show in the text.
    VarnikGraphOptions expected;
    customise(expected);
    expected.numUndoSteps = 75;
    EXPECT_EQ(varnikGraphOptionsWritten(options), varnikGraphOptionsWritten(expected));

    // Present values are still read by their rules.
    {
        // Merging protects missing attributes, not bad ones. The file's 9 replaces the 3 in memory
        // with the fallback 2, a midiExport of 3 becomes 1, and an undo limit of 0 is raised to 1.
        LoadingUserSettingsScope userFile;
        load(options, optionsElement("snapMode=\"9\" midiExport=\"3\" numUndoSteps=\"0\""));
    }
    EXPECT_EQ(options.snapMode, 2);
    EXPECT_EQ(options.midiExport, 1);
    EXPECT_EQ(options.numUndoSteps, 1);
    EXPECT_NE(before, varnikGraphOptionsWritten(options));
}

// The node is read from an ordinary load, is skipped in a load of the user's file, and does not
// appear in the written text. Saving the options therefore cannot carry a node into the user's
// file.
TEST(VarnikGraphOptionsTest, DefaultFormantNodeComesOnlyFromTheDefaultsFile)
{
    const std::string text = "<Options><DefaultFormantNode timeFraction=\"0.25\" smoothness=\"12.5\" color=\"255\">"
                             "<Filters><Filter enabled=\"true\" frequency=\"2500\" bandwidth=\"120\"/>"
                             "<Filter enabled=\"false\" frequency=\"800\" bandwidth=\"80\"/></Filters>"
                             "</DefaultFormantNode></Options>";
    VarnikGraphOptions options;
    load(options, text);
    const Options::ResonanceNode& node = options.getDefaultFormantNode();
    EXPECT_DOUBLE_EQ(node.timeFraction, 0.25);
    EXPECT_DOUBLE_EQ(node.smoothness, 12.5);
    EXPECT_EQ(node.color, 255u);
    ASSERT_EQ(node.filters.size(), 2u);
    // The file lists 2500 before 800, so the order must change on reading. The enabled flag has to
    // move with its frequency: the filter at index 1 is the enabled one at 2500.
    EXPECT_DOUBLE_EQ(node.filters[0].frequency, 800.0) << "filters are held in ascending frequency";
    EXPECT_TRUE(node.filters[1].enabled);
    EXPECT_EQ(varnikGraphOptionsWritten(options).find("DefaultFormantNode"), std::string::npos) << "the node is never written";

    {
        LoadingUserSettingsScope userFile;
        // The text holds a different fraction, 0.75, so a node that was read after all could not
        // pass for the old 0.25.
        load(options, "<Options><DefaultFormantNode timeFraction=\"0.75\"/></Options>");
    }
    EXPECT_DOUBLE_EQ(options.getDefaultFormantNode().timeFraction, 0.25) << "the user's file changed the node";
}

// Four fields could be turned on by several routes: a plain load, a load of the user's file and a
// reset. Each route is taken after safe mode is set, so a new one that writes these fields must
// hold them off as well.
TEST(VarnikGraphOptionsTest, SafeModeKeepsStartUpActionsOffWhateverTheFilesSay)
{
    VarnikGraphOptions options;
    options.setSafeMode(true);
    EXPECT_FALSE(options.reopenLastSession);
    EXPECT_FALSE(options.enableLevelMeter);
    EXPECT_FALSE(options.autoCheckUpdates);
    EXPECT_FALSE(options.autoStartRecording);

    const std::string on = optionsElement("reopenLastSession=\"true\" enableLevelMeter=\"true\""
                                          " autoCheckUpdates=\"true\" autoStartRecording=\"true\"");
    load(options, on);
    {
        LoadingUserSettingsScope userFile;
        load(options, on);
    }
    // Three of these fields have true as their reset value, so the reset itself would switch them
    // on. autoStartRecording resets to false, which leaves the files as the way to turn it on
    // here.
    options.resetToDefaults(true);
    EXPECT_FALSE(options.reopenLastSession);
    EXPECT_FALSE(options.enableLevelMeter);
    EXPECT_FALSE(options.autoCheckUpdates);
    EXPECT_FALSE(options.autoStartRecording);
    EXPECT_TRUE(options.getSafeMode());

    // The same text is loaded without safe mode as a counter-check. It shows that the attributes
    // do take effect, so the false values above come from safe mode.
    VarnikGraphOptions normal;
    load(normal, on);
    EXPECT_TRUE(normal.autoStartRecording);
}

// The argument decides whether the owned parts are reset along with the record. With false, the
// changed -5.0 and 0 stay; with true, they go back to -20.0 and 4.
TEST(VarnikGraphOptionsTest, ResetWithPartsAlsoResetsAnalysisSettingsAndDisplayType)
{
    VarnikGraphOptions options;
    options.getAnalyzerData().colorMapTop = -5.0;
    options.getAnalyzerDisplayType().spectrumType2 = 0;
    options.resetToDefaults(false);
    EXPECT_DOUBLE_EQ(options.getAnalyzerData().colorMapTop, -5.0);
    EXPECT_EQ(options.getAnalyzerDisplayType().spectrumType2, 0);
    options.resetToDefaults(true);
    EXPECT_DOUBLE_EQ(options.getAnalyzerData().colorMapTop, -20.0);
    EXPECT_EQ(options.getAnalyzerDisplayType().spectrumType2, 4);
}

TEST(VarnikGraphOptionsTest, SettersAndQueriesWithBehaviour)
{
    VarnikGraphOptions options;

    // The setter keeps the same range as the reader, 1 to 10, so 0 and 11 each move by one to the
    // nearest end.
    options.setLevelMeterUpdateFreq(0);
    EXPECT_EQ(options.levelMeterUpdateFreq, 1);
    options.setLevelMeterUpdateFreq(11);
    EXPECT_EQ(options.levelMeterUpdateFreq, 10);

    // Assigning the field directly gets past the read rules, so the getter has to apply the
    // fallback itself. Level 0 is a valid level and must not be taken for an unset one.
    options.logLevel = 9;
    EXPECT_EQ(options.getLogLevel(), 3);
    options.logLevel = 0;
    EXPECT_EQ(options.getLogLevel(), 0);

    // The setter ignores a value other than 0 or 1, so the earlier 0 stays. Reading from a file
    // differs: there, a 2 would become 1.
    options.setMidiExport(0);
    options.setMidiExport(2);
    EXPECT_EQ(options.midiExport, 0);

    EXPECT_EQ(options.getDefaultFileExtension(), "flac");
    options.setDefaultFileFormatByExtension("FLAC");
    options.setDefaultFileFormatByExtension("ogg");
    EXPECT_EQ(options.defaultFileFormat, 2);
    // The format is ogg by now, so a match that ignored case would visibly switch it back to flac.
    // The first call with FLAC could not show this, since flac was already set.
    options.setDefaultFileFormatByExtension("FLAC");
    EXPECT_EQ(options.defaultFileFormat, 2) << "the match is exact";
    options.setDefaultFileFormatByExtension("mp4");
    EXPECT_EQ(options.getDefaultFileExtension(), "mp4");
    // 17 belongs to no format, and the query then answers with the extension of the reset format
    // instead of an empty string.
    options.defaultFileFormat = 17;
    EXPECT_EQ(options.getDefaultFileExtension(), "flac");
    EXPECT_FALSE(options.getRecordingQueryFlag());

    // The mode is a pair of bits. The toggle flips bit 2 and leaves bit 1 alone, so 0 and 2 change
    // places, as do 1 and 3. The other action lets bit 1 decide for both: 1 and 3 give 3, while 0
    // and 2 give 0.
    const int toggled[] = {2, 3, 0, 1};
    const int bothOrNone[] = {0, 3, 0, 3};
    for (int mode = 0; mode < 4; ++mode) {
        options.snapMode = mode;
        EXPECT_EQ(options.getSnapModeAfterToggle(false), mode);
        EXPECT_EQ(options.getSnapModeAfterToggle(true), toggled[mode]);
        options.toggleSliderSnapping();
        EXPECT_EQ(options.snapMode, toggled[mode]);
        // The toggle above has changed the mode, so it is put back before the second action is
        // tried from the same start.
        options.snapMode = mode;
        options.snapToBothOrNone();
        EXPECT_EQ(options.snapMode, bothOrNone[mode]);
    }
    // For a mode outside 0 to 3, both actions leave the field as it is, while the query with true
    // answers 0. The query and the toggle agree just within the valid range.
    options.snapMode = 6;
    options.toggleSliderSnapping();
    options.snapToBothOrNone();
    EXPECT_EQ(options.snapMode, 6);
    EXPECT_EQ(options.getSnapModeAfterToggle(true), 0);
}

// Bit 27 of the window visibility is set when the rate or the extent is shown, and cleared when
// both are off. It does not follow the switches by itself: updateVibratoVisibility() has to be
// called after they change.
TEST(VarnikGraphOptionsTest, VibratoVisibilityFollowsTheVibratoSwitches)
{
    VarnikGraphOptions options;
    Options::WindowVisibility& bits = options.getWindowLayout().windowVisibility;
    options.getVibratoDisplaySettings().showRate = false;
    options.getVibratoDisplaySettings().showExtent = false;
    options.updateVibratoVisibility();
    EXPECT_FALSE(bits.isSet(27));
    options.getVibratoDisplaySettings().showExtent = true;
    options.updateVibratoVisibility();
    EXPECT_TRUE(bits.isSet(27));
    options.getVibratoDisplaySettings().showRate = true;
    options.clearVibratoRate();
    EXPECT_FALSE(options.getVibratoDisplaySettings().showRate);
}

// Two rules have to hold after each of these calls: at least one pane is shown, and a pane brought
// in as the replacement has something to draw. The local reference points into the options, so
// writes through it change what the toggles see.
TEST(VarnikGraphOptionsTest, PaneModeTogglesKeepOnePaneShown)
{
    VarnikGraphOptions options;
    AnalyzerDisplayType& type = options.getAnalyzerDisplayType();

    // Mode 1: switching the spectrum off leaves the spectrogram, drawn.
    options.setAnalyzerDisplayMode(1);
    // Toggling bit 1 off mode 1 would leave 0, so bit 2 is set instead. With the pitch on the
    // spectrum alone, the spectrogram pane would be empty, and so displaySpectrogram is switched
    // on too.
    type.displaySpectrogram = false;
    type.displayPitch = 1;
    options.toggleSpectrumMode();
    EXPECT_EQ(options.analyzerDisplayMode, 2u);
    EXPECT_TRUE(type.displaySpectrogram);

    // Mode 2: switching the spectrogram off leaves the spectrum, drawn.
    type.displaySpectrum = false;
    // With no pitch drawn anywhere and the spectrum off, the replacement pane would be blank
    // unless the spectrum were turned on with it.
    type.displayPitch = 0;
    options.toggleSpectrogramMode();
    EXPECT_EQ(options.analyzerDisplayMode, 1u);
    EXPECT_TRUE(type.displaySpectrum);

    // Mode 1 gains bit 2 and becomes 3, and the next toggle removes bit 1 and leaves 2. While
    // another pane remains, a toggle is a plain flip of one bit.
    options.toggleSpectrogramMode();
    EXPECT_EQ(options.analyzerDisplayMode, 3u);
    options.toggleSpectrumMode();
    EXPECT_EQ(options.analyzerDisplayMode, 2u);

    // Asking for no pane at all does not give 0; the result is the spectrogram pane, mode 2. Of 7,
    // the two bits that have a pane remain, giving 3.
    options.setAnalyzerDisplayMode(0);
    EXPECT_EQ(options.analyzerDisplayMode, 2u);
    options.setAnalyzerDisplayMode(7);
    EXPECT_EQ(options.analyzerDisplayMode, 3u) << "bits without a pane were kept";

    options.setAnalyzerDisplayModeIfUnset(1);
    EXPECT_EQ(options.analyzerDisplayMode, 3u) << "a set mode was replaced";
    // The setter does not let the mode become 0, so the unset state is made by assigning the
    // field. The pitch is on the spectrogram alone here, which is why choosing the spectrum pane
    // must also turn the spectrum on.
    options.analyzerDisplayMode = 0;
    type.displaySpectrum = false;
    type.displayPitch = 2;
    options.setAnalyzerDisplayModeIfUnset(1);
    EXPECT_EQ(options.analyzerDisplayMode, 1u);
    EXPECT_TRUE(type.displaySpectrum);
}

// These toggles work the other way round from the pane toggles: they change what is drawn, and the
// panes then follow. A pane that has lost its content goes, one that gains content comes, and the
// last one is replaced rather than removed.
TEST(VarnikGraphOptionsTest, DisplayToggleReconcilesThePanes)
{
    VarnikGraphOptions options;
    AnalyzerDisplayType& type = options.getAnalyzerDisplayType();

    // Spectrum off, pitch not on it: the spectrum pane goes; as the only
    // pane, the spectrogram pane comes instead.
    options.analyzerDisplayMode = 1;
    type.displaySpectrum = true;
    // The pitch is on the spectrogram alone, so switching the spectrum off leaves nothing on the
    // spectrum pane. With the pitch on it, that pane would still have had content.
    type.displayPitch = 2;
    options.toggleDisplaySpectrum();
    EXPECT_FALSE(type.displaySpectrum);
    EXPECT_EQ(options.analyzerDisplayMode, 2u);

    // Spectrum back on: its pane comes back.
    options.toggleDisplaySpectrum();
    EXPECT_EQ(options.analyzerDisplayMode, 3u);

    // Spectrogram switched on shows its pane.
    options.analyzerDisplayMode = 1;
    type.displaySpectrogram = false;
    options.toggleDisplaySpectrogram();
    EXPECT_EQ(options.analyzerDisplayMode, 3u);

    // The pitch moving onto the spectrogram shows its pane too.
    options.analyzerDisplayMode = 1;
    // Toggling the pitch changes both of its bits together, 0 to 3 and back to 0. Turning on its
    // spectrogram bit is what adds bit 2 to mode 1.
    type.displaySpectrum = true;
    type.displayPitch = 0;
    options.toggleDisplayPitch();
    EXPECT_EQ(type.displayPitch, 3);
    EXPECT_EQ(options.analyzerDisplayMode, 3u);
    options.toggleDisplayPitch();
    EXPECT_EQ(type.displayPitch, 0);

    // Pitch onto the spectrum with the spectrum off shows the spectrum pane.
    options.analyzerDisplayMode = 2;
    type.displaySpectrum = false;
    // Just the spectrum bit of the pitch is flipped here, from 2 to 3 and back. As the spectrum
    // itself is off, the pitch is the sole content of that pane, so the pane comes and goes with
    // it.
    type.displayPitch = 2;
    options.togglePitchOnSpectrum();
    EXPECT_EQ(type.displayPitch, 3);
    EXPECT_EQ(options.analyzerDisplayMode, 3u);
    // ...and off again hides it.
    options.togglePitchOnSpectrum();
    EXPECT_EQ(type.displayPitch, 2);
    EXPECT_EQ(options.analyzerDisplayMode, 2u);

    type.displayAverageSpectrum = false;
    options.showAverageSpectrum();
    EXPECT_TRUE(type.displayAverageSpectrum);
}

// The listener called "b" is added first, so an order by name or by declaration would give a
// different log. Adding it again must neither call it twice nor move it behind "a".
TEST(VarnikGraphOptionsTest, ListenersAreCalledInOrderOfAddition)
{
    std::vector<std::string> log;
    CountingListener first(&log, "a");
    CountingListener second(&log, "b");
    VarnikGraphOptions options;
    options.addOptionsChangeListener(&second);
    options.addOptionsChangeListener(&first);
    options.addOptionsChangeListener(&second); // again: ignored
    options.addOptionsChangeListener(nullptr);
    // The zoom list also serves the frequency and intensity notifications. That is why "a"
    // receives three kinds of call from one registration, and "b", absent from this list, receives
    // none of them.
    options.addOutputZoomListener(&first);
    options.addAmplitudeChangeListener(&second);

    options.notifyOptionsChanged();
    options.notifyOutputZoomChanged();
    options.notifyFrequencyScaleChanged();
    options.notifyIntensityScaleChanged();
    options.notifyAmplitudeChanged();
    const std::vector<std::string> expected = {"b:options", "a:options", "a:zoom", "a:frequency", "a:intensity",
                                               "b:amplitude"};
    EXPECT_EQ(log, expected);

    log.clear();
    // Removal works on one list at a time, and "a" stays registered for option changes after
    // leaving the zoom list. Exactly one entry is therefore expected from the two notifications.
    options.removeOptionsChangeListener(&second);
    options.removeOutputZoomListener(&first);
    options.notifyOptionsChanged();
    options.notifyOutputZoomChanged();
    EXPECT_EQ(log, std::vector<std::string>{"a:options"});
}

// The list shrinks while it is being walked, so the notification must neither lose its place nor
// work from a stale copy without checking that a listener is still registered.
TEST(VarnikGraphOptionsTest, AListenerRemovedDuringANotificationIsNotCalled)
{
    struct Remover : Options::OptionsChangeListener
    {
        VarnikGraphOptions* options = nullptr;
        Options::OptionsChangeListener* victim = nullptr;
        int calls = 0;
        void optionsChanged() override
        {
            ++calls;
            // The listener removes itself first, and the options object must cope with losing the
            // very entry whose callback is still running.
            options->removeOptionsChangeListener(this);
            options->removeOptionsChangeListener(victim);
        }
    };
    std::vector<std::string> log;
    CountingListener victim(&log, "victim");
    VarnikGraphOptions options;
    Remover remover;
    remover.options = &options;
    remover.victim = &victim;
    // The remover has to be added before the victim. In the other order the victim would be called
    // before it could be removed, and the log would not be empty.
    options.addOptionsChangeListener(&remover);
    options.addOptionsChangeListener(&victim);
    options.notifyOptionsChanged();
    // The second round shows that the removals last: the count stays at 1 because the remover is
    // no longer in the list either.
    options.notifyOptionsChanged();
    EXPECT_EQ(remover.calls, 1);
    EXPECT_TRUE(log.empty());
}

// Passing true to the constructor offers the object as the global one. The first to do so wins,
// and neither a second such object nor a plain one takes its place. Callers should not keep the
// reference from getGlobal() beyond the life of that object.
TEST(VarnikGraphOptionsTest, TheFirstGlobalInstanceIsTheGlobalOneWhileItLives)
{
    VarnikGraphOptions& fallback = VarnikGraphOptions::getGlobal();
    {
        VarnikGraphOptions engineOptions(true);
        VarnikGraphOptions second(true);
        VarnikGraphOptions plain;
        EXPECT_EQ(&VarnikGraphOptions::getGlobal(), &engineOptions);
    }
    // Leaving the block destroys the objects in reverse order, the global one last. The fallback
    // must then be returned again, as the same object as before and not a new one.
    EXPECT_EQ(&VarnikGraphOptions::getGlobal(), &fallback);
    EXPECT_EQ(fallback.numCachedConvertedFiles, 25);
}

// Calling through the getters straight after construction shows that no load or reset is needed
// first. Some element names differ from the names of their getters, such as ExpansionState2 and
// SearchTerms, and files depend on the names given here.
TEST(VarnikGraphOptionsTest, OwnedPartsExistFromConstruction)
{
    VarnikGraphOptions options;
    EXPECT_EQ(options.getAnalyzerData().getRootElementName(), "AnalyzerData");
    EXPECT_EQ(options.getWindowLayout().getRootElementName(), "WindowLayout");
    EXPECT_EQ(options.getEggDisplaySettings().getRootElementName(), "EggDisplaySettings");
    EXPECT_EQ(options.getVibratoDisplaySettings().getRootElementName(), "VibratoSettings");
    EXPECT_EQ(options.getExpansionState().getRootElementName(), "ExpansionState2");
    EXPECT_EQ(options.getAnalyzerDisplayType().getRootElementName(), "AnalyzerDisplayType");
    EXPECT_EQ(options.getSearchHistory().getRootElementName(), "SearchTerms");
    EXPECT_EQ(options.getAuxWindowLayout().getRootElementName(), "AuxWindowLayout");
    // The spectrogram's map starts as the built-in one.
    ColorGradientModel builtIn(true);
    std::string expected;
    builtIn.saveToString(expected);
    // The maps are compared by their written text, so the test needs neither an equality operator
    // nor knowledge of the colours.
    EXPECT_EQ(varnikGraphOptionsWritten(options.getSpectrogramColorMap()), expected);
}

TEST(VarnikGraphOptionsTest, NumbersKeepTheirPointUnderACommaLocale)
{
    VarnikGraphOptions original;
    customise(original);
    // The reference text is written before the locale changes. Taken afterwards, it could contain
    // the same commas as the text under test and hide the difference.
    const std::string plain = varnikGraphOptionsWritten(original);

    // The process locale affects the C number functions: 0.5 would print as 0,5, and reading 22.75
    // would stop at the point and give 22. The object stays in scope to the end of the test, so
    // both writing and reading run under the comma.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    const std::string text = varnikGraphOptionsWritten(original);
    EXPECT_EQ(text, plain);
    EXPECT_NE(text.find("soundGeneratorScaleFactor=\"0.5\""), std::string::npos);
    EXPECT_NE(text.find("signalPhaseRatio=\"0.125\""), std::string::npos);

    VarnikGraphOptions copy;
    load(copy, text);
    // Values with a fraction are chosen because a reader that stopped at the point would give 22,
    // 110 and -1 here.
    EXPECT_DOUBLE_EQ(copy.signalFrequency, 22.75);
    EXPECT_DOUBLE_EQ(copy.vowelChartPlayFundamental, 110.5);
    EXPECT_DOUBLE_EQ(copy.normalizeToDB, -1.5);
    EXPECT_EQ(varnikGraphOptionsWritten(copy), plain);
}
