#pragma once
// The volume and mute of one capture control, element by element: element 0
// is the master (a mono or joined control), 1 and 2 the left and right
// channels. Every call reports whether the hardware took it.
//
// Implemented over the ALSA simple mixer by AlsaInputMixer and by test fakes;
// CaptureVolume's rules run on it. GUI thread only.
class CaptureElementAccess
{
public:
    enum Element
    {
        Master = 0,
        Left = 1,
        Right = 2
    };

    virtual ~CaptureElementAccess() = default;
    // Volume 0..1.
    virtual bool readVolume(int element, float& volume) = 0;
    virtual bool readMute(int element, bool& muted) = 0;
    virtual bool writeVolume(int element, float volume) = 0;
    virtual bool writeMute(int element, bool muted) = 0;
};
