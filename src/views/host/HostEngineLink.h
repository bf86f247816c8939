#pragma once
// What the OpenGL host window needs of the engine: the open sessions, the
// active one, activating one by id, and the frame tick that runs on every
// swapped frame while recording or playing. AppEngineHostLink forwards to
// the process-wide AppEngine; tests give the window a link of their own.
// GUI thread only.
class FileSession;

class HostEngineLink
{
public:
    virtual ~HostEngineLink() = default;

    virtual int sessionCount() const = 0;
    // Null when no session is active.
    virtual FileSession* activeSession() const = 0;
    virtual bool activateSessionById(int id) = 0;
    // One swapped frame of the continuous repaint loop.
    virtual void frameSwapped() = 0;
};

// Over AppEngine::instance(); every call does nothing (or answers none) while
// there is no engine or it has no implementation yet.
class AppEngineHostLink : public HostEngineLink
{
public:
    int sessionCount() const override;
    FileSession* activeSession() const override;
    bool activateSessionById(int id) override;
    void frameSwapped() override;
};
