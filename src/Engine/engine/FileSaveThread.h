#pragma once
// A save of a file session whose writing runs on a thread of its own, so
// that the GUI thread goes on meanwhile (repaints, the progress window and
// its Cancel).
//
// GUI thread: start prepares the save (FileSession::prepareSave stops the
// audio and takes what the write needs) and starts the thread, which writes
// the file (FileSaveJob::write: beside the target first, the document's
// audio read under the file model's mutex chunk by chunk). When the writing
// has ended, the GUI thread's event loop finishes the save
// (FileSession::finishSave) and calls `done` with its result. The listener
// (may be null) is called on the writing thread only, so it must take calls
// from another thread; its cancel, or cancel() here, stops the writing at
// its next chunk and leaves the target as it was.
//
// The caller keeps the document from being edited while the thread runs (the
// program's progress window is modal). Destroying a save whose thread still
// runs cancels it and waits for the thread, with a time limit; past it the
// wait goes on after a logged error, because the thread reads the
// document's audio. A save destroyed so still finishes (the document and
// the disk agree) but calls no `done`.
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class FileSaveJob;
class FileSession;
class QThread;
class WaveViewLoadListener;

class FileSaveThread : public QObject
{
public:
    using Done = std::function<void(bool saved)>;

    // How long the destructor waits for a cancelled thread before it logs.
    static constexpr int stopLimitMs = 10000;

    FileSaveThread(FileSession* session, const std::string& path, WaveViewLoadListener* listener,
                   QObject* parent = nullptr);
    ~FileSaveThread() override;
    FileSaveThread(const FileSaveThread&) = delete;
    FileSaveThread& operator=(const FileSaveThread&) = delete;

    // Once.
    void start(Done done);
    // Any thread.
    void cancel();
    // Between start and the call of `done`.
    bool isRunning() const { return running; }

private:
    class Relay;
    void onThreadFinished();
    // Waits for the thread and finishes the save; its result.
    bool endThread(bool cancelFirst);

    FileSession* session;
    std::string path;
    std::unique_ptr<Relay> relay;
    std::unique_ptr<FileSaveJob> job;
    std::unique_ptr<QThread> thread;
    Done done;
    bool running = false;
};
