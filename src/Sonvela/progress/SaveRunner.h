#pragma once
// The save step of an analysis window: writes the session's file to a path
// and says how it ended. The progress dialog installs a runner of its own
// (modal, with a Cancel button when asked); until one is installed the file
// is written directly through the session. GUI thread only.
#include <QString>

class FileSession;
class QWidget;

class SaveRunner
{
public:
    enum Outcome
    {
        Saved = 0,
        Cancelled = 1,
        Failed = 2
    };

    virtual ~SaveRunner() = default;
    virtual int save(FileSession* session, const QString& path, QWidget* parent, bool cancellable) = 0;

    // The installed runner, else the direct one (never null).
    static SaveRunner& current();
    // null restores the direct runner.
    static void install(SaveRunner* runner);
    // The program's runner: a modal FileProgressDialog that saves the file,
    // the writing on a thread of its own while the GUI thread goes on (its
    // progress after a second, Cancel when the caller allows it; a cancelled
    // save leaves the target as it was). The application installs it at
    // start-up.
    static SaveRunner& progressWindow();
};
