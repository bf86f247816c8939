/*
 * Lends blocks of doubles by nesting depth: a lease takes the buffer at depth - 1, growing it if
 * it is too small, and gives the depth back when destroyed.
 */
#include "generator/ScratchBufferPool.h"

#include <algorithm>

void ScratchBufferPool::grow(Buffer& buffer, int n)
{
    if (buffer.capacity >= n)
        return;
    // Not value-initialised: a block of 60 s is 23 MB that would be zeroed
    // only to be overwritten.
    buffer.values.reset(new double[static_cast<std::size_t>(n)]);
    buffer.capacity = n;
}

void ScratchBufferPool::reserve(int n)
{
    m_capacity = std::max(m_capacity, std::max(n, 1));
    for (Buffer& buffer : m_buffers)
        grow(buffer, m_capacity);
}

ScratchBufferPool::Lease::Lease(ScratchBufferPool& pool, int n)
    : m_pool(pool)
{
    // Resizing moves the Buffer objects but not their arrays, so pointers held by outer leases
    // stay valid.
    if (static_cast<int>(pool.m_buffers.size()) < pool.m_depth)
        pool.m_buffers.resize(static_cast<std::size_t>(pool.m_depth));
    Buffer& buffer = pool.m_buffers[static_cast<std::size_t>(pool.m_depth - 1)];
    grow(buffer, std::max({n, pool.m_capacity, 1}));
    m_data = buffer.values.get();
    ++pool.m_depth;
}

ScratchBufferPool::Lease::~Lease()
{
    --m_pool.m_depth;
}
