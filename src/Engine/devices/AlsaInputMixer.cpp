/*
 * Opens an ALSA mixer, picks one capture control in it and offers that control's volume, mute
 * switch and change events. Opening goes from device to mixer name to loaded mixer to chosen
 * element; an object exists only when all of these succeed. Volume calls pass through
 * CaptureVolume, which works on the private read and write methods here. Events take the other
 * way: a socket notifier wakes handleEvents, ALSA calls elementEvent, and that runs the registered
 * callback. A null element means that the control is gone, and the methods check for it.
 */
#include "devices/AlsaInputMixer.h"

#include "devices/DeviceInfo.h"
#include "platform/CaptureVolume.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <poll.h>

namespace
{
// Preferred capture controls, best first; any other control with a capture
// volume comes after them.
const char* const preferredControls[] = {"Capture", "Mic", "Internal Mic", "Digital"};

snd_mixer_elem_t* findCaptureElement(snd_mixer_t* mixer)
{
    snd_mixer_elem_t* fallback = nullptr;
    // Starts at 5, one worse than the rank 4 of an unlisted control, so that even an unlisted
    // control is taken when nothing better turns up.
    int fallbackRank = int(std::size(preferredControls)) + 1;
    for (snd_mixer_elem_t* e = snd_mixer_first_elem(mixer); e; e = snd_mixer_elem_next(e))
    {
        if (!snd_mixer_selem_is_active(e) || !snd_mixer_selem_has_capture_volume(e))
            continue;
        int rank = int(std::size(preferredControls));
        for (int i = 0; i < int(std::size(preferredControls)); ++i)
            if (std::strcmp(snd_mixer_selem_get_name(e), preferredControls[i]) == 0)
                rank = i;
        // The strict comparison keeps the first of two controls with equal rank. If "Line" (4)
        // comes first and "Mic" (1) later, "Mic" replaces it.
        if (rank < fallbackRank)
        {
            fallback = e;
            fallbackRank = rank;
        }
    }
    return fallback;
}

// The simple-mixer channel of an element; a mono or joined control has only
// its first channel.
bool channelOf(snd_mixer_elem_t* e, int element, bool joinedOrMono,
               snd_mixer_selem_channel_id_t& channel)
{
    // Master is answered only by a joined or mono control, and left and right only by one with
    // separate channels, so one volume is never reachable under two names.
    if (element == CaptureElementAccess::Master)
    {
        if (!joinedOrMono)
            return false;
        channel = SND_MIXER_SCHN_MONO;
        return true;
    }
    if (joinedOrMono)
        return false;
    channel = element == CaptureElementAccess::Left ? SND_MIXER_SCHN_FRONT_LEFT
                                                    : SND_MIXER_SCHN_FRONT_RIGHT;
    return snd_mixer_selem_has_capture_channel(e, channel) != 0;
}

// The channel of an element's capture switch; false when it has none. A
// joined switch answers for every element through its first channel.
bool switchChannelOf(snd_mixer_elem_t* e, int element, snd_mixer_selem_channel_id_t& channel)
{
    if (!e || !snd_mixer_selem_has_capture_switch(e))
        return false;
    channel = SND_MIXER_SCHN_MONO;
    if (snd_mixer_selem_has_capture_switch_joined(e))
        return true;
    return channelOf(e, element, snd_mixer_selem_is_capture_mono(e), channel);
}
} // namespace

// The result is either a literal or a pointer into the caller's buffer, so the buffer must live as
// long as the name is used. Its 32 bytes are enough for the longest possible number.
const char* AlsaInputMixer::mixerNameFor(const DeviceInfo& device, char (&buffer)[32])
{
    if (device.apiType == 0)
        return "";
    if (device.platformDeviceId == 0)
        return "default";
    // The stored id is the card number plus one, which leaves 0 free for an unknown card: id 3
    // gives "hw:2".
    std::snprintf(buffer, sizeof buffer, "hw:%u", unsigned(device.platformDeviceId - 1));
    return buffer;
}

std::unique_ptr<InputMixer> AlsaInputMixer::open(const DeviceInfo& device)
{
    char buffer[32];
    const char* name = mixerNameFor(device, buffer);
    if (!*name)
        return nullptr;
    return openByName(name);
}

std::unique_ptr<AlsaInputMixer> AlsaInputMixer::openByName(const char* mixerName)
{
    if (!mixerName || !*mixerName)
        return nullptr;
    snd_mixer_t* mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0)
        return nullptr;
    if (snd_mixer_attach(mixer, mixerName) < 0 ||
        snd_mixer_selem_register(mixer, nullptr, nullptr) < 0 || snd_mixer_load(mixer) < 0)
    {
        // No object owns the handle yet, so each failing path from here on has to close it itself.
        snd_mixer_close(mixer);
        return nullptr;
    }
    snd_mixer_elem_t* element = findCaptureElement(mixer);
    if (!element)
    {
        snd_mixer_close(mixer);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here the destructor
    // closes the mixer.
    return std::unique_ptr<AlsaInputMixer>(new AlsaInputMixer(mixer, element));
}

AlsaInputMixer::AlsaInputMixer(snd_mixer_t* openMixer, snd_mixer_elem_t* captureElement)
    : mixer(openMixer), element(captureElement)
{
    // An empty range makes readVolume and writeVolume refuse, which also keeps the division in
    // readVolume away from zero.
    if (snd_mixer_selem_get_capture_volume_range(element, &minimum, &maximum) < 0)
        minimum = maximum = 0;
}

AlsaInputMixer::~AlsaInputMixer()
{
    // The notifiers watch descriptors that belong to the mixer, so they must go before it is
    // closed.
    removeListener();
    snd_mixer_close(mixer);
}

