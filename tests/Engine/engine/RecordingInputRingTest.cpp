// The input ring between the audio input thread and the GUI thread: bytes
// come out in order across the wrap, a buffer that does not fit is dropped
// whole and counted, and two threads hand over a long stream unchanged.
#include "engine/RecordingInputRing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
std::vector<unsigned char> bytes(int from, int n)
{
    std::vector<unsigned char> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<unsigned char>((from + i) * 7 + 3);
    return out;
}
} // namespace

TEST(RecordingInputRing, WritesAndReadsInOrderAcrossTheWrap)
{
    // Writes and reads of these sizes move the positions over the end of a
    // 10-byte ring in every phase; an index error shows as a wrong byte.
    struct Case
    {
        int write;
        int read;
    } cases[] = {{3, 3}, {7, 5}, {10, 10}, {4, 2}, {6, 9}, {1, 1}, {9, 4}};
    RecordingInputRing ring;
    ring.reserve(10);
    int written = 0;
    int readSoFar = 0;
    uint64_t refused = 0;
    for (const Case& c : cases)
    {
        const std::vector<unsigned char> in = bytes(written, c.write);
        if (ring.write(in.data(), in.size()))
            written += c.write;
        else
            refused += static_cast<uint64_t>(c.write);
        std::vector<unsigned char> out(static_cast<std::size_t>(c.read));
        const std::size_t got = ring.read(out.data(), out.size());
        out.resize(got);
        EXPECT_EQ(out, bytes(readSoFar, static_cast<int>(got))) << "write " << c.write << " read " << c.read;
        readSoFar += static_cast<int>(got);
        EXPECT_EQ(ring.available(), static_cast<std::size_t>(written - readSoFar));
    }
    EXPECT_EQ(ring.droppedBytes(), refused);
    EXPECT_GT(written, 10);
}

TEST(RecordingInputRing, ABufferThatDoesNotFitIsDroppedWholeAndCounted)
{
    RecordingInputRing ring;
    ring.reserve(8);
    const std::vector<unsigned char> six = bytes(0, 6);
    ASSERT_TRUE(ring.write(six.data(), six.size()));
    // Three more do not fit: none of them goes in, so no frame is split.
    const std::vector<unsigned char> three = bytes(6, 3);
    EXPECT_FALSE(ring.write(three.data(), three.size()));
    EXPECT_EQ(ring.droppedBytes(), 3u);
    EXPECT_EQ(ring.available(), 6u);
    const std::vector<unsigned char> two = bytes(6, 2);
    EXPECT_TRUE(ring.write(two.data(), two.size()));
    std::vector<unsigned char> out(8);
    EXPECT_EQ(ring.read(out.data(), out.size()), 8u);
    EXPECT_EQ(out, bytes(0, 8));
    ring.clear();
    EXPECT_EQ(ring.droppedBytes(), 0u);
    EXPECT_EQ(ring.available(), 0u);
}

TEST(RecordingInputRing, TwoThreadsHandOverALongStreamUnchanged)
{
    // 16 MB in buffers of changing size through a 4 KB ring; the producer
    // retries when the ring is full (the real audio thread would drop).
    constexpr int total = 16 << 20;
    RecordingInputRing ring;
    ring.reserve(4096);
    std::atomic<bool> mismatch{false};
    std::thread producer([&] {
        std::vector<unsigned char> block;
        for (int sent = 0, step = 0; sent < total; ++step)
        {
            const int n = std::min(total - sent, 1 + (step * 37) % 900);
            block = bytes(sent, n);
            while (!ring.write(block.data(), block.size()))
                std::this_thread::yield();
            sent += n;
        }
    });
    std::vector<unsigned char> out(1000);
    int received = 0;
    while (received < total)
    {
        const std::size_t got = ring.read(out.data(), out.size());
        for (std::size_t i = 0; i < got; ++i)
        {
            if (out[i] != static_cast<unsigned char>((received + static_cast<int>(i)) * 7 + 3))
                mismatch = true;
        }
        received += static_cast<int>(got);
        if (got == 0)
            std::this_thread::yield();
    }
    producer.join();
    EXPECT_FALSE(mismatch.load());
    EXPECT_EQ(received, total);
}
