/*
 * Keeps the time ruler, the frequency view's input, the view-wide range and the waveform models in
 * step and tells registered listeners what changed. update runs the whole pass: it commits ranges,
 * requests work from the spectrum and spectrogram threads and notifies the views by level.
 * updateTimeRuler does only the ruler and its waveform model. Finished results come back through
 * spectrogramUpdated and spectrumUpdated, while detected pitches go to the tone dispatcher on a
 * path of their own.
 */
#include "engine/TimeRulerEventManager.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyConverter.h"
#include "engine/ColumnFrames.h"
#include "engine/FreqViewUpdateLevels.h"
#include "engine/TimeRulerModel.h"
#include "engine/ToneDispatcher.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "engine/WaveViewModelOutput.h"
#include "foundation/Log.h"
#include "settings/VarnikGraphOptions.h"

#include <algorithm>
#include <limits>

using ColumnFrames::columnFrames;
using ColumnFrames::saturate;

TimeRulerEventManager::TimeRulerEventManager(const Models& viewModels)
    : models(viewModels), spectrogramThread(this, viewModels.spectrogram), spectrumThread(this, viewModels.spectrum)
{
}

TimeRulerEventManager::~TimeRulerEventManager()
{
    // Both threads were given this object, so they have to end before its listener lists are
    // destroyed.
    stopThreads();
}

void TimeRulerEventManager::stopThreads()
{
    spectrogramThread.stop();
    spectrumThread.stop();
}

void TimeRulerEventManager::setSynchronous(bool on)
{
    // Both threads are stopped before the switch, but only the spectrogram thread is told of the
    // mode.
    if (on)
        stopThreads();
    spectrogramThread.setSynchronous(on);
}

bool TimeRulerEventManager::spectrumWanted() const
{
    // Snap mode 2 needs spectra even when no spectrum view is registered; spectrumUpdateAllowed
    // can veto both reasons.
    const bool snapToSpectrum = models.options && models.options->snapMode == 2;
    return (spectrumViewRegistered || snapToSpectrum) && models.input->spectrumUpdateAllowed != 0;
}

int TimeRulerEventManager::halfStep() const
{
    return models.input->windowLength / 2;
}

void TimeRulerEventManager::requestSpectrum(int frame, bool useHover)
{
    spectrumThread.requestUpdate(frame, models.input->fileLength, useHover);
}

