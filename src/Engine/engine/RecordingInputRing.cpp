/*
 * Passes bytes between two threads without a lock. write advances one running total and read the
 * other, and each total modulo the capacity gives the position in storage. Each side stores its
 * total with release order after copying, and the other side loads it with acquire order, so bytes
 * are not touched before the other side has finished with them.
 */
#include "engine/RecordingInputRing.h"

#include <algorithm>
#include <cstring>

void RecordingInputRing::reserve(std::size_t capacityBytes)
{
    // Storage and totals change together, since an old total modulo a new size would point
    // elsewhere.
    storage.assign(capacityBytes, 0);
    clear();
}

void RecordingInputRing::clear()
{
    writeTotal.store(0, std::memory_order_relaxed);
    readTotal.store(0, std::memory_order_relaxed);
    dropped.store(0, std::memory_order_relaxed);
}

bool RecordingInputRing::write(const void* bytes, std::size_t byteCount)
{
    const std::size_t size = storage.size();
    if (byteCount == 0)
        return true;
    const uint64_t written = writeTotal.load(std::memory_order_relaxed);
    const uint64_t consumed = readTotal.load(std::memory_order_acquire);
    const std::size_t used = static_cast<std::size_t>(written - consumed);
    // With capacity 0 each non-empty write ends here, so the modulo below never divides by zero.
    if (!bytes || size - used < byteCount)
    {
        dropped.fetch_add(byteCount, std::memory_order_relaxed);
        return false;
    }
    // With size 8, a total of 6 and 5 bytes to add, 2 go to the end and 3 to the start.
    const std::size_t at = static_cast<std::size_t>(written % size);
    const std::size_t first = std::min(byteCount, size - at);
    std::memcpy(storage.data() + at, bytes, first);
    if (first < byteCount)
        std::memcpy(storage.data(), static_cast<const unsigned char*>(bytes) + first, byteCount - first);
    writeTotal.store(written + byteCount, std::memory_order_release);
    return true;
}

std::size_t RecordingInputRing::read(void* out, std::size_t maxBytes)
{
    const std::size_t size = storage.size();
    const uint64_t consumed = readTotal.load(std::memory_order_relaxed);
    const uint64_t written = writeTotal.load(std::memory_order_acquire);
    const std::size_t count = std::min(static_cast<std::size_t>(written - consumed), maxBytes);
    // Before any reserve both totals are 0, so this exit also guards the modulo.
    if (count == 0 || !out)
        return 0;
    const std::size_t at = static_cast<std::size_t>(consumed % size);
    const std::size_t first = std::min(count, size - at);
    std::memcpy(out, storage.data() + at, first);
    if (first < count)
        std::memcpy(static_cast<unsigned char*>(out) + first, storage.data(), count - first);
    readTotal.store(consumed + count, std::memory_order_release);
    return count;
}

std::size_t RecordingInputRing::available() const
{
    return static_cast<std::size_t>(writeTotal.load(std::memory_order_acquire) -
                                    readTotal.load(std::memory_order_acquire));
}
