/*
 * Sets up an engine for one test by giving it maker functions that create fakes and count them. A
 * test then changes the options, calls openMidi and reads what the fakes saw. Output calls end up
 * as lines of text in a RecordingDevice, while bytes passed to FakeMidiInput::deliver run the
 * engine's callback on the calling thread. The device log and the input port each have a mutex,
 * because tests drive them from two threads. MidiEngine keeps plain pointers to the fakes and
 * never deletes them.
 */
#pragma once
// A headless engine whose MIDI and tone outputs are fakes: output players
// that only count, MIDI output devices that record every call, a MIDI input
// port that the test feeds from its own thread, and a counting recorder.
#include "devices/MidiOutDevice.h"
#include "devices/PlayerBase.h"
#include "devices/PlayerListener.h"
#include "devices/RecorderBase.h"
#include "devices/RecorderClient.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineDevices.h"
#include "engine/AppEngineImplementation.h"
#include "engine/MidiInputPort.h"

#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace engine_midi_test
{
class CountingPlayer : public PlayerBase
{
public:
    CountingPlayer(QMutex* mutex, int selector) : PlayerBase(nullptr, mutex, selector) {}
    void startPlayback() override
    {
        ++starts;
        playing = true;
    }
    void stopPlayback(bool) override
    {
        ++stops;
        playing = false;
    }
    bool isPlaying(bool) override { return playing; }
    // Atomic because a note from the MIDI thread can start the player while the test thread reads
    // the counts.
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<bool> playing{false};
};

// Records every call as text ("on 0 60 -1"); safe to call from two threads.
class RecordingDevice : public MidiOutDevice
{
public:
    explicit RecordingDevice(bool synthesizer, unsigned available = 1) : synthesizer(synthesizer), available(available) {}
    unsigned isAvailable() override { return available; }
    void open(unsigned port) override
    {
        // isOpen is not overridden here, so the open state that tests ask for is kept by the base
        // class.
        MidiOutDevice::open(port);
        add("open " + std::to_string(port));
    }
    void setPlayerListener(PlayerListener* l) override { listener = l; }
    void programChange(int channel, int program) override { add("program", channel, program); }
    void noteOn(int channel, int note, int velocity) override { add("on", channel, note, velocity); }
    void noteOff(int channel, int note) override { add("off", channel, note); }
    void allNotesOff(int channel) override { add("alloff", channel); }
    void pitchBend(int channel, int value) override { add("bend", channel, value); }

    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> out;
        // Swapping leaves the log empty, so each call returns just what was recorded since the one
        // before.
        out.swap(calls);
        return out;
    }
    bool saw(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& c : calls)
            if (c == call)
                return true;
        return false;
    }

    const bool synthesizer;
    unsigned available;
    PlayerListener* listener = nullptr;

private:
    // The other overloads build their text first and end here, the one place that locks for
    // writing. Do not call it with the mutex held, as the mutex is not recursive.
    void add(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(text);
    }
    void add(const char* what, int a) { add(std::string(what) + " " + std::to_string(a)); }
    void add(const char* what, int a, int b) { add(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b)); }
    void add(const char* what, int a, int b, int c)
    {
        add(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    std::mutex mutex;
    std::vector<std::string> calls;
};

// A MIDI input port the test drives: deliver acts as the MIDI library's
// input thread would, and never calls back once close has returned.
class FakeMidiInput : public MidiInputPort
{
public:
    bool open(unsigned index, const std::string& name, MessageCallback cb, void* data) override
    {
        // The callback and its data change under one lock, so deliver cannot pair a new callback
        // with old data.
        std::lock_guard<std::mutex> lock(mutex);
        ++opens;
        openedIndex = index;
        portName = name;
        callback = cb;
        userData = data;
        opened = true;
        return true;
    }
    void close() override
    {
        // deliver holds this mutex while the callback runs, so close waits for a running callback
        // to finish. A caller must therefore not hold a lock that the callback needs, or both
        // threads would wait forever.
        std::lock_guard<std::mutex> lock(mutex);
        if (opened)
            ++closes;
        opened = false;
        callback = nullptr;
        userData = nullptr;
    }
    bool isOpen() const override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return opened;
    }
    // False when no callback is installed.
    bool deliver(std::vector<unsigned char> bytes)
    {
        // Held during the callback too, which is what makes close wait. The callback must not call
        // open, close or isOpen on this port.
        std::lock_guard<std::mutex> lock(mutex);
        if (!opened || !callback)
            return false;
        callback(bytes.data(), bytes.size(), userData);
        return true;
    }

    // Mutable so that the const isOpen can lock it.
    mutable std::mutex mutex;
    bool opened = false;
    int opens = 0;
    int closes = 0;
    unsigned openedIndex = 0;
    std::string portName;
    MessageCallback callback = nullptr;
    void* userData = nullptr;
};

