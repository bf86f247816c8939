#pragma once
// Told when the engine has entered recording (true) and when it has left it
// (false).
//
// Self-registering with the engine's published registry, like
// AppEngineListener. GUI thread.
#include "foundation/ListenerRegistry.h"

class RecordingStatusListener
{
public:
    using Registry = PublishedListenerRegistry<RecordingStatusListener>;

    RecordingStatusListener();
    RecordingStatusListener(const RecordingStatusListener&);
    RecordingStatusListener& operator=(const RecordingStatusListener&) { return *this; }
    virtual ~RecordingStatusListener();

    virtual void recordingStatusChanged(bool recording) = 0;
};