// The pass, in the order the views rely on:
//  1. follow the playback (live, or locked on) and fit the time ruler around
//     what the frequency view asked for;
//  2. commit the frequency view's layout and read its level L once;
//  3. bring the time ruler's waveform model along;
//  4. by L: request spectrum and spectrogram work, or, for a pure hover move,
//     tell the cursor lists and stop there;
//  5. the view-wide range takes the served frames; when anything changed,
//     the waveform output is recomputed and the waveform views told;
//  6. the time-ruler views are told by the time-ruler range's level;
//  7. everything is committed and marked clean.
bool TimeRulerEventManager::update(bool live)
{
    if (!enabled)
        return false;
    TimeRulerModel& tm = *models.timeRuler;
    WaveViewModel& wm = *models.waveView;
    FreqViewModelInput& in = *models.input;
    ViewRange& vr = *models.viewRange;
    WaveViewModelOutput& wo = *models.waveOutput;

    if (live || in.followState == 1)
        in.followPlayback(tm.getCursor());
    // While the ruler is held, this fit and the waveform model's update further down are both
    // skipped.
    if (!tm.isHeld())
        tm.fitVisibleRange();

    // Whether the columns move must be known before the commit makes the
    // served columns equal to the requested ones.
    const bool changing = in.columnsChanged();
    in.commitLayout();
    const int fpc = in.framesPerColumn;
    const FrameRange V = columnFrames(in.servedColumns, fpc);
    const int p = in.cursorPixel;
    const int c = in.cursorFrame;
    const int L = in.updateLevel;

    if (!tm.isHeld())
        wm.update(tm, columnFrames(in.requestedColumns, fpc), 0, tm.getChangedSelection());

    const bool spectrumOn = spectrumWanted();
    const int half = halfStep();
    // A smaller level asks for more work, and Clean is the bound above which nothing is requested.
    if (L < FreqViewUpdateLevels::Clean) {
        if (changing)
            tm.getRange().invalidate(ViewRange::LevelColumns);
        if (L == FreqViewUpdateLevels::TimeRulerCursor) {
            // The sum is made in 64 bits and then saturated, so a cursor near the int limit does
            // not wrap.
            if (spectrumOn)
                requestSpectrum(saturate(int64_t(tm.getCursor()) + half), !in.useHoverCursor);
            playbackCursorListeners.notify([](PlaybackCursorListener* l) { l->playbackCursorMoved(); });
        } else if (L == FreqViewUpdateLevels::HoverCursor) {
            // The hover frame counts only inside the half-open range V. Outside it, for example at
            // -1, the waveform model's cursor takes its place for the spectrum, while the
            // listeners still get the raw p and c.
            const int f = (c >= 0 && c >= V.start && c < V.end) ? c : wm.getCursor();
            if (spectrumViewRegistered)
                requestSpectrum(saturate(int64_t(f) + half), false);
            const double t = c * in.secondsPerFrame;
            freqViewRangeListeners.notify([&](FreqViewRangeListener* l) { l->cursorMoved(p, c); });
            waveViewRangeListeners.notify([&](WaveViewRangeListener* l) { l->cursorTimeChanged(t); });
            timeRulerListeners.notify([&](TimeRulerListener* l) { l->cursorMoved(p, c); });
            // The early return skips the commits at the end, so the input is marked served here to
            // keep the same hover move from being handled again.
            in.markServed();
            return false;
        } else if (L == FreqViewUpdateLevels::LtasReady) {
            freqViewRangeListeners.notify([](FreqViewRangeListener* l) { l->ltasReady(); });
        } else if (L <= FreqViewUpdateLevels::SelectionChanged) {
            if (spectrogramViewRegistered)
                spectrogramThread.requestUpdate(in);
            // With a window of 4096 and the cursor at 10000, the request is for frame 12048; in
            // live mode the half window is left out and it is for 10000.
            if (spectrumOn)
                requestSpectrum(saturate(int64_t(liveMode ? 0 : half) + wm.getCursor()), !in.useHoverCursor);
        }
    }

    vr.setFrameRange(V);
    const bool spectrogramShown = in.displayMode && in.displayMode->hasSpectrogram();
    // With the orientation flag set and a spectrogram shown, the width is the number of served
    // columns; otherwise the present pixel width is passed back in.
    if (tm.getOrientation() && spectrogramShown)
        vr.setDisplayWidth(in.servedColumns.end - in.servedColumns.start, false, true);
    else
        vr.setDisplayWidth(vr.getPixelWidth(), false, false);

    // This mapping stays in force unless the waveform output is recomputed below, which replaces
    // it.
    RangeMapping M = vr.getMapping();
    if (L < FreqViewUpdateLevels::Clean || !vr.isClean()) {
        // A cursor-only change just refreshes the views. Every other level recomputes the output,
        // including the case where this range is clean but L is not.
        if (vr.getLevel() == ViewRange::LevelCursor) {
            waveViewRangeListeners.notify([](WaveViewRangeListener* l) { l->refresh(); });
        } else {
            // Done before the ruler's level is read below, so that a recomputed output reaches the
            // time-ruler views as well.
            tm.getRange().invalidate(ViewRange::LevelColumns);
            wo.update(vr, tm.getRecordingRange());
            const FrameRange shown = wo.shownFrames();
            const double start = shown.start * wm.getSecondsPerFrame();
            const double end = shown.end * wm.getSecondsPerFrame();
            M = wo.getMapping();
            waveViewRangeListeners.notify([&](WaveViewRangeListener* l) { l->rangeChanged(start, end); });
        }
    }
    vr.setMapping(M);
    tm.setMapping(wm.getMapping());

    // Read only after the invalidations above, so that they count. Levels below LevelColumns
    // report a changed range, the others a plain refresh.
    const int l = tm.getRange().getLevel();
    if (l != ViewRange::LevelClean) {
        wm.invalidate(l);
        if (l < ViewRange::LevelColumns)
            timeRulerListeners.notify([](TimeRulerListener* t) { t->rangeChanged(); });
        else
            timeRulerListeners.notify([](TimeRulerListener* t) { t->refresh(); });
    }

    wm.markClean();
    wo.RangeModel::reset();

    // The threshold is tested first so that the frame ranges are not worked out for a message
    // nobody logs.
    if (Logger::Log::getInstance().getThreshold() >= Logger::Debug) {
        const FrameRange a = wm.shownFrames();
        const FrameRange e = wo.shownFrames();
        Logger::logf(Logger::Debug, "Timeruler: %d,%d  FreqView: %d,%d  WaveView: %d,%d", a.start, a.end, V.start, V.end, e.start,
             e.end);
    }

    in.commitLayout();
    vr.setRangeAndWidth(V, vr.getDisplayWidth());
    tm.commitRange(tm.getVisibleRange(), tm.getRange().getDisplayWidth(), true);
    in.markServed();
    vr.markClean();
    return false;
}

