#include "generator/ScratchBufferPool.h"

#include <algorithm>

ScratchBufferPool::Lease::Lease(ScratchBufferPool& pool, int n)
    : m_pool(pool)
{
    while (static_cast<int>(pool.m_buffers.size()) < pool.m_depth)
        pool.m_buffers.push_back(std::make_unique<std::vector<double>>());
    std::vector<double>& buffer = *pool.m_buffers[pool.m_depth - 1];
    buffer.resize(static_cast<std::size_t>(std::max(n, 1)));
    m_data = buffer.data();
    ++pool.m_depth;
}

ScratchBufferPool::Lease::~Lease()
{
    --m_pool.m_depth;
}
