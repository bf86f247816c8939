/*
 * On each tick the code picks the first active slider whose time span holds the play position,
 * turns its lines into up to two tones, and swaps them into the tone group when the primary tone's
 * id changes. An id of 0 stands for no tone. The primary and secondary members remember what the
 * sink was last given, so that a later update or stop can take it out again.
 */
#include "sliders/SliderPlaybackTracker.h"

#include "sliders/SliderData.h"
#include "sliders/SliderLineRef.h"
#include "sliders/SliderMetrics.h"
#include "sliders/SliderToneSink.h"

namespace
{
bool isEmpty(const ToneEntry& tone)
{
    return tone.id == 0;
}
} // namespace

SliderPlaybackTracker::SliderPlaybackTracker(SliderToneSink& toneOwner, SliderData& watched)
    : owner(toneOwner), data(watched)
{
    data.clearPlayingStamps();
}

SliderPlaybackTracker::~SliderPlaybackTracker()
{
    stop();
}

// Both remembered tones end up empty, so a second call removes nothing and the destructor may
// follow an explicit stop.
void SliderPlaybackTracker::stop()
{
    data.clearPlayingStamps();
    if (!isEmpty(primary))
        owner.removeTone(toneGroup, primary, true);
    if (!isEmpty(secondary))
        owner.removeTone(toneGroup, secondary, true);
    primary = ToneEntry();
    secondary = ToneEntry();
}

void SliderPlaybackTracker::update(double t)
{
    if (!data.temporal)
        return;
    SliderMetrics& metrics = SliderMetrics::instance();
    // Taken on every temporal tick, even when the tones stay the same, so the current lines carry
    // a newer stamp than those of earlier ticks.
    const int stamp = ++metrics.playingCounter;

    ToneEntry newPrimary;
    ToneEntry newSecondary;
    std::vector<OvertoneSlider>& sliders = data.activeList();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        OvertoneSlider& slider = sliders[i];
        // Both ends count: with spans 1 to 2 and 2 to 3, t = 2 takes whichever slider comes first
        // in the list.
        if (!(slider.begin <= t && t <= slider.end))
            continue;
        // The rebuild has to precede the line lookups below, which point into the slider's lines.
        if (slider.changed)
            slider.rebuildLines(data.showLabels, data.showNoteName, data.showFrequency, data.hideMiddleLabels,
                                data.showLineNumbers, data.drawOnlyUndertoneOctaves);
        const int index = static_cast<int>(i);
        if (data.playBottomLabels) {
            const SliderLineRef fundamental(index, &slider, 0);
            if (fundamental.line) {
                newPrimary = fundamental.toTone();
                fundamental.line->playingStamp = stamp;
            }
        }
        if (data.playTopLabels && slider.numOvertones > 0) {
            const SliderLineRef top(index, &slider, slider.numOvertones);
            if (top.line) {
                newSecondary = top.toTone();
                top.line->playingStamp = stamp;
            }
        }
        break;
    }
    // A lone top line moves up to primary, so an empty primary means that there is no tone at all.
    if (isEmpty(newPrimary) && !isEmpty(newSecondary)) {
        newPrimary = newSecondary;
        newSecondary = ToneEntry();
    }
    if (newPrimary.id == primary.id)
        return;

    // Only the last sink call of a swap passes notify as true, so listeners are not told of the
    // half-changed group.
    if (!isEmpty(primary))
        owner.removeTone(toneGroup, primary, false);
    if (!isEmpty(secondary))
        owner.removeTone(toneGroup, secondary, false);
    primary = newPrimary;
    secondary = newSecondary;
    if (!isEmpty(primary)) {
        owner.addTone(toneGroup, primary, isEmpty(secondary));
        if (!isEmpty(secondary))
            owner.addTone(toneGroup, secondary, true);
    } else {
        owner.clearGroup(toneGroup, true);
    }
}