// Does nothing when told to record; how many were made is counted by the maker in MidiEngine.
class CountingRecorder : public RecorderBase
{
public:
    bool startRecording() override { return true; }
    void setRecording(bool) override {}
    void setClient(RecorderClient* c) override { client = c; }
    RecorderClient* client = nullptr;
};

class SilentFilePlayer : public PlayerBase
{
public:
    explicit SilentFilePlayer(QMutex* mutex) : PlayerBase(nullptr, mutex, 0) {}
    void startPlayback() override {}
    void stopPlayback(bool) override {}
    bool isPlaying(bool) override { return false; }
};

// Engine with fake makers installed; openMidi is left to the test.
struct MidiEngine
{
    // The makers capture this, so a MidiEngine must stay where it was built and not be copied or
    // moved.
    MidiEngine() : engine(false)
    {
        // Comes first, because the implementation pointer fetched next is used for all the rest.
        engine.create(false);
        AppEngineImplementation* impl = engine.getImplementation();
        impl->deviceOptions.setRecordingTempFolder(folder.path().toUtf8().constData());
        AppEngineDevices& devices = impl->engineDevices;
        devices.setPlayerMaker([this](QMutex* mutex, int selector) -> PlayerBase* {
            auto* player = new CountingPlayer(mutex, selector);
            ++playersMade;
            lastSelector = selector;
            return player;
        });
        devices.setMidiDeviceMaker([this](bool synthesizer) -> MidiOutDevice* {
            auto* device = new RecordingDevice(synthesizer, availablePorts);
            ++devicesMade;
            lastDevice = device;
            return device;
        });
        devices.setMidiInputMaker([this]() -> MidiInputPort* {
            input = new FakeMidiInput;
            return input;
        });
        devices.setRecorderMaker([this]() -> RecorderBase* {
            ++recordersMade;
            return new CountingRecorder;
        });
        // Both are in place before init runs, as are the makers above.
        impl->installAudioDevices(new SilentFilePlayer(&impl->filePlaybackMutex), new CountingRecorder);
        impl->init();
    }
    AppEngineImplementation* impl() const { return engine.getImplementation(); }
    AppEngineDevices& devices() const { return impl()->engineDevices; }
    DeviceOptionsManager& options() const { return impl()->deviceOptions; }
    ToneDispatcher& dispatcher() const { return impl()->toneDispatcher; }
    // An unchecked cast, valid while the maker installed above is in use. A test that sets its own
    // device maker has to cast getMidiOutDevice itself. With no device the result is null.
    RecordingDevice* device() const { return static_cast<RecordingDevice*>(devices().getMidiOutDevice()); }

    // Declared before the engine, so it is destroyed after it: the recording folder still exists
    // while the engine shuts down.
    QTemporaryDir folder;
    AppEngine engine;
    int playersMade = 0;
    int lastSelector = -1;
    int devicesMade = 0;
    int recordersMade = 0;
    // Copied into a device when it is made; a later change affects only devices made after it.
    unsigned availablePorts = 1;
    RecordingDevice* lastDevice = nullptr;
    // Null until the engine first asks for an input port, then the port made last.
    FakeMidiInput* input = nullptr;
};
} // namespace engine_midi_test
