#pragma once
// One open hardware mixer behind an audio input: read and set its capture
// volume (0..1) and learn when that volume changes.
//
// Made by an Opener (AlsaInputMixer::open on this platform; tests hand in
// their own) and owned by the volume control that opened it; destroying it
// removes the change listener before anything else is freed, so no callback
// reaches a destroyed control. GUI thread only.
#include <functional>
#include <memory>

class DeviceInfo;

class InputMixer
{
public:
    using ChangeCallback = void (*)(void* data);
    // Null when the device has no mixer with a capture volume.
    using Opener = std::function<std::unique_ptr<InputMixer>(const DeviceInfo& device)>;

    virtual ~InputMixer() = default;

    // 0..1; 0 while muted or when nothing can be read.
    virtual float inputVolume() = 0;
    // x outside 0..1 is clamped; x <= 0.05 also mutes the capture, above it
    // unmutes. Elements that refuse are skipped.
    virtual void setInputVolume(float x) = 0;
    // Replaces the one registered callback (null removes it). 0 on success;
    // a failed registration keeps no callback and returns a negative status.
    virtual int setInputVolumeListener(ChangeCallback callback, void* data) = 0;
};
