#include "dsp/AlignedMemory.h"

#include <fftw3.h>

#include <cstdint>
#include <cstring>

namespace dsp
{

namespace
{
// The raw pointer from fftw_malloc is kept in the bytes just before the
// aligned start, so that alignedFree can hand it back.
constexpr std::size_t headerBytes = sizeof(void*);
} // namespace

void* alignedAllocate(std::size_t bytes)
{
    if (bytes == 0 || bytes > SIZE_MAX - bufferAlignment - headerBytes)
        return nullptr;
    void* raw = fftw_malloc(bytes + bufferAlignment + headerBytes);
    if (raw == nullptr)
        return nullptr;
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(raw) + headerBytes;
    const std::uintptr_t aligned = (base + bufferAlignment - 1) & ~std::uintptr_t(bufferAlignment - 1);
    void* block = reinterpret_cast<void*>(aligned);
    std::memcpy(static_cast<char*>(block) - headerBytes, &raw, sizeof raw);
    return block;
}

void alignedFree(void* block)
{
    if (block == nullptr)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<char*>(block) - headerBytes, sizeof raw);
    fftw_free(raw);
}

} // namespace dsp
