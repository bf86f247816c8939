#pragma once
// Test helper: replaces the program's global operator new and delete with
// ones that count the calls made on the calling thread while a HeapWatch is
// alive. Include it in exactly ONE source file of a test program (the
// replacement functions may be defined only once per program).
#include <cstddef>
#include <cstdlib>
#include <new>

namespace HeapCounting
{
inline thread_local bool watching = false;
inline thread_local long allocations = 0;
inline thread_local long releases = 0;

// Counts this thread's heap calls from construction to destruction.
class HeapWatch
{
public:
    HeapWatch()
    {
        allocations = 0;
        releases = 0;
        watching = true;
    }
    ~HeapWatch() { watching = false; }
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    long allocationCount() const { return allocations; }
    long releaseCount() const { return releases; }
    long calls() const { return allocations + releases; }
};

inline void* countedAllocate(std::size_t size)
{
    if (watching)
        ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

inline void countedRelease(void* block) noexcept
{
    if (watching && block)
        ++releases;
    std::free(block);
}
} // namespace HeapCounting

void* operator new(std::size_t size) { return HeapCounting::countedAllocate(size); }
void* operator new[](std::size_t size) { return HeapCounting::countedAllocate(size); }
void operator delete(void* block) noexcept { HeapCounting::countedRelease(block); }
void operator delete[](void* block) noexcept { HeapCounting::countedRelease(block); }
void operator delete(void* block, std::size_t) noexcept { HeapCounting::countedRelease(block); }
void operator delete[](void* block, std::size_t) noexcept { HeapCounting::countedRelease(block); }