const char* AlsaInputMixer::controlName() const
{
    return element ? snd_mixer_selem_get_name(element) : "";
}

float AlsaInputMixer::inputVolume()
{
    return CaptureVolume::read(*this);
}

void AlsaInputMixer::setInputVolume(float x)
{
    CaptureVolume::write(*this, std::clamp(x, 0.0f, 1.0f));
}

bool AlsaInputMixer::readVolume(int which, float& volume)
{
    if (!element)
        return false;
    const bool single =
        snd_mixer_selem_has_capture_volume_joined(element) || snd_mixer_selem_is_capture_mono(element);
    snd_mixer_selem_channel_id_t channel;
    if (maximum <= minimum || !channelOf(element, which, single, channel))
        return false;
    long raw = 0;
    if (snd_mixer_selem_get_capture_volume(element, channel, &raw) < 0)
        return false;
    // Maps the control's own range to 0..1: with a range of 10 to 90, raw 70 gives 60 / 80 = 0.75.
    volume = float(double(raw - minimum) / double(maximum - minimum));
    return true;
}

bool AlsaInputMixer::writeVolume(int which, float volume)
{
    if (!element)
        return false;
    const bool single =
        snd_mixer_selem_has_capture_volume_joined(element) || snd_mixer_selem_is_capture_mono(element);
    snd_mixer_selem_channel_id_t channel;
    if (maximum <= minimum || !channelOf(element, which, single, channel))
        return false;
    // The reverse of readVolume, rounded to the nearest step: 0.75 in a range of 10 to 90 gives 10
    // + 60 = 70. The volume is not clamped here; setInputVolume does that before the value gets
    // this far.
    const long raw = minimum + std::lrint(double(volume) * double(maximum - minimum));
    return snd_mixer_selem_set_capture_volume(element, channel, raw) >= 0;
}

bool AlsaInputMixer::readMute(int which, bool& muted)
{
    snd_mixer_selem_channel_id_t channel;
    if (!switchChannelOf(element, which, channel))
        return false;
    int on = 1;
    if (snd_mixer_selem_get_capture_switch(element, channel, &on) < 0)
        return false;
    // ALSA's switch says whether capture is on, so mute is its opposite; writeMute inverts it the
    // same way.
    muted = on == 0;
    return true;
}

bool AlsaInputMixer::writeMute(int which, bool muted)
{
    snd_mixer_selem_channel_id_t channel;
    if (!switchChannelOf(element, which, channel))
        return false;
    return snd_mixer_selem_set_capture_switch(element, channel, muted ? 0 : 1) >= 0;
}

int AlsaInputMixer::setInputVolumeListener(ChangeCallback newCallback, void* data)
{
    // The old listener goes first in every case, so a null callback just unregisters, and a
    // failure further down leaves no listener at all.
    removeListener();
    if (!newCallback)
        return 0;
    if (!element)
        return -1;
    // Socket notifiers need an event loop in this thread.
    if (!QCoreApplication::instance())
        return -1;
    const int count = snd_mixer_poll_descriptors_count(mixer);
    if (count <= 0)
        return count < 0 ? count : -1;
    // A mixer may have several descriptors, and each needs its own notifier.
    std::vector<pollfd> descriptors(static_cast<size_t>(count));
    const int filled = snd_mixer_poll_descriptors(mixer, descriptors.data(), unsigned(count));
    if (filled <= 0)
        return -1;
    for (int i = 0; i < filled; ++i)
    {
        auto notifier = std::make_unique<QSocketNotifier>(descriptors[size_t(i)].fd,
                                                          QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated,
                         [this](QSocketDescriptor, QSocketNotifier::Type) { handleEvents(); });
        notifiers.push_back(std::move(notifier));
    }
    callback = newCallback;
    callbackData = data;
    // elementEvent is static and finds its object through this pointer, so it is set before the
    // event function.
    snd_mixer_elem_set_callback_private(element, this);
    snd_mixer_elem_set_callback(element, &AlsaInputMixer::elementEvent);
    return 0;
}

void AlsaInputMixer::removeListener()
{
    // After a removal event the element is null and its memory may be freed, so ALSA must not be
    // called with it.
    if (element)
    {
        snd_mixer_elem_set_callback(element, nullptr);
        snd_mixer_elem_set_callback_private(element, nullptr);
    }
    notifiers.clear();
    callback = nullptr;
    callbackData = nullptr;
}

void AlsaInputMixer::handleEvents()
{
    // Reads the pending control events and runs elementEvent for each. A
    // mixer that fails here (its card was unplugged) would keep its
    // descriptors readable for ever: it is not watched any longer.
    if (snd_mixer_handle_events(mixer) < 0)
        for (const std::unique_ptr<QSocketNotifier>& notifier : notifiers)
            notifier->setEnabled(false);
}

int AlsaInputMixer::elementEvent(snd_mixer_elem_t* changed, unsigned int mask)
{
    auto* self = static_cast<AlsaInputMixer*>(snd_mixer_elem_get_callback_private(changed));
    if (!self)
        return 0;
    // The removal mask has all bits set, so it is compared as a whole and before the value bit is
    // tested; a bit test would take an ordinary value change for a removal.
    if (mask == SND_CTL_EVENT_MASK_REMOVE)
    {
        // The card went away: the element is freed after this call, and the
        // mixer reads as having no control from now on.
        if (self->element == changed)
            self->element = nullptr;
        // The element is already null here, so a callback that reads the volume at once finds no
        // control.
        if (self->callback)
            self->callback(self->callbackData);
        return 0;
    }
    if (self->callback && (mask & SND_CTL_EVENT_MASK_VALUE))
        self->callback(self->callbackData);
    return 0;
}
