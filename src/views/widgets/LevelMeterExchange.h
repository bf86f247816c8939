#pragma once
// Hands the input level and peak from the engine's reporting thread (the
// audio input thread while waiting) to the GUI thread, and limits repaints
// to one per interval.
//
// publish() runs on the reporting thread: it stores both values and answers
// whether a repaint is due now, which it then also marks as pending; it
// takes no lock and never allocates. The GUI thread reads the values and
// takes the pending mark (takeRepaintRequest). Lock-free atomics only, so
// either side may call at any time.
#include <atomic>
#include <cstdint>

class LevelMeterExchange
{
public:
    // Stores the pair; a repaint is due when none was due before or at
    // least intervalMs have passed since the last one that was due.
    bool publish(float level, float peak, std::int64_t nowMs, int intervalMs);
    // True once per pending repaint.
    bool takeRepaintRequest();

    float level() const { return levelValue.load(std::memory_order_acquire); }
    float peak() const { return peakValue.load(std::memory_order_acquire); }

    // A monotonic clock in milliseconds for publish().
    static std::int64_t monotonicMs();

private:
    std::atomic<float> levelValue{0.0f};
    std::atomic<float> peakValue{0.0f};
    // -1: no repaint has been due yet (the timer is invalid).
    std::atomic<std::int64_t> lastRepaintMs{-1};
    std::atomic<bool> repaintPending{false};
};
