#pragma once
// An engine-wide change applied to one file session; the engine applies it
// to the active session first, then to the others from the least recently
// activated (AppEngine::applyToFileSessions). Built on the caller's stack;
// never deleted through this interface. GUI thread.
class FileSession;

class FileSessionOperation
{
public:
    virtual void apply(FileSession& session) = 0;

protected:
    ~FileSessionOperation() = default;
};
