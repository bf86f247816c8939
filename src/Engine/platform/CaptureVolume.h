#pragma once
// How the input volume is read from and written to a capture control with a
// master element or with left and right channels only.
//
// Pure rules over CaptureElementAccess; the caller owns the access object.
// GUI thread only; refused element calls are skipped, nothing is reported.
#include "platform/CaptureElementAccess.h"

namespace CaptureVolume
{

// The master volume (0 when the master mute is set); without a readable
// master the larger of the two channel volumes, 0 when either channel's mute
// is set.
float read(CaptureElementAccess& access);

// Sets the master volume to x and its mute to (x <= 0.05); without a
// writable master, each channel's volume and, where the volume was taken,
// its mute.
void write(CaptureElementAccess& access, float x);

constexpr float muteThreshold = 0.05f;

} // namespace CaptureVolume
