#pragma once
// Time stamps along the path of a loud sound from the recorder to the
// screen, for the end-to-end latency benchmark: with SONVELA_INPUT_LATENCY_TRACE
// set when the program starts, the log gets one line per loud onset with the
// monotonic times (steady clock, ns) at which the recorder's callback handed
// over the block holding it and the frame tick read it from the input ring,
// and lines for the spectrogram worker's passes whose newest column's window
// holds it, for the frame ticks that follow and for the frames swapped after
// the first of those passes. Without the
// variable every call returns at once.
//
// One process-wide instance. Threads: begin, inputRead, tickEnded,
// columnsDelivered, spectrogramDrawn and frameSwapped on the GUI thread; blockArrived on the audio input thread (no
// lock, no allocation, no log: it only scans the block and publishes through
// atomics); columnsComputed on analysis workers (it logs, off the audio
// thread).
#include <atomic>
#include <cstdint>

class InputLatencyTrace
{
public:
    static InputLatencyTrace& instance();
    bool enabled() const { return on; }
    // The clock of every time the trace takes: the steady clock, in ns.
    static int64_t nowNs();
    // Switches the trace on or off (GUI thread, while no take runs); the
    // environment variable sets it at the start.
    void setEnabled(bool enabled) { on = enabled; }

    // A take starts: its first frame's place in the file, the device's
    // sample layout (16-bit integer or 32-bit float, interleaved) and rate.
    void begin(int64_t firstFrame, int channels, bool floatSamples, int sampleRate);
    // Audio thread: a block of byteCount bytes arrived at nowNs.
    void blockArrived(const void* bytes, int byteCount, int64_t nowNs);
    // GUI thread: the frame tick has read the take's frames up to (not
    // including) framesRead.
    void inputRead(int64_t framesRead, int64_t nowNs);
    // Analysis worker: a pass ended at nowNs; the newest column's window
    // ends before file frame windowEnd.
    void columnsComputed(int64_t windowEnd, int windowLength, int64_t nowNs);
    // GUI thread: the frame loop's picture was swapped at nowNs (logged for
    // the frames after the first pass whose window held the onset).
    void frameSwapped(int64_t nowNs);
    // GUI thread: the engine's frame tick ended at nowNs (logged for the
    // tick that read the onset and the ticks after it while passes and
    // swaps are logged): what the tick costs before the frame may draw.
    void tickEnded(int64_t nowNs);
    // GUI thread: the spectrogram view received the worker's columns at
    // nowNs, and began to draw them into the frame (logged after the first
    // pass whose window held the onset): the frame loop's share between a
    // pass and its swap.
    void columnsDelivered(int64_t nowNs);
    void spectrogramDrawn(int64_t nowNs);

    // The level above which a sample counts as a loud onset (full scale 1).
    static constexpr float loudLevel = 0.5f;
    // After an onset the trace looks for the next one this long later.
    static constexpr double rearmSeconds = 0.1;

    // The first frame of a block at or above loudLevel, -1 without one.
    static int loudFrame(const void* bytes, int frames, int channels, bool floatSamples);

private:
    InputLatencyTrace();

    bool on = false;
    // Set by begin before the stream starts; read by the audio thread.
    int channels = 1;
    bool floatSamples = false;
    int sampleRate = 44100;
    int64_t firstFrame = 0;
    // Audio thread's running count of frames; the GUI thread reads it only
    // through onsetFrame.
    int64_t framesArrived = 0;

    // Armed (-1) or the take frame of the onset found; written by the audio
    // thread when armed, by the GUI thread when it re-arms.
    std::atomic<int64_t> onsetFrame{-1};
    std::atomic<int64_t> onsetArrivedNs{0};
    // The onset's file frame for the analysis side (-1 none) and whether
    // the first covering pass is logged.
    std::atomic<int64_t> onsetFileFrame{-1};
    std::atomic<int> passesLogged{0};
    std::atomic<int> swapsLogged{0};
    bool readLogged = false;
    // Ticks logged since the onset was read, deliveries and drawings
    // since the first pass that held it (GUI thread).
    int ticksLogged = 0;
    int deliveriesLogged = 0;
    int drawingsLogged = 0;
    // One line of the GUI thread's stages after the first covering pass.
    void logAfterPass(const char* what, int& logged, int64_t nowNs);
};
