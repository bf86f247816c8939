#pragma once
// The writing half of a file session's save (FileSession::prepareSave makes
// it, FileSession::finishSave ends it). write runs once, on any one thread:
// it reads the document's audio under the file model's mutex, chunk by
// chunk, writes only files on disk (beside the target first, replacing it
// only when complete) and changes nothing of the session or its model, so it
// may run while the GUI thread goes on. A failure or a cancel through the
// listener leaves the target as it was. The listener is called on the
// writing thread.
#include "audio/FileManager.h"

#include <string>

class WaveViewLoadListener;

class FileSaveJob
{
public:
    // True when the file was written (or nothing had to be).
    bool write(WaveViewLoadListener* listener)
    {
        if (nothingToWrite)
            return true;
        return model && model->writeSave(plan, listener);
    }

private:
    friend class FileSession;
    std::string path;
    // Null when the session has no file model that can save.
    FileManager* model = nullptr;
    FileManager::SavePlan plan;
    // The file is saved under this path already.
    bool nothingToWrite = false;
};
