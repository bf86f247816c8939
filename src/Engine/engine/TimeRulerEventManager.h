#pragma once
// The update manager of one view of a file: the only place where the view's
// models are brought up to date. Once per tick of the view (update) it reads
// how far each model has been invalidated, hands requests to the spectrogram
// and spectrum update threads, recomputes the waveform range and the
// time-ruler mapping, tells the registered views what changed and marks
// everything clean. It owns the view's two update threads and is their
// owner: results computed there reach the views through it.
//
// Levels: ViewRange levels 0..4 (time-ruler range, view-wide range, waveform
// model) and the frequency-view input levels 0..7 (FreqViewUpdateLevels).
// Whatever number of setters ran since the last pass, one pass does the work
// of the lowest level once.
//
// Threads: update, the add and remove operations and every notification but
// the owner operations run on the GUI thread. The owner operations run on the
// update threads and only read the listener lists; the lists change only
// while views are created or destroyed, with the threads stopped. The models
// and the options record are not owned and must outlive the manager; the
// threads are stopped and joined when the manager is destroyed.
#include "analysis/FreqViewSpectrogramUpdateThread.h"
#include "analysis/FreqViewSpectrumUpdateThread.h"
#include "audio/FrameRange.h"
#include "engine/EggHistoryListener.h"
#include "engine/FreqViewRangeListener.h"
#include "engine/FreqViewRangeThreadListener.h"
#include "foundation/ListenerRegistry.h"
#include "engine/PlaybackCursorListener.h"
#include "engine/SpectrumUpdateListener.h"
#include "engine/TimeRulerListener.h"
#include "engine/WaveViewRangeListener.h"

#include <cstdint>

class FileSession;
class FreqViewModelSpectrogram;
class FreqViewSpectrumData;
class TimeRulerModel;
class ToneDispatcher;
class ViewRange;
class WaveViewModel;
class WaveViewModelOutput;
struct FreqViewModelInput;

namespace Options
{
class VarnikGraphOptions;
}

