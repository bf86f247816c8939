/*
 * Maps one volume value onto a control that may or may not have a master element. Both functions
 * try the master first and turn to the channels only when its volume call fails.
 */
#include "platform/CaptureVolume.h"

#include <initializer_list>

namespace CaptureVolume
{

float read(CaptureElementAccess& access)
{
    float master = 0.0f;
    if (access.readVolume(CaptureElementAccess::Master, master))
    {
        bool muted = false;
        // A mute state that cannot be read counts as not muted.
        if (access.readMute(CaptureElementAccess::Master, muted) && muted)
            return 0.0f;
        return master;
    }
    float volume = 0.0f;
    float left = 0.0f;
    if (access.readVolume(CaptureElementAccess::Left, left) && left > 0.0f)
        volume = left;
    float right = 0.0f;
    if (access.readVolume(CaptureElementAccess::Right, right) && right > volume)
        volume = right;
    // One muted channel silences the result: left 0.8 with right muted gives 0, not 0.8.
    for (int element : {CaptureElementAccess::Left, CaptureElementAccess::Right})
    {
        bool muted = false;
        if (access.readMute(element, muted) && muted)
            return 0.0f;
    }
    return volume;
}

void write(CaptureElementAccess& access, float x)
{
    // The threshold itself mutes: 0.05 does, 0.06 does not. The volume is written as x in either
    // case.
    const bool mute = x <= muteThreshold;
    if (access.writeVolume(CaptureElementAccess::Master, x))
    {
        access.writeMute(CaptureElementAccess::Master, mute);
        return;
    }
    if (access.writeVolume(CaptureElementAccess::Left, x))
        access.writeMute(CaptureElementAccess::Left, mute);
    if (access.writeVolume(CaptureElementAccess::Right, x))
        access.writeMute(CaptureElementAccess::Right, mute);
}

} // namespace CaptureVolume
