#pragma once
// Makes temporal sliders audible while a recording plays: at every playback
// tick it finds the note under the play position and keeps that note's
// fundamental (primary tone) and/or top line (secondary tone) sounding in
// tone group 1, and stamps the sounding lines so that they show in the
// "Playing" colour.
//
// Made by the engine's playback state when playback of a file starts with
// "playbackPlay" set, updated on every playback tick and destroyed when
// playback ends (stop runs then). GUI thread only; the sink and the data are
// not owned. A tracker without temporal sliders does nothing.
#include "devices/ToneEntry.h"

class SliderData;
class SliderToneSink;

class SliderPlaybackTracker
{
public:
    static constexpr int toneGroup = 1;

    SliderPlaybackTracker(SliderToneSink& owner, SliderData& data);
    ~SliderPlaybackTracker();
    SliderPlaybackTracker(const SliderPlaybackTracker&) = delete;
    SliderPlaybackTracker& operator=(const SliderPlaybackTracker&) = delete;

    // seconds: the play position.
    void update(double seconds);
    void stop();

    const ToneEntry& primaryTone() const { return primary; }
    const ToneEntry& secondaryTone() const { return secondary; }

private:
    SliderToneSink& owner;
    SliderData& data;
    ToneEntry primary;
    ToneEntry secondary;
};
