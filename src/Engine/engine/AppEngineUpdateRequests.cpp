// Engine-wide changes and update requests: the pending update level with its
// hold and the busy counter, the commit of the highest pending level, the
// re-application of the options to every session, and the facade's
// engine-wide commands (frequency range, scale, note naming, loop options),
// which do nothing on an engine without implementation.
// GUI thread only.
#include "analysis/FrequencyConverter.h"
#include "analysis/FreqViewModelInput.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineState.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/FileSessionOperations.h"
#include "engine/MainApp.h"
#include "engine/MainView.h"
#include "engine/ViewAnalysis.h"

#include <algorithm>

LinLogConverter AppEngineImplementation::defaultFrequencyAxis()
{
    // The converter's own default: logarithmic from 16 Hz (C0) to 4186 Hz
    // (C8), the range of the voice and its overtones.
    return LinLogConverter();
}

void AppEngineImplementation::requestUpdate(int level)
{
    pendingUpdate = std::max(pendingUpdate, level);
    if (updatesHeld || busyCounter > 0)
        return;
    commitPendingUpdate();
}

void AppEngineImplementation::holdUpdates(bool hold)
{
    updatesHeld = hold;
    // Releasing commits what was requested meanwhile, even while busy: a
    // profile is applied with updates held and must show when released.
    if (!hold && pendingUpdate > 0)
        commitPendingUpdate();
}

void AppEngineImplementation::commitPendingUpdate()
{
    // Without a view the level waits for the first request after one exists.
    if (!activeSession)
        return;
    const int level = pendingUpdate;
    pendingUpdate = 0;
    switch (level)
    {
    case 1:
        if (currentState)
            currentState->updateViews();
        break;
    case 2:
        options.notifyOptionsChanged();
        reapplyOptions(true);
        break;
    case 3:
        options.notifyOptionsChanged();
        reapplyOptions(false);
        if (mainApp)
            mainApp->updateAllViews("committing requested update in engine", __FILE__, __LINE__);
        break;
    case 4:
    {
        customUIListeners.notifyAll();
        options.notifyOptionsChanged();
        reapplyOptions(false);
        FileSessionOperations::CommitScaleChange scale(&frequencyAxis);
        applyToFileSessions(scale);
        if (mainApp)
            mainApp->updateAllViews("commit scale change to all views", __FILE__, __LINE__);
        break;
    }
    default:
        break;
    }
}

void AppEngineImplementation::reapplyOptions(bool withViewUpdate)
{
    toneDispatcher.clearGroup(2, false);
    FileSessionOperations::InitializeAnalyzer initialise;
    applyToFileSessions(initialise);
    // A changed concert pitch reaches the MIDI output, a changed recording
    // folder the caches' working folder, as at start-up.
    engineDevices.applyTransposition();
    applyCacheOptions();
    FileSessionOperations::CommitSliderChange sliders(&defaultSliderData);
    applyToFileSessions(sliders);
    if (withViewUpdate)
    {
        FileSessionOperations::CommitChangesAndUpdateViews commit;
        applyToFileSessions(commit);
    }
}

// --- the facade's engine-wide commands --------------------------------------------------

void AppEngine::commitScaleChange()
{
    if (!implementation)
        return;
    FileSessionOperations::CommitScaleChange scale(&implementation->frequencyAxis);
    implementation->applyToFileSessions(scale);
    if (implementation->mainApp)
        implementation->mainApp->updateAllViews("commit scale change to all views", __FILE__, __LINE__);
}

void AppEngine::setFrequencyRange(const LinLogConverter& axis)
{
    if (!implementation)
        return;
    LinLogConverter& own = implementation->frequencyAxis;
    const int pixels = static_cast<int>(own.getPixelSize());
    own = axis;
    own.setPixelSize(pixels);
    FileSessionOperations::CommitFrequencyRangeChange range(&own);
    implementation->applyToFileSessions(range);
    requestUpdate(1);
    implementation->options.notifyFrequencyScaleChanged();
}

const LinLogConverter& AppEngine::getFrequencyAxis() const
{
    return implementation->frequencyAxis;
}

void AppEngine::setLoopPlayback(bool loopSelection, bool loopEntireFile)
{
    if (!implementation)
        return;
    implementation->options.loopSelection = loopSelection;
    implementation->options.loopEntireFile = loopEntireFile;
    if (AppEngineStates::PlaybackFile* playback = implementation->getPlaybackState())
    {
        if (implementation->getCurrentState() == playback)
            playback->loopChanged();
    }
}

void AppEngine::frequencyFiltersChanged(FileSession* session)
{
    if (!implementation)
        return;
    AppEngineStates::PlaybackFile* playback = implementation->getPlaybackState();
    if (playback && implementation->getCurrentState() == playback && playback->getSession() == session)
        playback->frequencyFiltersChanged();
}

void AppEngine::selectNoteNaming(bool first)
{
    FrequencyConverter& converter = frequencyConverter();
    if (converter.getNotation() == 2)
        return;
    converter.setNotation(first ? 0 : 1);
    converter.rebuildTables();
    if (implementation)
        implementation->customUIListeners.notifyAll();
}

void AppEngine::reinitializeAnalyzers()
{
    if (!implementation)
        return;
    FileSessionOperations::InitializeAnalyzer initialise;
    implementation->applyToFileSessions(initialise);
}

void AppEngine::invalidateActiveView()
{
    if (FileSession* session = getActiveFileSession())
        session->getFreqViewModelInput()->invalidate(0);
    requestUpdate(1);
}

void AppEngine::commitSliderChange()
{
    if (!implementation)
        return;
    FileSessionOperations::CommitSliderChange sliders(&implementation->defaultSliderData);
    implementation->applyToFileSessions(sliders);
}

// --- the operations these commands hand to every session --------------------------------

namespace FileSessionOperations
{
void CommitScaleChange::apply(FileSession& session)
{
    session.getTimeRulerEventManager()->setEnabled(false);
    if (axis)
        session.setFrequencyScale(*axis);
    if (MainView* view = session.getMainView())
        view->scaleChanged();
}

void CommitFrequencyRangeChange::apply(FileSession& session)
{
    if (axis)
        session.setFrequencyScale(*axis);
    if (MainView* view = session.getMainView())
        view->scaleChanged();
}

void CommitSliderChange::apply(FileSession& session)
{
    SliderData* own = session.getSliderData();
    if (sliders && own != sliders)
    {
        own->showNoteName = sliders->showNoteName;
        own->showFrequency = sliders->showFrequency;
    }
    own->markAllChanged();
    session.getFreqViewModelInput()->invalidate(0);
    session.refreshView();
}
} // namespace FileSessionOperations
