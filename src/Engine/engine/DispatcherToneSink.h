#pragma once
// SliderToneSink over a file's tone selection owner and the engine's tone
// dispatcher: while the owner is the dispatcher's current one the change goes
// through the dispatcher (which plays and announces it); otherwise the
// owner's group is edited directly and sounds when the owner becomes current.
//
// GUI thread only; owner and dispatcher are not owned and must outlive it.
#include "sliders/SliderToneSink.h"

class ToneDispatcher;
class ToneSelectionOwner;

class DispatcherToneSink : public SliderToneSink
{
public:
    DispatcherToneSink(ToneSelectionOwner& owner, ToneDispatcher& dispatcher);

    void addTone(int group, const ToneEntry& tone, bool notify) override;
    void removeTone(int group, const ToneEntry& tone, bool notify) override;
    void clearGroup(int group, bool notify) override;

private:
    bool ownerIsCurrent() const;

    ToneSelectionOwner& owner;
    ToneDispatcher& dispatcher;
};
