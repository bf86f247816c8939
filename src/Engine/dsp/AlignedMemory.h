#pragma once
// Raw 64-byte aligned blocks for the transforms and the vector kernels.
// Storage comes from fftw_malloc; the start is moved up to the next 64-byte
// boundary so that every block has the same alignment whatever SIMD width
// the FFTW build was made for (plans are only valid on buffers aligned as
// the ones they were planned on). Thread-safe; failure gives null.
#include <cstddef>

namespace dsp
{

constexpr std::size_t bufferAlignment = 64;

// A block of at least `bytes` bytes, aligned to bufferAlignment; null when
// bytes is 0 or memory is exhausted.
void* alignedAllocate(std::size_t bytes);
// Frees a block from alignedAllocate; null is ignored.
void alignedFree(void* block);

} // namespace dsp
