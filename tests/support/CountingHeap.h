#pragma once
// Test helper: counts every heap allocation made on the calling thread while
// a HeapWatch is alive, at the level of the C allocator: malloc, calloc,
// realloc, the aligned forms and FFTW's fftw_malloc / fftwf_malloc. operator
// new, std containers, Qt and FFTW's planner all end in these, so planning
// or buffer allocation coming back into a hot path is caught wherever it
// happens. Include it in exactly ONE source file of a test program; do not
// combine it with CountingOperatorNew.h. glibc only (the replacements hand
// on to its __libc_* entry points).
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace HeapCounting
{
// Constant-initialised, so reading them inside malloc needs no TLS set-up.
inline thread_local bool watching = false;
inline thread_local long allocations = 0;

inline void countAllocation() noexcept
{
    if (watching)
        ++allocations;
}

// Counts this thread's allocations from construction to destruction.
class HeapWatch
{
public:
    HeapWatch()
    {
        allocations = 0;
        watching = true;
    }
    ~HeapWatch() { watching = false; }
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    long allocationCount() const { return allocations; }
};
} // namespace HeapCounting

extern "C" {
void* malloc(std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_realloc(block, size);
}

void free(void* block)
{
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    HeapCounting::countAllocation();
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr)
        return ENOMEM;
    *out = block;
    return 0;
}

// FFTW's own allocator, as our aligned buffers and FFTW's planner call it.
// Its blocks go back through fftw_free, which frees with free().
void* fftw_malloc(std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_memalign(64, size);
}

void* fftwf_malloc(std::size_t size)
{
    HeapCounting::countAllocation();
    return __libc_memalign(64, size);
}
}
