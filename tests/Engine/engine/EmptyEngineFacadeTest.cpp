// An engine built without implementation (as a start with "/verify" leaves
// it) answers every facade operation that would reach the implementation:
// commands do nothing, queries answer none. Each operation is one case, so a
// crash names the operation that reached the missing implementation.
#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineListener.h"
#include "engine/FileMarkerListener.h"
#include "engine/InputLevelListener.h"
#include "engine/RecordingStatusListener.h"
#include "sliders/OvertoneSlider.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
// The overrides are empty because the registry cases only need an object whose address can be
// added and removed. No case expects a notification.
struct QuietRecordingListener : RecordingStatusListener
{
    void recordingStatusChanged(bool) override {}
};

struct QuietLevelListener : InputLevelListener
{
    void inputLevel(float, float) override {}
};

struct QuietMarkerListener : FileMarkerListener
{
    void fileMarkersChanged(const FileMarkerData*) override {}
    void singleMarkerChanged(const FileMarker*) override {}
    void singleMarkerSelected(const FileMarker*) override {}
};

// One row of the table below: a label for the test and the operation to run. The engine comes in
// by reference, so the test body can inspect the same object after the call.
struct FacadeCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::function<void(AppEngine&)> call;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct. It has to stay in the namespace of FacadeCase to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const FacadeCase& facadeCase)
{
    return out << facadeCase.name;
}

