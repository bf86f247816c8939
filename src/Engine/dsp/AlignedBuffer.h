#pragma once
// An owned, zero-initialised array of floats or doubles on 64-byte aligned
// storage (see AlignedMemory.h). Sized by resize during set-up; element
// access never allocates. Move-only. A failed allocation leaves the buffer
// empty (size 0, null data), which callers treat as "not initialised".
#include "dsp/AlignedMemory.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace dsp
{

template <typename T>
class AlignedBuffer
{
    static_assert(std::is_trivially_copyable<T>::value, "plain numbers only");

public:
    AlignedBuffer() = default;
    explicit AlignedBuffer(int count) { resize(count); }
    ~AlignedBuffer() { alignedFree(block); }

    AlignedBuffer(AlignedBuffer&& other) noexcept
        : block(std::exchange(other.block, nullptr)), count(std::exchange(other.count, 0))
    {
    }
    AlignedBuffer& operator=(AlignedBuffer&& other) noexcept
    {
        if (this != &other) {
            alignedFree(block);
            block = std::exchange(other.block, nullptr);
            count = std::exchange(other.count, 0);
        }
        return *this;
    }
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;

    // Replaces the storage by `newCount` zeroes (old contents are not kept);
    // a count of 0 or below frees it. Returns false when memory ran out.
    bool resize(int newCount)
    {
        alignedFree(block);
        block = nullptr;
        count = 0;
        if (newCount <= 0)
            return true;
        block = static_cast<T*>(alignedAllocate(sizeof(T) * static_cast<std::size_t>(newCount)));
        if (block == nullptr)
            return false;
        count = newCount;
        std::memset(block, 0, sizeof(T) * static_cast<std::size_t>(count));
        return true;
    }

    void release() { resize(0); }

    T* data() { return block; }
    const T* data() const { return block; }
    int size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](int i) { return block[i]; }
    const T& operator[](int i) const { return block[i]; }

private:
    T* block = nullptr;
    int count = 0;
};

} // namespace dsp
