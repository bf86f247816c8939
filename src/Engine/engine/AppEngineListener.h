#pragma once
// Engine events for windows and dialogs: options changed, tone generator
// changed, a session closing, the active session or its selection changed.
//
// Self-registering: the base constructor adds the object to the engine's
// published registry when the engine exists, the destructor removes it under
// the same condition; a listener built before the engine stays unregistered.
// Every notification runs on the GUI thread. The defaults do nothing.
#include "foundation/ListenerRegistry.h"

class FileSession;

class AppEngineListener
{
public:
    using Registry = PublishedListenerRegistry<AppEngineListener>;

    AppEngineListener();
    AppEngineListener(const AppEngineListener&);
    AppEngineListener& operator=(const AppEngineListener&) { return *this; }
    virtual ~AppEngineListener();

    virtual void optionsChanged() {}
    // Sent to every listener but the one that asked for the change.
    virtual void toneGeneratorChanged(bool restart) { (void)restart; }
    // Before the session leaves any list.
    virtual void fileSessionClosing(FileSession* session) { (void)session; }
    // Null after the last session was closed.
    virtual void activeFileSessionChanged(FileSession* session) { (void)session; }
    virtual void selectionChanged(FileSession* session) { (void)session; }
};
