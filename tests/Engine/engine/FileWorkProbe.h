#pragma once
// A file model that tells a probe when it does the file work of a playback
// switch (syncing the playback files, updating the audio format, choosing
// the playback policy), so that a test can see which locks are held then.
// main installs its creator before any engine exists, so every session of
// this program gets one; while no probe is set it is the plain FileManager.
// GUI thread only.
#include "audio/FileManager.h"
#include "devices/RecordingDestination.h"
#include "settings/VarnikGraphOptions.h"

#include <functional>

namespace engine_test
{
// Set by a test for the span it watches; empty otherwise.
inline std::function<void(const char* work)>& fileWorkProbe()
{
    static std::function<void(const char*)> probe;
    return probe;
}

class ProbedFileManager : public FileManager
{
public:
    using FileManager::FileManager;
    void syncPlaybackFiles(bool reopen) override
    {
        report("syncPlaybackFiles");
        FileManager::syncPlaybackFiles(reopen);
    }
    void updateAudioFormat() override
    {
        report("updateAudioFormat");
        FileManager::updateAudioFormat();
    }
    bool selectPlaybackPolicy() override
    {
        report("selectPlaybackPolicy");
        return FileManager::selectPlaybackPolicy();
    }

private:
    static void report(const char* work)
    {
        if (fileWorkProbe())
            fileWorkProbe()(work);
    }
};

class ProbedFileManagerCreator : public RecordingDestination::Creator
{
public:
    RecordingDestination* create(Options::VarnikGraphOptions* options, DeviceOptionsManagerBase* deviceOptions,
                                 CommandHistory* commandHistory) override
    {
        return new ProbedFileManager(deviceOptions, commandHistory,
                                     options ? options : &Options::VarnikGraphOptions::getGlobal());
    }
};
} // namespace engine_test
