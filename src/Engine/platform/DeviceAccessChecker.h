#pragma once
// Permission to record from the microphone. This platform asks for none:
// every capture device the sound system offers may be opened, so
// `hasMicrophoneAccess` is always true and no request is ever pending. The
// listener interface stays so that the main window registers itself as it
// would where a request is answered later; here it is never called.
// GUI thread.
class DeviceAccessChecker
{
public:
    // Told the answer of a permission request (on a thread of the platform's
    // choosing, so an implementation hands it to the GUI thread).
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void accessResult(bool granted) = 0;
    };

    // One listener process-wide; null unregisters. Not owned.
    static void setListener(Listener* listener);
    static Listener* listener();
};

// True when recording may start now.
bool hasMicrophoneAccess();
