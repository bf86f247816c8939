#pragma once
// The input mixer over ALSA's simple mixer interface: the capture control of
// the card behind an input device ("hw:N" from the device's card number), or
// of "default" (on most desktops the sound server's mixer) when the card is
// not known.
//
// Opened and owned by the input volume control, GUI thread only. Changes of
// the control (from any program) are read through the mixer's poll
// descriptors with QSocketNotifiers in the opening thread's event loop, so
// the change callback runs there; without an application object no listener
// can be registered. Opening fails (null) for the tone-generator pseudo
// input, for a card that cannot be attached or loaded and for a mixer
// without any capture volume; ALSA's own messages go to standard error. When
// the card goes away while open, the listener is told once and the mixer
// reads as having no control until the engine's rescan reopens it.
#include "platform/CaptureElementAccess.h"
#include "platform/InputMixer.h"

#include <memory>
#include <vector>

class QSocketNotifier;
typedef struct _snd_mixer snd_mixer_t;
typedef struct _snd_mixer_elem snd_mixer_elem_t;

class AlsaInputMixer : public InputMixer, private CaptureElementAccess
{
public:
    // The Opener of the volume control on this platform.
    static std::unique_ptr<InputMixer> open(const DeviceInfo& device);
    // The ALSA mixer name for the device: "hw:N" or "default"; empty for the
    // tone-generator pseudo input, which has no hardware.
    static const char* mixerNameFor(const DeviceInfo& device, char (&buffer)[32]);
    // Opens a mixer by its ALSA name; null when it has no capture volume.
    static std::unique_ptr<AlsaInputMixer> openByName(const char* mixerName);

    ~AlsaInputMixer() override;

    float inputVolume() override;
    void setInputVolume(float x) override;
    int setInputVolumeListener(ChangeCallback callback, void* data) override;

    // The name of the capture control in use ("Capture", "Mic", ...).
    const char* controlName() const;

    AlsaInputMixer(const AlsaInputMixer&) = delete;
    AlsaInputMixer& operator=(const AlsaInputMixer&) = delete;

private:
    AlsaInputMixer(snd_mixer_t* mixer, snd_mixer_elem_t* element);

    bool readVolume(int element, float& volume) override;
    bool readMute(int element, bool& muted) override;
    bool writeVolume(int element, float volume) override;
    bool writeMute(int element, bool muted) override;

    void removeListener();
    void handleEvents();
    static int elementEvent(snd_mixer_elem_t* element, unsigned int mask);

    snd_mixer_t* mixer = nullptr;
    snd_mixer_elem_t* element = nullptr;
    long minimum = 0;
    long maximum = 0;
    ChangeCallback callback = nullptr;
    void* callbackData = nullptr;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
};
