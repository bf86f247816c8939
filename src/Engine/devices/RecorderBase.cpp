/*
 * Holds the shared missing-device flag and the defaults for optional recorder operations.
 */
#include "devices/RecorderBase.h"

std::atomic<bool> noInputDeviceReported{false};

RecorderBase::~RecorderBase() = default;

bool RecorderBase::isFormatSupported(const InputFormatRequest&)
{
    return false;
}

void RecorderBase::setSilent(bool)
{
}
