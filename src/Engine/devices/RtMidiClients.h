#pragma once
// The two process-wide RtMidi clients: one output client, through which
// every RtMidiOutDevice sends and the MIDI output list is read, and one input
// client, which the engine's MIDI input and the MIDI input list use.
//
// Each is created on first use (RtMidi chooses the API; when that fails, the
// ALSA sequencer and JACK APIs are tried in turn) and kept until the engine
// releases it at shut-down, after the devices are gone. A client that cannot
// be created is logged at level Error and the getter answers null; the next
// get tries again. Get and release may run on any thread (one lock); using a
// client is the caller's business.
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;

namespace RtMidiClients
{
constexpr const char* outputClientName = "RtMidi Output Client";
constexpr const char* inputClientName = "RtMidi Input Client";
constexpr unsigned inputQueueLimit = 100;

RtMidiOut* outputClient();
void releaseOutputClient();
RtMidiIn* inputClient();
void releaseInputClient();

// Port names of the clients (empty without a client).
std::vector<std::string> outputPortNames();
std::vector<std::string> inputPortNames();

// Hands the two port-name lists to the device lists (LibraryAudioDeviceHost).
void installPortListers();
} // namespace RtMidiClients
