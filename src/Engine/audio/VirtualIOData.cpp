/*
 * Lets libsndfile treat a fixed block of memory as if it were a file. Each callback gets the
 * opaque pointer back from libsndfile and turns it into the VirtualIOData, whose position, length
 * and capacity carry the state from one call to the next. Reading stops at the length, writing at
 * the capacity, and both move the shared position on.
 */
#include "audio/VirtualIOData.h"

#include "foundation/Log.h"

#include <cstdio>
#include <cstring>

namespace
{
VirtualIOData& ioOf(void* userData)
{
    return *static_cast<VirtualIOData*>(userData);
}
} // namespace

sf_count_t vfget_filelen(void* userData)
{
    return ioOf(userData).length;
}

sf_count_t vfseek(sf_count_t offset, int whence, void* userData)
{
    // The target is worked out first and stored only once it is accepted: with length 100,
    // SEEK_END and -44 give 56, while -101 gives -1 and leaves the position alone. A target past
    // the length is accepted, and a read there returns 0.
    VirtualIOData& io = ioOf(userData);
    int64_t target;
    switch (whence) {
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = offset + io.position;
        break;
    case SEEK_END:
        target = offset + io.length;
        break;
    default:
        return io.position;
    }
    // A position before the start would let the next read or write reach
    // outside the buffer.
    if (target < 0)
        return io.position;
    io.position = target;
    return io.position;
}

sf_count_t vfread(void* destination, sf_count_t count, void* userData)
{
    VirtualIOData& io = ioOf(userData);
    if (count <= 0 || io.position < 0 || io.position >= io.length)
        return 0;
    int64_t available = io.length - io.position;
    // The length may never claim more than the buffer holds.
    if (io.position + available > io.capacity)
        available = io.capacity > io.position ? io.capacity - io.position : 0;
    // With position 60, length 100 and capacity 80, available drops from 40 to 20, so a request
    // for 32 bytes copies 20.
    const int64_t copied = count < available ? count : available;
    if (copied <= 0)
        return 0;
    std::memcpy(destination, io.data + io.position, static_cast<std::size_t>(copied));
    io.position += copied;
    return copied;
}

sf_count_t vfwrite(const void* source, sf_count_t count, void* userData)
{
    VirtualIOData& io = ioOf(userData);
    if (count <= 0)
        return 0;
    if (io.position < 0 || io.position >= io.capacity) {
        io.overflowed = true;
        return 0;
    }
    int64_t written = count;
    if (io.position + count > io.capacity) {
        Logger::logWarning("ClipboardManager write exceeded buffer length");
        io.overflowed = true;
        written = io.capacity - io.position;
    }
    std::memcpy(io.data + io.position, source, static_cast<std::size_t>(written));
    io.position += written;
    // Writing over earlier bytes, such as a header after the samples, must not shorten the file,
    // so the length only grows.
    if (io.position > io.length)
        io.length = io.position;
    return written;
}

sf_count_t vftell(void* userData)
{
    return ioOf(userData).position;
}

SF_VIRTUAL_IO* virtualIOTable()
{
    static SF_VIRTUAL_IO table = {vfget_filelen, vfseek, vfread, vfwrite, vftell};
    return &table;
}