void TimeRulerEventManager::updateTimeRuler(bool full)
{
    TimeRulerModel& tm = *models.timeRuler;
    WaveViewModel& wm = *models.waveView;
    FreqViewModelInput& in = *models.input;
    if (full)
        tm.getRange().invalidate(ViewRange::LevelAll);
    // The commit below makes the range clean; what it asked for goes to the
    // waveform model, so that a full pass reads every pixel again.
    const int asked = tm.getRange().getLevel();
    tm.commitRange(tm.getVisibleRange(), tm.getRange().getDisplayWidth(), false);
    wm.update(tm, columnFrames(in.requestedColumns, in.framesPerColumn), 0, tm.getChangedSelection());
    // Levels below LevelRange drop the stored peaks; LevelRange and above keep them.
    if (asked < ViewRange::LevelRange)
        wm.invalidatePeaks();
    wm.invalidate(asked);
    tm.setMapping(wm.getMapping());
    // The model's own level decides here, not asked, so a change found by its update counts too.
    if (wm.getLevel() < ViewRange::LevelColumns)
        timeRulerListeners.notify([](TimeRulerListener* t) { t->rangeChanged(); });
    else
        timeRulerListeners.notify([](TimeRulerListener* t) { t->refresh(); });
}

void TimeRulerEventManager::notifyFreqViewRangeUpdated(const FrameRange& frames)
{
    // At 0.01 s per frame, frames 100 to 250 are reported as 1.0 to 2.5 seconds.
    const double secondsPerFrame = models.timeRuler->getSecondsPerFrame();
    const double start = frames.start * secondsPerFrame;
    const double end = frames.end * secondsPerFrame;
    freqViewRangeListeners.notify([&](FreqViewRangeListener* l) { l->rangeUpdated(frames, start, end); });
}

void TimeRulerEventManager::notifyCursorSet()
{
    freqViewRangeListeners.notify([](FreqViewRangeListener* l) { l->cursorSet(); });
}

void TimeRulerEventManager::dispatchPitchNote(int note)
{
    // A repeated note is ignored, so a steady pitch does not restart its tone. The remembered note
    // stays unchanged while dispatch is off or no dispatcher is set.
    if (!models.options || !models.options->getAnalyzerDisplayType().trackPitchNoteDispatch || !toneDispatcher ||
        note == lastDispatchedNote)
        return;
    // Group 2 is emptied before the new note goes in, so notes from here replace each other. A
    // note of 0 only clears the group, and is remembered as well.
    toneDispatcher->clearGroup(2, true);
    if (note > 0)
        toneDispatcher->addTone(nullptr, 2, ToneEntry(note, note), true);
    lastDispatchedNote = note;
}

void TimeRulerEventManager::dispatchPitch(double hertz)
{
    // Zero, negative and NaN frequencies all fail the comparison and become note 0, so the
    // converter sees only positive values.
    dispatchPitchNote(hertz > 0.0 ? frequencyConverter().noteIndex(hertz, false) : 0);
}

void TimeRulerEventManager::spectrogramUpdated(FrameRange frames)
{
    freqViewRangeThreadListeners.notify([&](FreqViewRangeThreadListener* l) { l->columnsComputed(frames); });
}

void TimeRulerEventManager::eggHistoryUpdated(FrameRange frames)
{
    eggHistoryListeners.notify([&](EggHistoryListener* l) { l->eggHistoryUpdated(frames); });
}

void TimeRulerEventManager::spectrumUpdated()
{
    // Snap mode 2 can request spectra with no listener registered. Nobody would then be told to
    // fetch the result, so the newest spectrum is acquired right here.
    if (spectrumUpdateListeners.empty()) {
        if (models.spectrum)
            models.spectrum->acquireLatest();
        return;
    }
    spectrumUpdateListeners.notify([](SpectrumUpdateListener* l) { l->spectrumComputed(); });
}
