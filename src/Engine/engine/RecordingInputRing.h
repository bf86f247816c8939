#pragma once
// The hand-over of recorded input from the audio input thread to the GUI
// thread: a byte ring with one producer and one consumer, allocated before
// the stream starts.
//
// reserve and clear run on the GUI thread while no producer writes (before
// the recorder starts, after it stopped). write runs on the audio input
// thread: it never allocates, locks or blocks; a buffer that does not fit as
// a whole is dropped (its bytes are counted), so frames are never split.
// read runs on the GUI thread and takes what has arrived.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class RecordingInputRing
{
public:
    // Sets the capacity and empties the ring (allocates; not while a
    // producer writes).
    void reserve(std::size_t capacityBytes);
    // Empties the ring and the dropped count (not while a producer writes).
    void clear();

    // Producer: copies all byteCount bytes or none; false when they did not fit.
    bool write(const void* bytes, std::size_t byteCount);
    // Consumer: copies up to maxBytes of the oldest bytes, answers how many.
    std::size_t read(void* out, std::size_t maxBytes);

    // Bytes waiting; exact on the consumer's side, a lower bound elsewhere.
    std::size_t available() const;
    std::size_t capacity() const { return storage.size(); }
    // Bytes dropped since the last clear because the ring was full.
    uint64_t droppedBytes() const { return dropped.load(std::memory_order_relaxed); }

private:
    std::vector<unsigned char> storage;
    // Running totals of bytes written and read; their difference is the fill.
    std::atomic<uint64_t> writeTotal{0};
    std::atomic<uint64_t> readTotal{0};
    std::atomic<uint64_t> dropped{0};
};
