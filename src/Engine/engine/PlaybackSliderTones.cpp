// The playback state's part in sounding temporal overtone sliders: while a
// file plays whose sliders ask for it ("play sliders during playback"), the
// tone of the slider under the play position sounds in tone group 1 of the
// engine's tone selection; it goes when playback ends.
//
// GUI thread only (enter, tick and leave of the playback state); the
// tracker's tones go through the dispatcher, never under the playback mutex.
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "sliders/SliderData.h"

namespace AppEngineStates
{
void PlaybackFile::startSliderTones()
{
    stopSliderTones();
    SliderData* sliders = session ? session->getSliderData() : nullptr;
    sliderTonesData = sliders;
    if (!sliders || !sliders->playbackPlay)
        return;
    sliderToneSink = std::make_unique<DispatcherToneSink>(*session->getImplementation(), engine->toneDispatcher);
    sliderTracker = std::make_unique<SliderPlaybackTracker>(*sliderToneSink, *sliders);
}

void PlaybackFile::updateSliderTones()
{
    if (!session)
        return;
    // A cursor moved into another file makes that file the one playing.
    if (session->getSliderData() != sliderTonesData)
        startSliderTones();
    if (!sliderTracker)
        return;
    // The position the listener hears (the cursor the tick just placed), not
    // the time since playback started: playback rarely starts at frame 0.
    sliderTracker->update(session->getCursorFrame() * session->getSecondsPerFrame());
}

void PlaybackFile::stopSliderTones()
{
    // The tracker takes its tones away as it goes; the sink must outlive it.
    sliderTracker.reset();
    sliderToneSink.reset();
    sliderTonesData = nullptr;
}
} // namespace AppEngineStates
