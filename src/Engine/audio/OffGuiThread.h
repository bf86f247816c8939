#pragma once
// Runs a piece of file work (probing, checking, converting a file) on a
// thread of its own while the calling GUI thread keeps its event loop
// going: the progress window moves, its Cancel is seen within a few
// milliseconds, and a termination signal is handled. The work never runs on
// the GUI thread, whatever its speed.
//
// The work gets a listener that relays to the caller's listener on the GUI
// thread (the caller's listener is only ever called there) and answers
// isCancelled from a flag that the GUI side sets when the caller's listener
// reports a cancel, or when the application is quitting (its event loops
// told to end). The work must check isCancelled between its steps and end
// soon after it turns true; run waits for it in every case, so nothing it
// uses outlives the call.
//
// Called elsewhere than on the application's thread (a test without an
// application, a save's own thread) the work runs directly, with the
// caller's listener.
#include <functional>

class WaveViewLoadListener;

namespace OffGuiThread
{
// True when the work ran to its end without a cancel through the relay
// (also when it ran directly).
bool run(WaveViewLoadListener* listener, const std::function<void(WaveViewLoadListener*)>& work);
} // namespace OffGuiThread
