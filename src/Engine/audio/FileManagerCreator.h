#pragma once
// The process-wide RecordingDestination creator that the start-up code
// installs: every file session's destination is a FileManager. Stateless;
// GUI thread.
#include "devices/RecordingDestination.h"

class FileManagerCreator : public RecordingDestination::Creator
{
public:
    // options null: the global options record.
    RecordingDestination* create(Options::VarnikGraphOptions* options, DeviceOptionsManagerBase* deviceOptions,
                                 CommandHistory* commandHistory) override;
};
