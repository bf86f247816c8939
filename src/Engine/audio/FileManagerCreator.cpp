/*
 * Makes the file model for a session and returns it as a raw pointer that the caller owns; null
 * options become the global record before construction.
 */
#include "audio/FileManagerCreator.h"

#include "audio/FileManager.h"
#include "settings/VarnikGraphOptions.h"

RecordingDestination* FileManagerCreator::create(Options::VarnikGraphOptions* options,
                                                 DeviceOptionsManagerBase* deviceOptions,
                                                 CommandHistory* commandHistory)
{
    return new FileManager(deviceOptions, commandHistory,
                           options ? options : &Options::VarnikGraphOptions::getGlobal());
}