class TimeRulerEventManager : public FreqViewSpectrogramUpdateThread::Owner,
                              public FreqViewSpectrumUpdateThread::Owner
{
public:
    // The models of one view; every pointer but session and options must be
    // set. Created disabled.
    struct Models
    {
        FileSession* session = nullptr;
        TimeRulerModel* timeRuler = nullptr;
        WaveViewModel* waveView = nullptr;
        FreqViewModelInput* input = nullptr;
        FreqViewModelSpectrogram* spectrogram = nullptr;
        FreqViewSpectrumData* spectrum = nullptr;
        ViewRange* viewRange = nullptr;
        WaveViewModelOutput* waveOutput = nullptr;
        Options::VarnikGraphOptions* options = nullptr;
    };

    explicit TimeRulerEventManager(const Models& models);
    ~TimeRulerEventManager() override;
    TimeRulerEventManager(const TimeRulerEventManager&) = delete;
    TimeRulerEventManager& operator=(const TimeRulerEventManager&) = delete;

    // One pass (see the .cpp); always false: nothing is left pending.
    bool update(bool live);
    // Spectrogram thread, then spectrum thread; each returns when its thread
    // has ended.
    void stopThreads();
    // On: the threads are stopped first and spectrogram requests are then
    // computed on the caller's thread.
    void setSynchronous(bool on);
    // Recomputes the time ruler's waveform range (full: from scratch) and
    // tells the time-ruler listeners.
    void updateTimeRuler(bool full);
    // The spectrogram view's queued signal arrived with these served frames.
    void notifyFreqViewRangeUpdated(const FrameRange& frames);
    void notifyCursorSet();
    // The pitch note of the latest spectrum (0 = no pitch): with the option
    // "trackPitchNoteDispatch", tone group 2 of the dispatcher follows it.
    void dispatchPitchNote(int note);
    // The same for a pitch in Hz: its nearest semitone on the program-wide
    // frequency converter, no note for 0, a negative value or NaN. Both
    // frequency painters dispatch through here.
    void dispatchPitch(double hertz);

    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    void setToneDispatcher(ToneDispatcher* dispatcher) { toneDispatcher = dispatcher; }
    void setSpectrogramViewRegistered(bool on) { spectrogramViewRegistered = on; }
    void setSpectrumViewRegistered(bool on) { spectrumViewRegistered = on; }
    bool isSpectrumViewRegistered() const { return spectrumViewRegistered; }
    // Recording and playback: the spectrum is taken at the cursor itself.
    void setLiveMode(bool on) { liveMode = on; }
    bool isLiveMode() const { return liveMode; }
    FileSession* getSession() const { return models.session; }

    void addPlaybackCursorListener(PlaybackCursorListener* l) { playbackCursorListeners.add(l); }
    void removePlaybackCursorListener(PlaybackCursorListener* l) { playbackCursorListeners.remove(l); }
    void addFreqViewRangeListener(FreqViewRangeListener* l) { freqViewRangeListeners.add(l); }
    void removeFreqViewRangeListener(FreqViewRangeListener* l) { freqViewRangeListeners.remove(l); }
    void addFreqViewRangeThreadListener(FreqViewRangeThreadListener* l) { freqViewRangeThreadListeners.add(l); }
    void removeFreqViewRangeThreadListener(FreqViewRangeThreadListener* l) { freqViewRangeThreadListeners.remove(l); }
    void addSpectrumUpdateListener(SpectrumUpdateListener* l) { spectrumUpdateListeners.add(l); }
    void removeSpectrumUpdateListener(SpectrumUpdateListener* l) { spectrumUpdateListeners.remove(l); }
    void addEggHistoryListener(EggHistoryListener* l) { eggHistoryListeners.add(l); }
    void removeEggHistoryListener(EggHistoryListener* l) { eggHistoryListeners.remove(l); }
    void addWaveViewRangeListener(WaveViewRangeListener* l) { waveViewRangeListeners.add(l); }
    void removeWaveViewRangeListener(WaveViewRangeListener* l) { waveViewRangeListeners.remove(l); }
    void addTimeRulerListener(TimeRulerListener* l) { timeRulerListeners.add(l); }
    void removeTimeRulerListener(TimeRulerListener* l) { timeRulerListeners.remove(l); }

    FreqViewSpectrogramUpdateThread& getSpectrogramThread() { return spectrogramThread; }
    FreqViewSpectrumUpdateThread& getSpectrumThread() { return spectrumThread; }

    // Owner operations (update threads).
    void spectrogramUpdated(FrameRange frames) override;
    void eggHistoryUpdated(FrameRange frames) override;
    void spectrumUpdated() override;

private:
    bool spectrumWanted() const;
    int halfStep() const;
    void requestSpectrum(int frame, bool useHover);

    bool enabled = false;
    Models models;
    ToneDispatcher* toneDispatcher = nullptr;
    int lastDispatchedNote = 0;
    ListenerRegistry<PlaybackCursorListener> playbackCursorListeners;
    ListenerRegistry<FreqViewRangeListener> freqViewRangeListeners;
    ListenerRegistry<FreqViewRangeThreadListener> freqViewRangeThreadListeners;
    ListenerRegistry<SpectrumUpdateListener> spectrumUpdateListeners;
    ListenerRegistry<EggHistoryListener> eggHistoryListeners;
    ListenerRegistry<WaveViewRangeListener> waveViewRangeListeners;
    ListenerRegistry<TimeRulerListener> timeRulerListeners;
    // Declared after the lists: the threads end before the lists go.
    FreqViewSpectrogramUpdateThread spectrogramThread;
    FreqViewSpectrumUpdateThread spectrumThread;
    bool spectrogramViewRegistered = false;
    bool spectrumViewRegistered = false;
    bool liveMode = false;
};