// Every row gets an engine of its own, so rows do not depend on their order. A row with an EXPECT
// also fixes the answer of an empty engine; a row without one only requires that the call returns.
// Some of these, such as canPaste and stateAllowsSelection, drop a result on purpose of the call
// alone. A new facade operation that reaches the implementation needs a row here.
const FacadeCase facadeCases[] = {
    // states and audio
    {"play", [](AppEngine& e) { e.play(false); }},
    {"playStop", [](AppEngine& e) { e.play(true); }},
    {"record", [](AppEngine& e) { e.record(); }},
    {"setState", [](AppEngine& e) { e.setState(nullptr); }},
    {"getCurrentState", [](AppEngine& e) { EXPECT_EQ(e.getCurrentState(), nullptr); }},
    {"startRecording", [](AppEngine& e) { e.startRecording(); }},
    {"startPlayback", [](AppEngine& e) { e.startPlayback(1); }},
    {"stopTonePlayback", [](AppEngine& e) { e.stopTonePlayback(); }},
    {"playbackEvent", [](AppEngine& e) { e.playbackEvent(1); }},
    {"startLevelMeter", [](AppEngine& e) { e.startLevelMeter(); }},
    {"onFrameSwapped", [](AppEngine& e) { e.onFrameSwapped(); }},
    {"selectionFinished", [](AppEngine& e) { e.selectionFinished(); }},
    {"setCursorFromState", [](AppEngine& e) { e.setCursorFromState(10, true); }},
    {"stateAllowsSelection", [](AppEngine& e) { e.stateAllowsSelection(); }},
    {"stateAllowsCursorJump", [](AppEngine& e) { e.stateAllowsCursorJump(); }},
    {"updateViews", [](AppEngine& e) { e.updateViews(); }},
    {"gotoStart", [](AppEngine& e) { e.gotoStart(); }},
    {"gotoEnd", [](AppEngine& e) { e.gotoEnd(); }},
    {"gotoStartForced", [](AppEngine& e) { e.gotoStart(true); }},
    {"gotoEndForced", [](AppEngine& e) { e.gotoEnd(true); }},
    {"gotoStartByState", [](AppEngine& e) { e.gotoStart(false); }},
    {"gotoEndByState", [](AppEngine& e) { e.gotoEnd(false); }},
    {"goToFileStart", [](AppEngine& e) { e.goToFileStart(true); }},
    {"goToFileEnd", [](AppEngine& e) { e.goToFileEnd(true); }},
    // listener registries
    {"appEngineListener",
     [](AppEngine& e) {
         // The listener lives on the stack of the lambda while the engine lives on in the test
         // body, so it is removed before the lambda ends. The notification in between runs while
         // the listener is registered.
         AppEngineListener listener;
         e.addAppEngineListener(&listener);
         e.notifyOptionsChanged();
         e.removeAppEngineListener(&listener);
     }},
    {"recordingStatusListener",
     [](AppEngine& e) {
         // Adding and removing are tested as a pair, because removal must also cope with a
         // listener that an empty engine had nowhere to enter.
         QuietRecordingListener listener;
         e.addRecordingStatusListener(&listener);
         e.removeRecordingStatusListener(&listener);
     }},
    {"inputLevelListener",
     [](AppEngine& e) {
         QuietLevelListener listener;
         e.addInputLevelListener(&listener);
         // Asked between adding and removing: even then the answer is false, since an empty engine
         // does not count the listener it was given.
         EXPECT_FALSE(e.hasInputLevelListeners());
         e.removeInputLevelListener(&listener);
     }},
    {"fileMarkerListener",
     [](AppEngine& e) {
         // Stays in scope for both calls, so the pointer handed over is valid throughout.
         QuietMarkerListener listener;
         e.addFileMarkerListener(&listener);
         e.removeFileMarkerListener(&listener);
     }},
    // sessions
    {"createFileSession", [](AppEngine& e) { EXPECT_EQ(e.createFileSession(true, nullptr), nullptr); }},
    {"closeFileSession", [](AppEngine& e) { e.closeFileSession(nullptr); }},
    {"activateFileSession", [](AppEngine& e) { e.activateFileSession(nullptr); }},
    {"activateFileSessionById", [](AppEngine& e) { EXPECT_FALSE(e.activateFileSessionById(1)); }},
    {"activateFileSessionByLoadSerial", [](AppEngine& e) { EXPECT_FALSE(e.activateFileSessionByLoadSerial(1)); }},
    {"getFileSessionManager", [](AppEngine& e) { EXPECT_EQ(e.getFileSessionManager(), nullptr); }},
    {"getMdiPaneManager", [](AppEngine& e) { EXPECT_EQ(e.getMdiPaneManager(), nullptr); }},
    {"prepareRecordingSession", [](AppEngine& e) { EXPECT_EQ(e.prepareRecordingSession(), nullptr); }},
    // No file can refuse to close.
    {"confirmCloseFileSessions", [](AppEngine& e) { EXPECT_TRUE(e.confirmCloseFileSessions(true)); }},
    {"queryFileSessions", [](AppEngine& e) { EXPECT_FALSE(e.queryFileSessions(nullptr)); }},
    {"applyToFileSessions", [](AppEngine& e) { e.applyToFileSessions(nullptr); }},
    {"isActiveSessionEmptyDocument", [](AppEngine& e) { EXPECT_FALSE(e.isActiveSessionEmptyDocument()); }},
    {"copy", [](AppEngine& e) { e.copy(); }},
    {"cut", [](AppEngine& e) { e.cut(); }},
    {"paste", [](AppEngine& e) { e.paste(); }},
    {"canPaste", [](AppEngine& e) { e.canPaste(); }},
    // updates and engine-wide changes
    {"commitScaleChange", [](AppEngine& e) { e.commitScaleChange(); }},
    {"setFrequencyRange", [](AppEngine& e) { e.setFrequencyRange(LinLogConverter()); }},
    {"setLoopPlayback", [](AppEngine& e) { e.setLoopPlayback(true, false); }},
    {"frequencyFiltersChanged", [](AppEngine& e) { e.frequencyFiltersChanged(nullptr); }},
    // The naming is the program-wide converter's: put back afterwards.
    {"selectNoteNaming",
     [](AppEngine& e) {
         // A reference to the shared object, not a copy, so the restoring calls below act on the
         // converter that other tests in the same process use.
         FrequencyConverter& converter = frequencyConverter();
         // Must be read before selectNoteNaming, which may change it even though the engine is
         // empty.
         const int notation = converter.getNotation();
         e.selectNoteNaming(false);
         converter.setNotation(notation);
         // The rebuild follows setNotation so that the tables are made from the restored notation
         // and not from the one this case selected.
         converter.rebuildTables();
     }},
    {"reinitializeAnalyzers", [](AppEngine& e) { e.reinitializeAnalyzers(); }},
    {"invalidateActiveView", [](AppEngine& e) { e.invalidateActiveView(); }},
    {"commitSliderChange", [](AppEngine& e) { e.commitSliderChange(); }},
    // cursor, selection, scrolling, zoom, pointer
    {"setCursorFrame", [](AppEngine& e) { e.setCursorFrame(100, true, true); }},
    {"selectTimeRange", [](AppEngine& e) { e.selectTimeRange(FrameRange{0, 1000}, 0, 0, true); }},
    {"selectAll", [](AppEngine& e) { e.selectAll(); }},
    {"selectVisibleRange", [](AppEngine& e) { e.selectVisibleRange(); }},
    {"selectSliderRange", [](AppEngine& e) { e.selectSliderRange(OvertoneSlider()); }},
    {"selectNone", [](AppEngine& e) { e.selectNone(true); }},
    {"selectTimeRangeSeconds", [](AppEngine& e) { e.selectTimeRangeSeconds({0.5, 1.5}); }},
    {"setCursorSeconds", [](AppEngine& e) { e.setCursorSeconds(true, 1.0); }},
    {"scrollRight", [](AppEngine& e) { e.scrollRight(); }},
    {"scrollLeft", [](AppEngine& e) { e.scrollLeft(); }},
    {"pageRight", [](AppEngine& e) { e.pageRight(); }},
    {"pageLeft", [](AppEngine& e) { e.pageLeft(); }},
    {"scrollByTenths", [](AppEngine& e) { e.scrollByTenths(2.0); }},
    {"animateTimeRange", [](AppEngine& e) { e.animateTimeRange(0, 1000, 10, true); }},
    {"scrollTimeByWheel", [](AppEngine& e) { e.scrollTimeByWheel(120); }},
    {"zoomTimeByWheel", [](AppEngine& e) { e.zoomTimeByWheel(120, 5, false, 1.0); }},
    {"zoomTimeByWheelOnRuler", [](AppEngine& e) { e.zoomTimeByWheel(-120, 5, true, 1.0); }},
    {"zoomTimeAround", [](AppEngine& e) { e.zoomTimeAround(100, 0.5); }},
    {"zoomIn", [](AppEngine& e) { e.zoomIn(-1); }},
    {"zoomOut", [](AppEngine& e) { e.zoomOut(-1); }},
    {"zoomToFullFile", [](AppEngine& e) { e.zoomToFullFile(); }},
    {"zoomToSelection", [](AppEngine& e) { e.zoomToSelection(); }},
    {"scrollToCursor", [](AppEngine& e) { e.scrollToCursor(0); }},
    {"mouseFrame",
     [](AppEngine& e) {
         // A position is set first, so the -1 shows that the facade keeps no value of its own: 25
         // goes in and the answer is still that of no frame.
         e.setMouseFrame(25);
         EXPECT_EQ(e.getMouseFrame(), -1);
     }},
    {"mouseFrequency",
     [](AppEngine& e) {
         // The same pattern for the frequency: 440 is dropped and the answer stays 0. An exact
         // comparison is fine, as zero is returned and not calculated.
         e.setMouseFrequency(440.0f);
         EXPECT_EQ(e.getMouseFrequency(), 0.0f);
     }},
    {"clearHoverCursor", [](AppEngine& e) { e.clearHoverCursor(); }},
    // MIDI, tones and devices
    {"openMidi", [](AppEngine& e) { e.openMidi(true); }},
    {"reopenMidi", [](AppEngine& e) { e.reopenMidi(); }},
    {"resetMidi", [](AppEngine& e) { e.resetMidi(); }},
    {"changeInputDevice", [](AppEngine& e) { EXPECT_EQ(e.changeInputDevice(1), -1); }},
    {"toggleRecording", [](AppEngine& e) { e.toggleRecording(); }},
    {"applyInputSettings",
     [](AppEngine& e) {
         // A default-constructed record is enough, because the settings have no device to reach.
         // It is a named object that outlives the call.
         DeviceOptionsManager record;
         e.applyInputSettings(record);
     }},
    {"getInputFormat",
     [](AppEngine& e) {
         // Both values of the flag are tried, each checked on a different field. Zero for rate or
         // channels means that there is no format, so a caller must not divide by them.
         EXPECT_EQ(e.getInputFormat(false).sampleRate, 0);
         EXPECT_EQ(e.getInputFormat(true).channels, 0);
     }},
    {"onDeviceListChanged", [](AppEngine& e) { e.onDeviceListChanged(); }},
    {"setMasterVolume", [](AppEngine& e) { e.setMasterVolume(0.5f); }},
    {"playSelectedFrequencies", [](AppEngine& e) { e.playSelectedFrequencies(nullptr, true, true, false); }},
    {"replaySelectedFrequencies", [](AppEngine& e) { e.replaySelectedFrequencies(); }},
    {"stopPlayingSelectedFrequencies", [](AppEngine& e) { e.stopPlayingSelectedFrequencies(true); }},
    {"deselectAllTones", [](AppEngine& e) { e.deselectAllTones(); }},
    {"openInputVolumeControl", [](AppEngine& e) { e.openInputVolumeControl(nullptr); }},
    {"getInputVolumeControl", [](AppEngine& e) { EXPECT_EQ(e.getInputVolumeControl(), nullptr); }},
    {"getMidiOutDevice", [](AppEngine& e) { EXPECT_EQ(e.getMidiOutDevice(), nullptr); }},
    {"getSineWavePlayer", [](AppEngine& e) { EXPECT_EQ(e.getSineWavePlayer(), nullptr); }},
    {"toneGeneratorMode",
     [](AppEngine& e) {
         // The mode must be dropped and not remembered: after setting 2, the getter still answers
         // 0.
         e.setToneGeneratorMode(2);
         EXPECT_EQ(e.getToneGeneratorMode(), 0);
     }},
    {"getFilePlayer", [](AppEngine& e) { EXPECT_EQ(e.getFilePlayer(), nullptr); }},
    {"getRecorder", [](AppEngine& e) { EXPECT_EQ(e.getRecorder(), nullptr); }},
    // lifecycle, as a start that never built the engine ends
    {"lifecycle",
     [](AppEngine& e) {
         // The calls follow the life of a program: set up, initialise, run, begin closing and
         // cancel it, stop and resume, shut down. They share one engine, so a call that left
         // something behind would meet the later ones.
         e.setMainApp(nullptr);
         e.setCacheFolder(nullptr);
         e.setDataFolder("/nowhere");
         // The folder set just before is not kept, so the getter answers an empty string and not
         // the path.
         EXPECT_EQ(e.getDataFolder(), std::string());
         e.applyOptions();
         // The call most likely to build something. The check for a missing implementation after
         // the case would fail if it did.
         e.init();
         e.resumeInputMonitoring();
         e.stopAudio(true, true);
         e.requestUpdate(4);
         // Hold and release come as a pair, so the engine is not left holding updates for the
         // calls that follow.
         e.holdUpdates(true);
         e.holdUpdates(false);
         e.storeRuntimeSettings();
         // Closing is begun and then called off, which covers both directions before the engine is
         // stopped for good.
         e.stopForClosing(0);
         e.resumeAfterClosingCancelled();
         e.stopEngine();
         e.resumeEngine();
         // Last in the sequence, but not the end of the object: the test body still queries the
         // engine afterwards, and then its destructor runs.
         e.shutdown();
     }},
};

