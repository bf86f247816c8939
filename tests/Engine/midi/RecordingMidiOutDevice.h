#pragma once
// A MidiOutDevice that records every call as a short text ("on 1 57 -1"), so
// tests can compare what a tone player sent with what it should have sent.
#include "devices/MidiOutDevice.h"

#include <string>
#include <vector>

class RecordingMidiOutDevice : public MidiOutDevice
{
public:
    void programChange(int channel, int program) override { add("program", channel, program); }
    void noteOn(int channel, int note, int velocity) override { add("on", channel, note, velocity); }
    void noteOff(int channel, int note) override { add("off", channel, note); }
    void allNotesOff(int channel) override { add("alloff", channel); }
    void pitchBend(int channel, int value) override { add("bend", channel, value); }

    // The calls since the last take, oldest first; the record starts empty again.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    std::vector<std::string> calls;

private:
    void add(const char* what, int a) { calls.push_back(std::string(what) + " " + std::to_string(a)); }
    void add(const char* what, int a, int b)
    {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void add(const char* what, int a, int b, int c)
    {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " "
                        + std::to_string(c));
    }
};
