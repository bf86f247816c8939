/*
 * Supplies the base destructor and the answer for tables without a recording file.
 */
#include "audio/FileManagerBase.h"

FileManagerBase::~FileManagerBase() = default;

int32_t FileManagerBase::getRecordingFileNumber() const
{
    return -1;
}