// Holds no state. It only binds the parameter type, and the engine is made in the test body.
class EmptyEngineFacade : public ::testing::TestWithParam<FacadeCase>
{
};

TEST_P(EmptyEngineFacade, AnswersWithoutImplementation)
{
    // The argument false asks for an engine without implementation. It is a local object, so its
    // destruction in the empty state is part of every case.
    AppEngine engine(false);
    // Stops the case before the operation runs, since with an implementation present the call
    // would do real work and its result would prove nothing here.
    ASSERT_FALSE(engine.hasImplementation());
    // Failures of an EXPECT inside the lambda count for this case, and the checks below still run
    // after them.
    GetParam().call(engine);
    // Nothing was built on the way, and the engine still answers as empty.
    EXPECT_FALSE(engine.hasImplementation());
    // These three queries have no row of their own, because they run after each operation and so
    // also show that none of them left a session or a busy state.
    EXPECT_EQ(engine.getFileSessionCount(), 0);
    EXPECT_EQ(engine.getActiveFileSession(), nullptr);
    EXPECT_FALSE(engine.isBusy());
}

// The name function replaces the default numbering, so a case reads as
// Operations/EmptyEngineFacade.AnswersWithoutImplementation/play and can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Operations, EmptyEngineFacade, ::testing::ValuesIn(facadeCases),
                         [](const ::testing::TestParamInfo<FacadeCase>& info) { return std::string(info.param.name); });
} // namespace
