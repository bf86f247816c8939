#pragma once
// The registry of open file sessions as the pane model reads it; the engine
// implements it. GUI thread.
class FileSession;

class FileSessionManagerBase
{
public:
    // Activates (with notification) the newest session with that id.
    virtual bool activateById(int id) = 0;
    virtual int getCount() const = 0;
    // Null when no session has that id.
    virtual FileSession* findById(int id) const = 0;
    // The session created index-th among those open (index not checked).
    virtual FileSession* getAtCreationIndex(int index) const = 0;
    virtual bool hasActiveSession() const = 0;
    virtual FileSession* getActiveSession() const = 0;

protected:
    ~FileSessionManagerBase() = default;
};
